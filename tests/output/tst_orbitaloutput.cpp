// The orbital plot goes out as the others do: the saved picture carries the surface as the
// 3-D view draws it beside the cut, and SVG and PDF keep the cut's map as an image.
#include "FakeDesktop.h"
#include "output/SavedPlot.h"
#include "output/VectorExport.h"
#include "plot/Display.h"

#include <QTest>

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

} // namespace

class TestOrbitalOutput : public QObject {
    Q_OBJECT

private slots:
    void savedPictureHasTheSurfaceBesideTheCut_data();
    void savedPictureHasTheSurfaceBesideTheCut();
    void vectorFilesKeepTheMapAsAnImage();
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

QTEST_MAIN(TestOrbitalOutput)
#include "tst_orbitaloutput.moc"
