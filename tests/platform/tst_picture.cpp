#include "platform/Picture.h"
#include "platform/PngWriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

using namespace nodalux;

namespace {

bool isWhite(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// The bounding box of every pixel that is not white.
QRect inkBox(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isWhite(image.pixel(x, y))) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

std::unique_ptr<Picture> makePicture(int width, int height) {
    QString error;
    auto picture = Picture::create(width, height, error);
    if (!picture) {
        qFatal("cannot make a picture: %s", qPrintable(error));
    }
    return picture;
}

} // namespace

class TestPicture : public QObject {
    Q_OBJECT

private slots:
    void sizesOutsideTheRangeFailCleanly_data();
    void sizesOutsideTheRangeFailCleanly();
    void extremeSizesInsideTheRangeWork();
    void startsWhiteAndGivesTheSameSurfaceEachTime_data();
    void startsWhiteAndGivesTheSameSurfaceEachTime();
    void drawsALineInItsColourAndWidth();
    void clearRectangleWhitensOnlyItsRectangle();
    void lineCoversWhatItsWidthCovers_data();
    void lineCoversWhatItsWidthCovers();
    void curveLooksLikeThePaintersOwnStroke();
    void farAwayLinesAndTextAreSkipped();
    void fontSizeIsInPixels();
    void textIsDrawnOnItsBaseline();
    void turnedTextRunsUpward();
    void pngKeepsItsSize();
    void pngReadsBackPixelForPixel_data();
    void pngReadsBackPixelForPixel();
    void savingToAnUnwritablePlaceFailsAndSaysWhy();
    void pngInBandsReadsBackPixelForPixel_data();
    void pngInBandsReadsBackPixelForPixel();
};

void TestPicture::sizesOutsideTheRangeFailCleanly_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::newRow("0 x 0") << qint64(0) << qint64(0);
    QTest::newRow("0 wide") << qint64(0) << qint64(10);
    QTest::newRow("negative") << qint64(-5) << qint64(10);
    QTest::newRow("32768 wide") << qint64(32768) << qint64(1);
    QTest::newRow("32768 high") << qint64(1) << qint64(32768);
    QTest::newRow("beyond int") << (qint64(1) << 32) << qint64(1);
}

void TestPicture::sizesOutsideTheRangeFailCleanly() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QString error;
    const auto picture = Picture::create(width, height, error);
    QVERIFY(!picture);
    QVERIFY2(error.contains(QString::number(width)) && error.contains("32767"), qPrintable(error));
}

void TestPicture::extremeSizesInsideTheRangeWork() {
    for (const auto& [width, height] : {std::pair{1, 1}, {32767, 1}, {1, 32767}}) {
        QString error;
        const auto picture = Picture::create(width, height, error);
        QVERIFY2(picture, qPrintable(error));
        QCOMPARE(picture->width(), width);
        QCOMPARE(picture->height(), height);
        QCOMPARE(picture->graphics().Width(), double(width));
    }
}

// Small pictures and large ones (whose pixels are held in huge pages) alike, the odd width
// giving rows that are no round number of bytes.
void TestPicture::startsWhiteAndGivesTheSameSurfaceEachTime_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("40 x 30") << 40 << 30;
    QTest::newRow("800 x 600") << 800 << 600;
    QTest::newRow("1023 x 1517") << 1023 << 1517;
}

void TestPicture::startsWhiteAndGivesTheSameSurfaceEachTime() {
    QFETCH(int, width);
    QFETCH(int, height);
    const auto picture = makePicture(width, height);
    QCOMPARE(&picture->graphics(), &picture->graphics());
    const QImage& image = picture->image();
    QCOMPARE(image.size(), QSize(width, height));
    QVERIFY(inkBox(image).isNull());
    // Drawn into and copied, as the clipboard copies it, the picture keeps its pixels.
    picture->graphics().SetDrawingColor(Color::RGB(0, 0, 255));
    picture->graphics().SetPenSize(1);
    picture->graphics().DrawLine(0, height - 0.5, width, height - 0.5);
    const QImage copy = picture->image().copy();
    QCOMPARE(inkBox(copy), QRect(0, height - 1, width, 1));
}

