// Dashed lines on the Qt surface, by their pixels: a curve given as many short lines shows
// the pattern running on along it, on an image the rasterizer strokes and on one the
// painter strokes alike, and a solid pen draws solid again.
#include "platform/QPainterGraphics.h"

#include <QImage>
#include <QTest>

using namespace nodalux;

Q_DECLARE_METATYPE(QImage::Format)

namespace {

// A curve along y = 10 from x = 10 to 190 as lines a pixel long, as the plot gives one.
void drawCurve(Graphics& g) {
    std::vector<LineSegment> lines;
    for (int x = 10; x < 190; ++x) {
        lines.push_back({double(x), 10.0, double(x + 1), 10.0});
    }
    g.DrawLines(lines);
}

bool inked(const QImage& image, int x) {
    return qGray(image.pixel(x, 10)) < 128;
}

} // namespace

class TestDashes : public QObject {
    Q_OBJECT

private slots:
    void patternRunsAlongACurve_data();
    void patternRunsAlongACurve();
};

void TestDashes::patternRunsAlongACurve_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::newRow("rasterizer") << QImage::Format_RGB32;
    QTest::newRow("painter") << QImage::Format_ARGB32_Premultiplied;
}

void TestDashes::patternRunsAlongACurve() {
    QFETCH(QImage::Format, format);
    QImage image(200, 20, format);
    image.fill(Qt::white);
    {
        QPainterGraphics g(image);
        g.SetDrawingColor(Color::RGB(0, 0, 0));
        g.SetPenSize(2);
        // Dashes 20 long from x = 10, 30, 50, ...; gaps from 30, 70, ... less the round ends.
        g.SetLineDashes({20, 20});
        QCOMPARE(g.LineDashes(), (std::vector<double>{20, 20}));
        drawCurve(g);
        g.finish();
    }
    for (int dash = 10; dash + 30 < 190; dash += 40) {
        QVERIFY2(inked(image, dash + 10), qPrintable(QString::number(dash + 10)));
        QVERIFY2(!inked(image, dash + 30), qPrintable(QString::number(dash + 30)));
    }

    image.fill(Qt::white);
    {
        QPainterGraphics g(image);
        g.SetDrawingColor(Color::RGB(0, 0, 0));
        g.SetPenSize(2);
        g.SetLineDashes({20, 20});
        g.SetLineDashes({});
        drawCurve(g);
    }
    for (int x = 10; x < 190; ++x) {
        QVERIFY2(inked(image, x), qPrintable(QString::number(x)));
    }
}

QTEST_MAIN(TestDashes)
#include "tst_dashes.moc"
