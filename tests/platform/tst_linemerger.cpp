#include "platform/LineMerger.h"

#include <QTest>

#include <cmath>
#include <numbers>
#include <vector>

using nodalux::LineMerger;
using Line = LineMerger::Line;

namespace {

// Feeds the lines through a merger and collects what it draws.
std::vector<Line> merge(const std::vector<Line>& lines, double tolerance) {
    LineMerger merger(tolerance);
    std::vector<Line> drawn;
    for (const Line& line : lines) {
        if (const auto done = merger.add(line)) {
            drawn.push_back(*done);
        }
    }
    if (const auto last = merger.take()) {
        drawn.push_back(*last);
    }
    return drawn;
}

// A chain of lines through the points.
std::vector<Line> chain(const std::vector<std::pair<double, double>>& points) {
    std::vector<Line> lines;
    for (std::size_t i = 1; i < points.size(); ++i) {
        lines.push_back(
            {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
    }
    return lines;
}

double distanceToLine(double px, double py, const Line& line) {
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 > 0 ? std::clamp(((px - line.x1) * dx + (py - line.y1) * dy) / length2, 0.0, 1.0)
                    : 0.0;
    return std::hypot(px - line.x1 - t * dx, py - line.y1 - t * dy);
}

} // namespace

class TestLineMerger : public QObject {
    Q_OBJECT

private slots:
    void straightChainBecomesOneLine();
    void cornerKeepsBothLines();
    void gapOrChangeOfDirectionSplits_data();
    void gapOrChangeOfDirectionSplits();
    void everyPointStaysWithinTheTolerance_data();
    void everyPointStaysWithinTheTolerance();
};

void TestLineMerger::straightChainBecomesOneLine() {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i <= 100; ++i) {
        points.emplace_back(10 + 3.0 * i, 20 + 1.5 * i);
    }
    const auto drawn = merge(chain(points), 0.2);
    QCOMPARE(drawn.size(), std::size_t(1));
    QCOMPARE(drawn[0].x1, 10.0);
    QCOMPARE(drawn[0].y1, 20.0);
    QCOMPARE(drawn[0].x2, 310.0);
    QCOMPARE(drawn[0].y2, 170.0);
}

void TestLineMerger::cornerKeepsBothLines() {
    const auto drawn = merge(chain({{0, 0}, {50, 0}, {50, 50}}), 0.2);
    QCOMPARE(drawn.size(), std::size_t(2));
    QCOMPARE(drawn[0].x2, 50.0);
    QCOMPARE(drawn[1].y2, 50.0);
}

void TestLineMerger::gapOrChangeOfDirectionSplits_data() {
    QTest::addColumn<double>("x3");
    QTest::addColumn<double>("y3");
    QTest::addColumn<double>("startX");
    QTest::addColumn<int>("lines");
    // The first line runs from (0, 0) to (10, 0); the second from (startX, 0) to (x3, y3).
    QTest::newRow("continues") << 20.0 << 0.0 << 10.0 << 1;
    QTest::newRow("bends within tolerance") << 20.0 << 0.15 << 10.0 << 1;
    QTest::newRow("bends beyond tolerance") << 20.0 << 0.5 << 10.0 << 2;
    QTest::newRow("starts elsewhere") << 20.0 << 0.0 << 10.5 << 2;
    QTest::newRow("turns back") << 5.0 << 0.0 << 10.0 << 2;
}

void TestLineMerger::gapOrChangeOfDirectionSplits() {
    QFETCH(double, x3);
    QFETCH(double, y3);
    QFETCH(double, startX);
    QFETCH(int, lines);
    const auto drawn = merge({{0, 0, 10, 0}, {startX, 0, x3, y3}}, 0.2);
    QCOMPARE(int(drawn.size()), lines);
}

void TestLineMerger::everyPointStaysWithinTheTolerance_data() {
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<double>("step");
    QTest::newRow("0.2 px, fine samples") << 0.2 << 0.3;
    QTest::newRow("0.2 px, coarse samples") << 0.2 << 4.0;
    QTest::newRow("0.05 px") << 0.05 << 1.0;
}

void TestLineMerger::everyPointStaysWithinTheTolerance() {
    QFETCH(double, tolerance);
    QFETCH(double, step);
    // A curve like the plots': a peak, a slow decay, a flat tail and a bend back.
    std::vector<std::pair<double, double>> points;
    for (double x = 0; x < 800; x += step) {
        const double r = x / 30;
        points.emplace_back(x, 500 - 4000 * r * r * std::exp(-2 * r) / 10);
    }
    for (double t = 0; t < std::numbers::pi; t += step / 50) {
        points.emplace_back(800 + 50 * std::sin(t), 500 - 50 * (1 - std::cos(t)));
    }
    const auto drawn = merge(chain(points), tolerance);
    QVERIFY(drawn.size() < points.size() / 2);
    // The drawn lines join up, and every point of the curve lies on or near them.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].x1, drawn[i - 1].x2);
        QCOMPARE(drawn[i].y1, drawn[i - 1].y2);
    }
    std::size_t segment = 0;
    for (const auto& [x, y] : points) {
        double nearest = distanceToLine(x, y, drawn[segment]);
        while (segment + 1 < drawn.size() && drawn[segment + 1].x1 == x &&
               drawn[segment + 1].y1 == y) {
            ++segment;
        }
        if (segment + 1 < drawn.size()) {
            nearest = std::min(nearest, distanceToLine(x, y, drawn[segment + 1]));
        }
        QVERIFY2(nearest <= tolerance + 1e-9,
                 qPrintable(QStringLiteral("(%1, %2) is %3 px off").arg(x).arg(y).arg(nearest)));
    }
}

QTEST_APPLESS_MAIN(TestLineMerger)
#include "tst_linemerger.moc"