void TestPicture::drawsALineInItsColourAndWidth() {
    const auto picture = makePicture(100, 60);
    Graphics& g = picture->graphics();
    g.SetDrawingColor(Color::RGB(255, 0, 0));
    g.SetPenSize(4);
    g.DrawLine(10, 30, 90, 30);

    const QImage& image = picture->image();
    QCOMPARE(image.pixel(50, 30) & 0xFFFFFF, 0xFF0000u);
    QCOMPARE(image.pixel(50, 29) & 0xFFFFFF, 0xFF0000u);
    QVERIFY(isWhite(image.pixel(50, 20)));
    // Four pixels wide, with round ends half a width beyond each end point.
    const QRect box = inkBox(image);
    QVERIFY2(box.top() >= 27 && box.bottom() <= 32,
             qPrintable(QStringLiteral("%1..%2").arg(box.top()).arg(box.bottom())));
    QVERIFY(box.left() >= 7 && box.right() <= 92);

    // Drawing goes on after the pixels were read.
    g.SetDrawingColor(Color::RGB(0, 0, 255));
    g.DrawLine(50, 5, 50, 55);
    QCOMPARE(picture->image().pixel(50, 10) & 0xFFFFFF, 0x0000FFu);
    QCOMPARE(g.DrawingColor(), Color::RGB(0, 0, 255));
    QCOMPARE(g.PenSize(), 4.0);
}

void TestPicture::clearRectangleWhitensOnlyItsRectangle() {
    const auto picture = makePicture(60, 60);
    Graphics& g = picture->graphics();
    g.SetPenSize(60);
    g.DrawLine(0, 30, 60, 30);
    g.ClearRectangle(10, 10, 20, 20);
    const QImage& image = picture->image();
    QVERIFY(isWhite(image.pixel(20, 20)));
    QVERIFY(!isWhite(image.pixel(40, 40)));
}

void TestPicture::lineCoversWhatItsWidthCovers_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("y");
    QTest::addColumn<QList<int>>("redness"); // of rows 7 to 13, 0 white to 255 red
    // A horizontal line through pixel centres: full rows, then half-covered edge rows.
    QTest::newRow("2 px on a centre") << 2.0 << 10.5 << QList<int>{0, 0, 128, 255, 128, 0, 0};
    QTest::newRow("3 px on a centre") << 3.0 << 10.5 << QList<int>{0, 0, 255, 255, 255, 0, 0};
    QTest::newRow("2 px on an edge") << 2.0 << 10.0 << QList<int>{0, 0, 255, 255, 0, 0, 0};
    QTest::newRow("1 px between rows") << 1.0 << 10.0 << QList<int>{0, 0, 128, 128, 0, 0, 0};
    QTest::newRow("half a pixel, fainter") << 0.5 << 10.5 << QList<int>{0, 0, 0, 128, 0, 0, 0};
}

void TestPicture::lineCoversWhatItsWidthCovers() {
    QFETCH(double, width);
    QFETCH(double, y);
    QFETCH(QList<int>, redness);
    const auto picture = makePicture(40, 20);
    Graphics& g = picture->graphics();
    g.SetDrawingColor(Color::RGB(255, 0, 0));
    g.SetPenSize(width);
    g.DrawLine(5, y, 35, y);
    const QImage& image = picture->image();
    for (int i = 0; i < redness.size(); ++i) {
        // Red stays 255; green falls from 255 (white) to 0 (red) with the coverage.
        const int red = 255 - qGreen(image.pixel(20, 7 + i));
        QVERIFY2(
            std::abs(red - redness[i]) <= 2,
            qPrintable(QStringLiteral("row %1: %2, want %3").arg(7 + i).arg(red).arg(redness[i])));
    }
}

void TestPicture::curveLooksLikeThePaintersOwnStroke() {
    // The same curve, as hundreds of short lines, through the surface and straight through
    // a painter with round ends: the ink should lie in the same places in the same amount.
    std::vector<QPointF> points;
    for (double x = 10; x <= 390; x += 0.75) {
        points.emplace_back(x, 150 - 120 * std::exp(-(x - 120) * (x - 120) / 800) +
                                   40 * std::sin(x / 25));
    }
    const auto picture = makePicture(400, 300);
    Graphics& g = picture->graphics();
    g.SetDrawingColor(Color::RGB(0, 0, 255));
    g.SetPenSize(3);
    for (std::size_t i = 1; i < points.size(); ++i) {
        g.DrawLine(points[i - 1].x(), points[i - 1].y(), points[i].x(), points[i].y());
    }
    QImage reference(400, 300, QImage::Format_RGB32);
    reference.fill(Qt::white);
    {
        QPainter painter(&reference);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    const QImage& ours = picture->image();
    double inkOurs = 0;
    double inkReference = 0;
    int farApart = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const int a = 255 - qRed(ours.pixel(x, y));
            const int b = 255 - qRed(reference.pixel(x, y));
            inkOurs += a;
            inkReference += b;
            farApart += std::abs(a - b) > 128;
        }
    }
    QVERIFY2(std::abs(inkOurs / inkReference - 1) < 0.05,
             qPrintable(QStringLiteral("ink %1 vs %2").arg(inkOurs).arg(inkReference)));
    QVERIFY2(farApart < 40, qPrintable(QStringLiteral("%1 pixels differ by half").arg(farApart)));
}

