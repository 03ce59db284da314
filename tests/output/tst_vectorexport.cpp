/*
 * Tests of exportSvg, exportPdf and copyPlot, mostly by reading what they wrote: SVG through
 * QXmlStreamReader and QSvgRenderer, PDF through the command-line tools pdfinfo, pdftotext and
 * pdftoppm. exportPlot runs one exporter against a fresh FakeDesktop that answers the dialog with
 * a chosen path; readSvg pulls out texts, polylines and the viewBox, and rasterOfSvg and
 * rasterOfPdf turn either file into an image. difference then compares such an image with the PNG
 * that saveplot writes at saving size 1, tolerating edges moved by a pixel. One case instead
 * checks the SVG's polylines against the lines RecordingGraphics captures from drawSavedPlot.
 */
#include "FakeDesktop.h"
#include "RecordingGraphics.h"
#include "output/Output.h"
#include "output/SavedPlot.h"
#include "output/VectorExport.h"
#include "plot/Display.h"

#include <QDir>
#include <QImageReader>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using namespace nodalux;
using nodalux::testing::checkScreenRestored;
using nodalux::testing::FakeDesktop;
using nodalux::testing::FakeView;
using nodalux::testing::plotOf1s;
using nodalux::testing::radialPlot;

namespace {

// A polyline of an SVG document with the stroke it inherits.
struct SvgPolyline {
    // The colour as written in the SVG, compared as a string with colourOf; black when nothing
    // sets it.
    QString stroke;
    // stroke-width, 1 when no element up the tree sets it.
    double width = 1;
    QList<QPointF> points;
};

// What an SVG document draws: its text pieces and its polylines.
struct SvgContent {
    QStringList texts;
    QList<SvgPolyline> polylines;
    // The root svg element's viewBox, which tests compare with the window size.
    QString viewBox;
};

SvgContent readSvg(const QByteArray& svg) {
    SvgContent content;
    QXmlStreamReader xml(svg);
    // The stroke in force in each open element; an element inherits its parent's.
    QList<SvgPolyline> strokes{{QStringLiteral("black"), 1, {}}};
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto attributes = xml.attributes();
            SvgPolyline stroke = strokes.last();
            if (attributes.hasAttribute(QStringLiteral("stroke"))) {
                stroke.stroke = attributes.value(QStringLiteral("stroke")).toString();
            }
            if (attributes.hasAttribute(QStringLiteral("stroke-width"))) {
                stroke.width = attributes.value(QStringLiteral("stroke-width")).toDouble();
            }
            strokes << stroke;
            if (xml.name() == QStringLiteral("svg")) {
                content.viewBox = attributes.value(QStringLiteral("viewBox")).toString();
            } else if (xml.name() == QStringLiteral("polyline")) {
                const auto points = attributes.value(QStringLiteral("points"))
                                        .toString()
                                        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
                for (const auto& point : points) {
                    stroke.points << QPointF(point.section(QLatin1Char(','), 0, 0).toDouble(),
                                             point.section(QLatin1Char(','), 1, 1).toDouble());
                }
                content.polylines << stroke;
            } else if (xml.name() == QStringLiteral("text")) {
                // readElementText reads through the text's end element, which the loop then never
                // sees, so the push above is popped here.
                content.texts << xml.readElementText();
                strokes.removeLast();
            }
        } else if (xml.isEndElement()) {
            strokes.removeLast();
        }
    }
    // On a parse error no partial content is returned, so the callers' checks fail on empty lists.
    if (xml.hasError()) {
        qWarning() << "SVG does not parse:" << xml.errorString();
        return {};
    }
    return content;
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double length2 = QPointF::dotProduct(ab, ab);
    // t is the projection of p onto the segment, clamped to its ends: p (1, 1) against a (0, 0) to
    // b (2, 0) gives t 0.5, foot (1, 0) and distance 1. A segment of zero length measures to a.
    const double t =
        length2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Where some piece of a drawn text holds it whole: Qt writes a line that mixes scripts
