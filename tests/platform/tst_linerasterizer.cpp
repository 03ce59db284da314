// The line rasterizer draws on opaque RGB32 images only; on an image with transparency the
// surface leaves the lines to the painter, whose edges stay see-through.
#include "platform/LineRasterizer.h"
#include "platform/QPainterGraphics.h"

#include <QGuiApplication>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace nodalux;

class TestLineRasterizer : public QObject {
    Q_OBJECT

private slots:
    void drawsOnRgb32();
    void everyPixelTakesItsCoverage_data();
    void everyPixelTakesItsCoverage();
    void refusesOtherFormats_data();
    void refusesOtherFormats();
    void surfaceWithTransparencyKeepsSeeThroughEdges();
    void thinnedCurveLooksLikeEveryLine_data();
    void thinnedCurveLooksLikeEveryLine();
};

void TestLineRasterizer::drawsOnRgb32() {
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QVERIFY(canStrokeInto(image));
    strokeLine(image, 5, 20, 35, 20, 4, qRgb(255, 0, 0));
    QCOMPARE(image.pixel(20, 20), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(20, 5), qRgb(255, 255, 255));
}

void TestLineRasterizer::everyPixelTakesItsCoverage_data() {
    QTest::addColumn<double>("width");
    QTest::newRow("hairline") << 0.5;
    QTest::newRow("1") << 1.0;
    QTest::newRow("2") << 2.0;
    QTest::newRow("3.5") << 3.5;
    QTest::newRow("12") << 12.0;
    QTest::newRow("22") << 22.0;
}

void TestLineRasterizer::everyPixelTakesItsCoverage() {
    // Lines in many directions and lengths, points included, at odd positions: each pixel
    // takes the colour by the distance of its centre from the line, whether it is measured
    // or, in the middle of a wide line, set as wholly covered.
    QFETCH(double, width);
    const double reach = std::max(width, 1.0) / 2 + 0.5;
    const double scale = 256 * std::min(width, 1.0);
    for (int i = 0; i < 40; ++i) {
        const double angle = i * 0.37;
        const double length = (i % 7) * 4.3;
        const double x1 = 40.3 + (i % 5) * 0.21;
        const double y1 = 40.7 - (i % 3) * 0.33;
        const double x2 = x1 + length * std::cos(angle);
        const double y2 = y1 + length * std::sin(angle);
        QImage image(90, 90, QImage::Format_RGB32);
        image.fill(Qt::white);
        strokeLine(image, x1, y1, x2, y2, width, qRgb(0, 0, 0));
        for (int y = 0; y < 90; ++y) {
            for (int x = 0; x < 90; ++x) {
                const double px = x + 0.5 - x1;
                const double py = y + 0.5 - y1;
                const double dx = x2 - x1;
                const double dy = y2 - y1;
                const double l2 = dx * dx + dy * dy;
                const double t = l2 > 0 ? std::clamp((px * dx + py * dy) / l2, 0.0, 1.0) : 0.0;
                const double distance = std::hypot(px - t * dx, py - t * dy);
                const double coverage = std::max(0.0, std::min(reach - distance, 1.0));
                const auto weight = std::min(256u, static_cast<unsigned>(coverage * scale + 0.5));
                const int expected = static_cast<int>(255 * (256 - weight) >> 8);
                // Distances worked out another way differ in the last bits: one level.
                const int got = qRed(image.pixel(x, y));
                QVERIFY2(std::abs(got - expected) <= 1,
                         qPrintable(QStringLiteral("line %1, pixel (%2, %3): %4, not %5")
                                        .arg(i)
                                        .arg(x)
                                        .arg(y)
                                        .arg(got)
                                        .arg(expected)));
            }
        }
    }
}

void TestLineRasterizer::refusesOtherFormats_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("premultiplied ARGB32") << QImage::Format_ARGB32_Premultiplied;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32;
    QTest::newRow("RGB888") << QImage::Format_RGB888;
    QTest::newRow("grayscale") << QImage::Format_Grayscale8;
}