void TestPicture::farAwayLinesAndTextAreSkipped() {
    const auto picture = makePicture(100, 100);
    Graphics& g = picture->graphics();
    g.SetPenSize(3);
    g.DrawLine(-1e9, 50, 1e9, 50.5); // crosses the picture: the visible part is drawn
    g.DrawLine(1e20, 1e20, 2e20, 3e20);
    g.DrawLine(std::nan(""), 0, 10, 10);
    g.DrawText("far", 1e30, 50);
    TextShape shape;
    shape.Value = "far";
    shape.X = std::numeric_limits<double>::infinity();
    g.DrawObject(shape, 0, 0);
    const QRect box = inkBox(picture->image());
    QCOMPARE(box.left(), 0);
    QCOMPARE(box.right(), 99);
    QVERIFY(box.top() >= 47 && box.bottom() <= 52);
}

void TestPicture::fontSizeIsInPixels() {
    const auto picture = makePicture(200, 100);
    Graphics& g = picture->graphics();
    g.SetFontSize(20);
    QCOMPARE(g.FontSize(), 20.0f);
    const double width20 = g.TextWidth("MMMMMMMMMM");
    const double height20 = g.TextHeight();
    const double ascent20 = g.FontAscent();
    // A font of 20 points is 20 pixels from ascent to descent, give or take the gap.
    QVERIFY2(height20 >= 20 && height20 <= 26, qPrintable(QString::number(height20)));
    QVERIFY(ascent20 > 12 && ascent20 < height20);
    g.SetFontSize(40);
    QVERIFY(std::abs(g.TextWidth("MMMMMMMMMM") / width20 - 2) < 0.05);
    QVERIFY(std::abs(g.TextHeight() / height20 - 2) < 0.1);
    QCOMPARE(g.TextWidth(""), 0.0);
}

void TestPicture::textIsDrawnOnItsBaseline() {
    const auto picture = makePicture(200, 100);
    Graphics& g = picture->graphics();
    g.SetFontSize(30);
    g.DrawText("Hx\u03b8", 20, 60);
    const QRect box = inkBox(picture->image());
    QVERIFY(!box.isNull());
    // Capital H stands on the baseline and reaches about 0.73 em above it.
    QVERIFY2(box.left() >= 19 && box.left() <= 26, qPrintable(QString::number(box.left())));
    QVERIFY2(box.top() >= 60 - 26 && box.top() <= 60 - 18, qPrintable(QString::number(box.top())));
    QVERIFY2(box.bottom() >= 58 && box.bottom() <= 62, qPrintable(QString::number(box.bottom())));
    QVERIFY(box.right() <= 20 + g.TextWidth("Hx\u03b8") + 1);
}

void TestPicture::turnedTextRunsUpward() {
    const auto picture = makePicture(100, 300);
    Graphics& g = picture->graphics();
    TextShape shape;
    shape.Value = "Hmmmmmmmmmm";
    shape.FontSize = 20;
    shape.X = 40;
    shape.Y = 150;
    shape.Rotation = -1.570795;
    g.DrawObject(shape, 0, 0);
    const QRect box = inkBox(picture->image());
    // Centred on its anchor along the text, glyphs to the left of the baseline x = 40.
    QVERIFY2(box.height() > 3 * box.width(),
             qPrintable(QStringLiteral("%1 x %2").arg(box.width()).arg(box.height())));
    QVERIFY(std::abs(box.center().y() - 150) <= 4);
    QVERIFY(box.right() <= 42 && box.left() >= 20);
    // The first letter is at the bottom when it reads from bottom to top: the capital H
    // is taller than the m's after it, so the bottom end reaches further left.
    int leftBottom = 100;
    int leftTop = 100;
    const QImage& image = picture->image();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = 0; x < 100; ++x) {
            if (!isWhite(image.pixel(x, y))) {
                int& edge = y > 150 ? leftBottom : leftTop;
                edge = std::min(edge, x);
            }
        }
    }
    QVERIFY2(leftBottom < leftTop,
             qPrintable(QStringLiteral("%1 %2").arg(leftBottom).arg(leftTop)));
}