// as several pieces.
bool hasText(const QStringList& texts, const QString& wanted) {
    // Joining the pieces finds "Z* = 1" written as "Z* = " and "1"; it can also match across two
    // unrelated pieces.
    return texts.contains(wanted) || texts.join(QString()).contains(wanted);
}

QImage rasterOfSvg(const QByteArray& svg, QSize size) {
    QSvgRenderer renderer(svg);
    // An invalid SVG gives a null image, whose size never matches, so difference reports it as
    // wholly unmatched.
    if (!renderer.isValid()) {
        return {};
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // The drawing is scaled to fill size on a white background.
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Waits at most 30 seconds; only standard output is returned, so a tool that is missing or
    // fails leaves an empty string and the checks on its text fail.
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage rasterOfPdf(const QString& pdf) {
    const QString base = pdf + QStringLiteral("-page");
    // At 96 dots per inch a point becomes 4/3 pixel, undoing the export's 3/4 point per pixel: a
    // 600 x 450 pt page becomes 800 x 600. -singlefile writes base.png with no page number.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, base});
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The share of pixels of a that no pixel of b within one pixel matches in colour (each
// channel within 128). Antialiasing and font rendering move edges by a pixel and change
// their shades (a PDF viewer draws the one-pixel frame black where the picture has two
// grey rows); a missing, misplaced or miscoloured line or text does not pass.
double unmatchedShare(const QImage& a, const QImage& b) {
    // Images of different sizes, including a null one, count as wholly unmatched.
    if (a.size() != b.size()) {
        return 1.0;
    }
    const auto near = [](QRgb p, QRgb q) {
        return std::abs(qRed(p) - qRed(q)) <= 128 && std::abs(qGreen(p) - qGreen(q)) <= 128 &&
               std::abs(qBlue(p) - qBlue(q)) <= 128;
    };
    qint64 unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            bool matched = false;
            for (int dy = -1; dy <= 1 && !matched; ++dy) {
                for (int dx = -1; dx <= 1 && !matched; ++dx) {
                    const int bx = x + dx;
                    const int by = y + dy;
                    // Neighbours outside b are skipped; each pixel of a is tried against up to
                    // nine of b.
                    matched = b.rect().contains(bx, by) && near(p, b.pixel(bx, by));
                }
            }
            unmatched += !matched;
        }
    }
    // A share of a's pixels: 0.002 of an 800 x 600 image is 960 pixels.
    return static_cast<double>(unmatched) / (static_cast<double>(a.width()) * a.height());
}

double difference(const QImage& a, const QImage& b) {
    // Both directions: ink only in b is unmatched only when b is scanned against a, so a missing
    // and an extra line both count.
    return std::max(unmatchedShare(a, b), unmatchedShare(b, a));
}

// The picture that saving writes with the saving size "1".
QImage savedPicture(PlotState s, FakeView& view, const QString& path) {
    FakeDesktop desktop;
    desktop.saveFile = path;
    s.ipf = 1;
    saveplot(s, desktop, view);
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

QString colourOf(Color c) {
    // QColor::name gives #rrggbb in lower case, the form compared with the SVG's stroke
    // attributes.
    return QColor(c.red, c.green, c.blue).name();
}

using Export = void (*)(const PlotState&, Desktop&, PlotView&);

// What an export did when the user chose path in the dialog.
struct Exported {
    QString path;
    QStringList problems;
    QString fileType;
    QString defaultSuffix;
};

Exported exportPlot(Export exporter, PlotState& s, FakeView& view, const QString& path) {
    // A fresh fake for each export, so no folder or problem carries over from an earlier call.
    FakeDesktop desktop;
    desktop.saveFile = path;
    exporter(s, desktop, view);
    return {path, desktop.problems, desktop.lastFileType, desktop.lastDefaultSuffix};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // An unreadable or missing file gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Both types must be registered for QTest::addColumn and QFETCH to carry them in test data.
Q_DECLARE_METATYPE(nodalux::PlotState)
Q_DECLARE_METATYPE(Export)

class TestVectorExport : public QObject {
    Q_OBJECT

private slots:
    void dialogOffersTheFormat_data();
    void dialogOffersTheFormat();
    void svgDrawsLinesAndText();
    void svgCurvesKeepToTheDrawnLines();
    void pdfCarriesTextOnAPageOfThePlotsSize_data();
    void pdfCarriesTextOnAPageOfThePlotsSize();
    void exportsLookLikeTheSavedPicture_data();
    void exportsLookLikeTheSavedPicture();
    void timeStampFollowsThePreference();
    void failuresAreReportedAndLeaveNothing_data();
    void failuresAreReportedAndLeaveNothing();
    void cancelWritesNothing();
    void copyPutsPictureAndSvgOnTheClipboard();
};

void TestVectorExport::dialogOffersTheFormat_data() {
    QTest::addColumn<Export>("exporter");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("SVG") << Export(&exportSvg) << "image/svg+xml"
                         << "svg";
    QTest::newRow("PDF") << Export(&exportPdf) << "application/pdf"
                         << "pdf";
}

void TestVectorExport::dialogOffersTheFormat() {
    QFETCH(Export, exporter);
    QFETCH(QString, fileType);
    QFETCH(QString, suffix);
    QTemporaryDir dir;
    FakeDesktop desktop;
    // A name with no suffix: the test checks the default suffix the dialog is given and that a
    // non-empty file results at the returned path.
    desktop.saveFile = dir.filePath("plot");
    FakeView view;
    PlotState s = plotOf1s(view.size);
    // The dialog opens with the plot drawn and the window back at the screen's scale.
    desktop.onSaveDialog = [&] { checkScreenRestored(s, view); };
    exporter(s, desktop, view);
    QCOMPARE(desktop.problems, QStringList());
    QCOMPARE(desktop.lastFileType, fileType);
    QCOMPARE(desktop.lastSuggestedName, "radial." + suffix);
    QCOMPARE(desktop.lastDefaultSuffix, suffix);
    QVERIFY(QFileInfo(*desktop.saveFile).size() > 0);
    checkScreenRestored(s, view);
}

void TestVectorExport::svgDrawsLinesAndText() {
    QTemporaryDir dir;
    FakeView view;
    // The "1" is the Z* list, shown as "Z* = 1".
    PlotState s = radialPlot({"1s", "2p"}, "1", view.size);
    const Exported exported = exportPlot(&exportSvg, s, view, dir.filePath("plot.svg"));
    QCOMPARE(exported.problems, QStringList());
    const QByteArray svg = contents(exported.path);
    QVERIFY(QSvgRenderer(svg).isValid());
    const SvgContent content = readSvg(svg);
    // The viewBox is the 800 x 600 window, not a scaled picture.
    QCOMPARE(content.viewBox, QStringLiteral("0 0 800 600"));
    for (const char* text : {"1s", "2p", "Z* = 1", "Probability per radial distance", "r/a"}) {
        QVERIFY2(hasText(content.texts, QString::fromUtf8(text)), text);
    }
    // Each curve is one polyline of many points in its orbital's colour: the k-th ticked
    // orbital in the k-th colour.
    for (const std::size_t k : {1u, 2u}) {
        const QString stroke = colourOf(s.kolor[k]);
        const auto curve =
            std::find_if(content.polylines.begin(), content.polylines.end(), [&](const auto& line) {
                // More than 20 points, so a short stroke in the same colour cannot pass for the
                // curve.
                return line.stroke == stroke && line.points.size() > 20;
            });
        QVERIFY2(curve != content.polylines.end(), qPrintable(stroke));
    }
}

void TestVectorExport::svgCurvesKeepToTheDrawnLines() {
    FakeView view;
    // A default fake's moment, so the time stamp drawn into the SVG and into the recording are the
    // same.
    const QDateTime moment = FakeDesktop().moment;
    PlotState s = radialPlot({"1s", "3d", "4f"}, "1,2.5", view.size);
    s.plusminus = true;
    // recorded is copied before plotSvg runs so both drawings start from the same state.
    PlotState recorded = s;
    QString error;
    const SvgContent content = readSvg(plotSvg(s, view, moment, error));
    QVERIFY2(!content.polylines.isEmpty(), qPrintable(error));
    // Laid out at saving size 1 and drawn into RecordingGraphics, this gives each line segment the
    // SVG's polylines must cover.
    savedGeometry(recorded, view.size, 1);
    testing::RecordingGraphics g(view.size.width(), view.size.height());
    drawSavedPlot(recorded, g, view.plotTitle(), moment);

    // Every line the plot drew lies on a polyline of its own colour and width, within the
    // 0.02 pixel that merging may take and the 6 digits the file keeps.
    int checked = 0;
    for (const auto& line : g.calls(testing::RecordedCall::Op::DrawLine)) {
        const QString stroke = colourOf(line.color);
        for (const QPointF end :
             {QPointF(line.args[0], line.args[1]), QPointF(line.args[2], line.args[3])}) {
            double nearest = std::numeric_limits<double>::infinity();
            for (const SvgPolyline& polyline : content.polylines) {
                // Only polylines of the line's own colour and width can hold its ends.
                if (polyline.stroke != stroke || std::abs(polyline.width - line.penSize) > 1e-9) {
                    continue;
                }
                for (qsizetype i = 1; i < polyline.points.size(); ++i) {
                    nearest = std::min(nearest, distanceToSegment(end, polyline.points[i - 1],
                                                                  polyline.points[i]));
                }
            }
            QVERIFY2(nearest <= 0.02 + 0.006,
                     qPrintable(QStringLiteral("(%1, %2) in %3, %4 px wide: %5 px off")
                                    .arg(end.x())
                                    .arg(end.y())
                                    .arg(stroke)
                                    .arg(line.penSize)
                                    .arg(nearest)));
            ++checked;
        }
    }
    // Over 1000 ends means over 500 lines were compared, so an empty recording cannot pass.
    QVERIFY(checked > 1000);
}

void TestVectorExport::pdfCarriesTextOnAPageOfThePlotsSize_data() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QString>("pageSize");
    // A pixel is 3/4 point; a page takes whole points, the next ones up.
    QTest::newRow("800 x 600") << QSize(800, 600) << QStringLiteral("600 x 450 pts");
    QTest::newRow("odd sizes") << QSize(801, 603) << QStringLiteral("601 x 453 pts");
    // As in a saved picture, a portrait window's plot is half as high as the window.
    QTest::newRow("portrait") << QSize(600, 800) << QStringLiteral("450 x 300 pts");
}

void TestVectorExport::pdfCarriesTextOnAPageOfThePlotsSize() {
    QFETCH(QSize, window);
    QFETCH(QString, pageSize);
    QTemporaryDir dir;
    FakeView view;
    view.size = window;
    PlotState s = radialPlot({"1s", "2p"}, "1", view.size);
    const Exported exported = exportPlot(&exportPdf, s, view, dir.filePath("plot.pdf"));
    QCOMPARE(exported.problems, QStringList());
    const QString info = run(QStringLiteral("pdfinfo"), {exported.path});
    // pdfinfo prints lines such as "Pages: 1" and "Page size: 600 x 450 pts"; exactly one page is
    // required.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+") + pageSize)),
             qPrintable(info));
    // pdftotext with "-" writes the text to standard output, where run collects it.
    const QString text = run(QStringLiteral("pdftotext"), {exported.path, QStringLiteral("-")});
    for (const char* wanted : {"Z* = 1", "1s", "2p", "Probability per radial distance"}) {
        QVERIFY2(text.contains(QString::fromUtf8(wanted)), qPrintable(text));
    }
}

void TestVectorExport::exportsLookLikeTheSavedPicture_data() {
    QTest::addColumn<PlotState>("state");
    QTest::addColumn<QString>("title");
    const QSize window(800, 600);
    // A string_view need not end in a zero, so its size is passed along.
    const QString radial = QString::fromUtf8(radialTitle.data(), radialTitle.size());
    const QString angular = QString::fromUtf8(angularTitle.data(), angularTitle.size());
    QTest::newRow("1s and 2p") << radialPlot({"1s", "2p"}, "1", window) << radial;
    PlotState mirrored = radialPlot({"1s", "2s", "3d", "4f"}, "1,2,3", window);
    mirrored.plusminus = true;
    mirrored.rfsquare = false;
    QTest::newRow("R(r), three Z*, ±") << mirrored << radial;
    PlotState polar = plotOf1s(window);
    polar.angorbital = 6; // d yz, in the plane x = 0
    polar.angview = 2;
    QTest::newRow("angular") << polar << angular;
    // Dashes cut alike on the picture's rasterizer and the exports' painter.
    PlotState styled = radialPlot({"1s", "2s", "3s", "2p", "3p", "3d"}, "1", window);
    styled.colours = 1;
    styled.linestyles = true;
    QTest::newRow("colour-blind safe, line styles") << styled << radial;
    PlotState lobes = polar;
    lobes.colours = 1;
    lobes.afsquare = false;
    QTest::newRow("colour-blind safe lobes") << lobes << angular;
}

void TestVectorExport::exportsLookLikeTheSavedPicture() {
    QFETCH(PlotState, state);
    QFETCH(QString, title);
    QTemporaryDir dir;
    FakeView view;
    view.title = title.toStdString();
    const QImage saved = savedPicture(state, view, dir.filePath("plot.png"));
    // Saving size 1 keeps the window size, so all three images are compared pixel for pixel at 800
    // x 600.
    QCOMPARE(saved.size(), view.size);

    PlotState s = state;
    const Exported svg = exportPlot(&exportSvg, s, view, dir.filePath("plot.svg"));
    const Exported pdf = exportPlot(&exportPdf, s, view, dir.filePath("plot.pdf"));
    QCOMPARE(svg.problems + pdf.problems, QStringList());
    const QImage fromSvg = rasterOfSvg(contents(svg.path), view.size);
    // The PDF raster is 800 x 600 too, by the page-size arithmetic of the PDF rows.
    const QImage fromPdf = rasterOfPdf(pdf.path);

    // A raster of the export differs from the picture at the edges of lines and letters
    // only; a curve drawn elsewhere or in another colour alone unmatches more than 0.5%.
    if (qEnvironmentVariableIsSet("NODALUX_KEEP_PAGES")) {
        fromSvg.save(QDir::current().filePath(QStringLiteral("export-svg.png")));
        fromPdf.save(QDir::current().filePath(QStringLiteral("export-pdf.png")));
        saved.save(QDir::current().filePath(QStringLiteral("export-png.png")));
    }
    const double svgDifference = difference(saved, fromSvg);
    const double pdfDifference = difference(saved, fromPdf);
    QVERIFY2(svgDifference < 0.002, qPrintable(QString::number(svgDifference)));
    QVERIFY2(pdfDifference < 0.002, qPrintable(QString::number(pdfDifference)));

    // The measure tells another plot: the function where the export has its square.
    PlotState other = state;
    other.rfsquare = !other.rfsquare;
    other.afsquare = !other.afsquare;
    const QImage otherSaved = savedPicture(other, view, dir.filePath("other.png"));
    const double otherDifference = difference(otherSaved, fromSvg);
    QVERIFY2(otherDifference > 0.005, qPrintable(QString::number(otherDifference)));
}

void TestVectorExport::timeStampFollowsThePreference() {
    QTemporaryDir dir;
    FakeView view;
    // The expected text is the stamp for the fake's moment, which each export's fresh fake also
    // gives.
    const QString stamp = timeStamp(FakeDesktop().moment);
    for (const Integer istamp : {1, 0}) {
        PlotState s = plotOf1s(view.size);
        s.istamp = istamp;
        const Exported svg = exportPlot(&exportSvg, s, view, dir.filePath("plot.svg"));
        QCOMPARE(hasText(readSvg(contents(svg.path)).texts, stamp), istamp == 1);
        const Exported pdf = exportPlot(&exportPdf, s, view, dir.filePath("plot.pdf"));
        const QString text = run(QStringLiteral("pdftotext"), {pdf.path, QStringLiteral("-")});
        // Both sides are simplified, as pdftotext may lay out the stamp's spaces and line breaks
        // differently.
        QCOMPARE(text.simplified().contains(stamp.simplified()), istamp == 1);
    }
}

void TestVectorExport::failuresAreReportedAndLeaveNothing_data() {
    QTest::addColumn<Export>("exporter");
    QTest::newRow("SVG") << Export(&exportSvg);
    QTest::newRow("PDF") << Export(&exportPdf);
}

void TestVectorExport::failuresAreReportedAndLeaveNothing() {
    QFETCH(Export, exporter);
    QTemporaryDir dir;
    FakeView view;
    PlotState s = plotOf1s(view.size);

    // A folder that is not there.
    FakeDesktop desktop;
    desktop.saveFile = dir.filePath("vanished folder/plot");
    exporter(s, desktop, view);
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(desktop.problems[0].contains(*desktop.saveFile));
    // The message carries the system's error text as well as the path.
    QVERIFY(desktop.problems[0].contains(QStringLiteral("No such file or directory")));
    checkScreenRestored(s, view);

    // A name that is taken by a folder: the folder stays as it was, and nothing is left
    // beside it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken")));
    desktop.saveFile = dir.filePath("taken");
    exporter(s, desktop, view);
    // The same fake keeps the first problem, so the count is now 2.
    QCOMPARE(desktop.problems.size(), 2);
    QVERIFY(desktop.problems[1].contains(*desktop.saveFile));
    QVERIFY(QFileInfo(*desktop.saveFile).isDir());
    // Only the folder remains: no temporary or partial file beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("taken")});
}

void TestVectorExport::cancelWritesNothing() {
    // Nothing appears where the dialog opened, nor in the working folder.
    QTemporaryDir dir;
    const QString before = QDir::currentPath();
    // With the working folder set to dir, a file written relative to it would also show up in dir.
    QVERIFY(QDir::setCurrent(dir.path()));
    FakeDesktop desktop;
    desktop.pictures = dir.path();
    FakeView view;
    PlotState s = plotOf1s(view.size);
    exportSvg(s, desktop, view);
    QCOMPARE(desktop.lastFolder, dir.path());
    exportPdf(s, desktop, view);
    // Restored before the checks, as a failing QVERIFY returns at once and would leave the working
    // folder changed.
    QDir::setCurrent(before);
    QVERIFY(desktop.problems.isEmpty());
    QCOMPARE(desktop.lastFolder, dir.path());
    QCOMPARE(desktop.lastSuggestedName, QStringLiteral("radial.pdf"));
    QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    checkScreenRestored(s, view);
}

void TestVectorExport::copyPutsPictureAndSvgOnTheClipboard() {
    QTemporaryDir dir;
    FakeView view;
    PlotState s = radialPlot({"1s", "2p"}, "1,2", view.size);
    // Saving size 2 doubles the 800 x 600 window to 1600 x 1200.
    s.ipf = 2;
    FakeDesktop desktop;
    copyPlot(s, desktop, view);
    QVERIFY(desktop.problems.isEmpty());
    checkScreenRestored(s, view);
    QVERIFY(desktop.clipboard);
    QVERIFY(desktop.clipboard->hasImage());
    const QImage image = qvariant_cast<QImage>(desktop.clipboard->imageData());

    // The picture is the one that saving writes at the same saving size, pixel for pixel.
    desktop.saveFile = dir.filePath("plot.png");
    // The same fake now has a saveFile, so this save writes the file the copy is compared with.
    saveplot(s, desktop, view);
    QCOMPARE(image.size(), QSize(1600, 1200));
    // Converted to the clipboard image's format so the comparison is of pixels alone.
    QCOMPARE(image, QImage(*desktop.saveFile).convertToFormat(image.format()));

    QVERIFY(desktop.clipboard->hasFormat(QStringLiteral("image/svg+xml")));
    const QByteArray svg = desktop.clipboard->data(QStringLiteral("image/svg+xml"));
    QVERIFY(QSvgRenderer(svg).isValid());
    const SvgContent content = readSvg(svg);
    // The SVG keeps the window's 800 x 600 even though the picture is twice that.
    QCOMPARE(content.viewBox, QStringLiteral("0 0 800 600"));
    QVERIFY(hasText(content.texts, QStringLiteral("Z* = 1,2")));
}

QTEST_MAIN(TestVectorExport)
#include "tst_vectorexport.moc"
