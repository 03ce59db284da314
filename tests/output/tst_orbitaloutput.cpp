// The orbital plot goes out as the others do: the saved picture carries the surface as the
// 3-D view draws it beside the cut, and SVG and PDF keep the cut's map as an image. The
// time stamp keeps clear of the captions.
#include "FakeDesktop.h"
#include "RecordingGraphics.h"
#include "output/SavedPlot.h"
#include "output/VectorExport.h"
#include "plot/Display.h"

#include <QTest>

#include <QRectF>

using namespace nodalux;
using nodalux::testing::FakeView;

namespace {

PlotState orbitalState(Integer view) {
    PlotState s;
    setStartValues(s);
    screen(s, 800, 600);
    s.orbitaln = 3;
    s.orbitalang = 4;
    s.orbitalview = view;
    return s;
}

// A picture all of one green, which no plot draws.
std::shared_ptr<const RgbImage> greenPicture() {
    auto picture = std::make_shared<RgbImage>();
    picture->width = 8;
    picture->height = 6;
    for (int i = 0; i < 8 * 6; ++i) {
        picture->rgb.insert(picture->rgb.end(), {0, 200, 0});
    }
    return picture;
}

// The box a recorded text covers: each code point half the font size wide, the line the
// font size high with three quarters of it above the baseline.
QRectF textBox(const nodalux::testing::RecordedCall& call) {
    const auto points = std::count_if(call.text.begin(), call.text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    const double size = static_cast<double>(call.fontSize);
    return {call.args[0], call.args[1] - 0.75 * size, 0.5 * size * static_cast<double>(points),
            size};
}

} // namespace

class TestOrbitalOutput : public QObject {
    Q_OBJECT

private slots:
    void savedPictureHasTheSurfaceBesideTheCut_data();
    void savedPictureHasTheSurfaceBesideTheCut();
    void vectorFilesKeepTheMapAsAnImage();
    void stampKeepsClearOfTheCaptions_data();
    void stampKeepsClearOfTheCaptions();
};

void TestOrbitalOutput::savedPictureHasTheSurfaceBesideTheCut_data() {
    QTest::addColumn<int>("view");
    QTest::addColumn<QSize>("asked");    // of the view, at the saving factor 4
    QTest::addColumn<bool>("leftGreen"); // the surface at the left quarter's middle
    QTest::addColumn<bool>("rightGreen");
    QTest::newRow("surface: the whole picture") << 0 << QSize(3200, 2400) << true << true;
    QTest::newRow("cut: none asked for") << 1 << QSize() << false << false;
    QTest::newRow("both: the left half") << 2 << QSize(1600, 2400) << true << false;
}

void TestOrbitalOutput::savedPictureHasTheSurfaceBesideTheCut() {
    QFETCH(int, view);
    QFETCH(QSize, asked);
    QFETCH(bool, leftGreen);
    QFETCH(bool, rightGreen);
    const PlotState s = orbitalState(view);
    FakeView window;
    window.title = std::string(orbitalTitle);
    window.picture = greenPicture();
    QString error;
    auto picture = savedPicture(s, window, QDateTime(), error);
    QVERIFY2(picture, qPrintable(error));
    const QImage& image = picture->image();
    QCOMPARE(image.size(), QSize(3200, 2400));
    if (asked.isValid()) {
        QCOMPARE(window.pictureSizes, std::vector<QSize>{asked});
    } else {
        QVERIFY(window.pictureSizes.empty());
    }
    const auto green = [&image](int x, int y) { return image.pixel(x, y) == qRgb(0, 200, 0); };
    QCOMPARE(green(800, 1200), leftGreen);
    QCOMPARE(green(2400, 1200), rightGreen);
    // The shared state keeps no picture: only the output's copy carried it.
    QVERIFY(!s.orbitalpicture);
}

void TestOrbitalOutput::vectorFilesKeepTheMapAsAnImage() {
    const PlotState s = orbitalState(1);
    FakeView window;
    window.title = std::string(orbitalTitle);
    QString error;
    const QByteArray svg = plotSvg(s, window, QDateTime(), error);
    QVERIFY2(!svg.isEmpty(), qPrintable(error));
    QCOMPARE(svg.count("<image"), 1);
    // The node lines and the frame as vectors, the captions as text.
    QVERIFY(svg.contains("<polyline") || svg.contains("<path"));
    QVERIFY(svg.contains("xz plane, y=0"));
    const QByteArray pdf = plotPdf(s, window, QDateTime(), error);
    QVERIFY2(!pdf.isEmpty(), qPrintable(error));
    QVERIFY(pdf.contains("/Subtype /Image"));
}

void TestOrbitalOutput::stampKeepsClearOfTheCaptions_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("view");
    QTest::addColumn<int>("angular"); // the orbital's angular function
    for (const int angular : {0, 4, 9, 15}) {
        const QByteArray name = QByteArray::number(angular);
        QTest::newRow("cut, " + name) << QString::fromUtf8(orbitalTitle) << 1 << angular;
        QTest::newRow("both, " + name) << QString::fromUtf8(orbitalTitle) << 2 << angular;
        QTest::newRow("angular plot, " + name) << QString::fromUtf8(angularTitle) << 1 << angular;
    }
}

void TestOrbitalOutput::stampKeepsClearOfTheCaptions() {
    QFETCH(QString, title);
    QFETCH(int, view);
    QFETCH(int, angular);
    PlotState s = orbitalState(view);
    s.orbitaln = 5;
    s.orbitalang = angular;
    s.angorbital = angular;
    s.istamp = 1;
    PlotState saved = savedState(s, QSize(800, 600), savingFactor(s.ipf));
    saved.orbitalpicture = greenPicture();
    nodalux::testing::RecordingGraphics g(saved.canvaswidth, saved.canvasheight);
    const QDateTime moment = nodalux::testing::FakeDesktop().moment;
    drawSavedPlot(saved, g, title.toStdString(), moment);
    const std::string stamp = timeStamp(moment).toStdString();
    std::vector<QRectF> others;
    std::optional<QRectF> stampBox;
    for (const auto& call : g.calls()) {
        if (call.op != nodalux::testing::RecordedCall::Op::DrawText ||
            call.text.find_first_not_of(' ') == std::string::npos) {
            continue;
        }
        if (call.text == stamp) {
            stampBox = textBox(call);
        } else {
            others.push_back(textBox(call));
        }
    }
    QVERIFY(stampBox);
    QVERIFY(!others.empty());
    const QRectF canvas(0, 0, static_cast<double>(saved.canvaswidth),
                        static_cast<double>(saved.canvasheight));
    QVERIFY(canvas.contains(*stampBox));
    for (const QRectF& other : others) {
        QVERIFY2(!stampBox->intersects(other),
                 qPrintable(QStringLiteral("stamp at %1,%2 meets a text at %3,%4")
                                .arg(stampBox->x())
                                .arg(stampBox->y())
                                .arg(other.x())
                                .arg(other.y())));
    }
}

QTEST_MAIN(TestOrbitalOutput)
#include "tst_orbitaloutput.moc"