void TestPicture::pngKeepsItsSize() {
    QTemporaryDir dir;
    const auto picture = makePicture(321, 123);
    picture->graphics().SetDrawingColor(Color::RGB(0, 175, 0));
    picture->graphics().SetPenSize(3);
    picture->graphics().DrawLine(0, 60, 320, 60);
    const QString path = dir.filePath("plot.png");
    QString error;
    QVERIFY2(picture->save(path, error), qPrintable(error));

    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage read = reader.read();
    QCOMPARE(read.size(), QSize(321, 123));
    QCOMPARE(read.pixel(160, 60) & 0xFFFFFF, 0x00AF00u);
    QVERIFY(isWhite(read.pixel(160, 10)));
}

void TestPicture::pngReadsBackPixelForPixel_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("one pixel") << QSize(1, 1);
    QTest::newRow("small") << QSize(37, 23);
    // Large enough to be compressed in several bands, one per core.
    QTest::newRow("large") << QSize(2100, 1500);
}

void TestPicture::pngReadsBackPixelForPixel() {
    QFETCH(QSize, size);
    QTemporaryDir dir;
    const auto picture = makePicture(size.width(), size.height());
    Graphics& g = picture->graphics();
    // Colours that differ in every channel, over rows that repeat and rows that do not.
    for (int i = 0; i < 40; ++i) {
        g.SetDrawingColor(
            Color::RGB(std::uint8_t(i * 37), std::uint8_t(255 - i * 11), std::uint8_t(i * 91)));
        g.SetPenSize(1 + i % 5);
        g.DrawLine(i * 13 % size.width(), 0, size.width() - 1, (i * 29) % size.height());
    }
    const QString path = dir.filePath("plot.png");
    QString error;
    QVERIFY2(picture->save(path, error), qPrintable(error));
    QImageReader reader(path);
    reader.setAllocationLimit(0);
    const QImage read = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(read.size(), size);
    QCOMPARE(read, picture->image().convertToFormat(QImage::Format_RGB32));
}

void TestPicture::savingToAnUnwritablePlaceFailsAndSaysWhy() {
    QTemporaryDir dir;
    const auto picture = makePicture(10, 10);
    const QString path = dir.filePath("no such folder/plot.png");
    QString error;
    QVERIFY(!picture->save(path, error));
    QVERIFY2(error.contains(path) && error.size() > path.size() + 5, qPrintable(error));
    QVERIFY(!QFile::exists(path));

    // A folder where the file should be.
    QVERIFY(QDir(dir.path()).mkdir("taken.png"));
    QVERIFY(!picture->save(dir.filePath("taken.png"), error));
    QVERIFY(error.contains("taken.png"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

void TestPicture::pngInBandsReadsBackPixelForPixel_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("bands");
    for (const QSize size : {QSize(1, 1), QSize(5, 3), QSize(37, 23), QSize(301, 151)}) {
        for (const int bands : {1, 2, 3, 7}) {
            QTest::addRow("%dx%d in %d", size.width(), size.height(), bands) << size << bands;
        }
    }
}

void TestPicture::pngInBandsReadsBackPixelForPixel() {
    QFETCH(QSize, size);
    QFETCH(int, bands);
    QImage image(size, QImage::Format_RGB32);
    // Every pixel different from its neighbours in every channel, so that each row's
    // difference from the row above is data of its own.
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            image.setPixel(x, y,
                           qRgb((x * 37 + y * 11) % 256, (x * 5 + y * 91) % 256,
                                (x * y + 3 * x + 7 * y) % 256));
        }
    }
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY2(writePng(image, buffer, error, bands), qPrintable(error));
    QCOMPARE(QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32), image);
    // Each band but the last ends on an empty block of its own (00 00 FF FF), so that the
    // next can follow: as many as there are bands, or rows, less one.
    const int used = std::min(bands, size.height());
    QVERIFY2(png.count(QByteArray("\x00\x00\xff\xff", 4)) >= used - 1,
             qPrintable(QString::number(png.count(QByteArray("\x00\x00\xff\xff", 4)))));
}

QTEST_MAIN(TestPicture)
#include "tst_picture.moc"