void TestLineRasterizer::refusesOtherFormats() {
    QFETCH(QImage::Format, format);
    QImage image(40, 40, format);
    image.fill(Qt::transparent);
    const QImage before = image.copy();
    QVERIFY(!canStrokeInto(image));
    strokeLine(image, 5, 20, 35, 20, 4, qRgb(255, 0, 0));
    QCOMPARE(image, before);
}

void TestLineRasterizer::surfaceWithTransparencyKeepsSeeThroughEdges() {
    // A line whose edges fall halfway across pixels, on a fully transparent image.
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainterGraphics g(image);
        g.SetDrawingColor(Color::RGB(255, 0, 0));
        g.SetPenSize(3);
        g.DrawLine(5, 20, 35, 20);
    }
    const QRgb middle = image.pixel(20, 20);
    QCOMPARE(qAlpha(middle), 255);
    QCOMPARE(qRed(middle), 255);
    // The rows at the edges are partly covered: partly transparent red (premultiplied, so
    // red equals alpha), not solid and darkened.
    for (const int row : {18, 21}) {
        const QRgb edge = image.pixel(20, row);
        QVERIFY2(qAlpha(edge) > 0 && qAlpha(edge) < 255, qPrintable(QString::number(edge, 16)));
        QCOMPARE(qRed(edge), qAlpha(edge));
        QCOMPARE(qGreen(edge), 0);
    }
    QCOMPARE(qAlpha(image.pixel(20, 5)), 0);
}

void TestLineRasterizer::thinnedCurveLooksLikeEveryLine_data() {
    QTest::addColumn<double>("pen");
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("wiggle");
    QTest::newRow("20 samples a pixel, wiggling, pen 6") << 6.0 << 0.05 << 40.0;
    QTest::newRow("10 samples a pixel, pen 2") << 2.0 << 0.1 << 3.0;
    QTest::newRow("a sample every 2 pixels, pen 3") << 3.0 << 2.0 << 0.2;
}

void TestLineRasterizer::thinnedCurveLooksLikeEveryLine() {
    // A curve with a steep peak, a wiggle and a flat tail, handed over whole (and so
    // thinned to the columns) and line by line: the ink lies in the same places.
    QFETCH(double, pen);
    QFETCH(double, step);
    QFETCH(double, wiggle);
    std::vector<LineSegment> lines;
    double px = 5;
    double py = 250;
    for (double x = 5 + step; x < 395; x += step) {
        const double r = (x - 5) / 40;
        const double y =
            250 - 200 * r * r * std::exp(-2 * r) - 10 * std::sin(x * wiggle) * std::exp(-r);
        lines.push_back({px, py, x, y});
        px = x;
        py = y;
    }
    const auto draw = [&](bool whole) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainterGraphics g(image);
        g.SetDrawingColor(Color::RGB(0, 0, 255));
        g.SetPenSize(pen);
        if (whole) {
            g.DrawLines(lines);
        } else {
            for (const LineSegment& l : lines) {
                g.DrawLine(l.x1, l.y1, l.x2, l.y2);
            }
        }
        g.finish();
        return image;
    };
    const QImage thinned = draw(true);
    const QImage reference = draw(false);
    double inkThinned = 0;
    double inkReference = 0;
    int farApart = 0;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 400; ++x) {
            const int a = 255 - qRed(thinned.pixel(x, y));
            const int b = 255 - qRed(reference.pixel(x, y));
            inkThinned += a;
            inkReference += b;
            farApart += std::abs(a - b) > 128;
        }
    }
    QVERIFY2(std::abs(inkThinned / inkReference - 1) < 0.03,
             qPrintable(QStringLiteral("ink %1 vs %2").arg(inkThinned).arg(inkReference)));
    QVERIFY2(farApart < 20, qPrintable(QStringLiteral("%1 pixels differ by half").arg(farApart)));
}

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    TestLineRasterizer test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linerasterizer.moc"
