/*
 * Tests two line reducers on chains of short lines. merge() feeds each line to a LineMerger, keeps
 * the lines add() hands back and flushes the last one with take(); thin() lets a CurveThinner
 * append to an output vector and flushes it with finish(). The merger tests check the output size,
 * that drawn lines join end to start, and that every input point stays within the tolerance of
 * them. The thinner tests check that each column keeps its lowest and highest sampled point, at
 * most four line ends per column, the curve's first and last points, and a fresh start after each
 * gap.
 */
#include "platform/CurveThinner.h"
#include "platform/LineMerger.h"

#include <QTest>

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

using nodalux::CurveThinner;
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
    // Collecting after the loop is needed: a straight chain never comes back from add(), so
    // without take() it would draw nothing.
    if (const auto last = merger.take()) {
        drawn.push_back(*last);
    }
    return drawn;
}

// A chain of lines through the points.
std::vector<Line> chain(const std::vector<std::pair<double, double>>& points) {
    // n points give n - 1 lines, each starting where the previous one ended; fewer than two points
    // give none.
    std::vector<Line> lines;
    for (std::size_t i = 1; i < points.size(); ++i) {
        lines.push_back(
            {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second});
    }
    return lines;
}

// The thinner writes straight into out, both while lines are added and in finish(), so the result
// is only complete after finish().
std::vector<Line> thin(const std::vector<Line>& lines, double columnWidth) {
    CurveThinner thinner(columnWidth);
    std::vector<Line> out;
    for (const Line& line : lines) {
        thinner.add(line, out);
    }
    thinner.finish(out);
    return out;
}

// t is the projection of the point onto the line, clamped to 0..1, so past either end the distance
// is to that end point; a zero-length line measures to its start. For (0, 0)–(10, 0) and the point
// (15, 3), t = 1.5 clamps to 1, giving hypot(5, 3) ≈ 5.83.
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
    void levelRunKeepsWhatFollowsApart();
    void thinningKeepsEachColumnsReach_data();
    void thinningKeepsEachColumnsReach();
    void sparseCurveIsNotThinned();
    void thinningStartsAfreshAtAGap();
};

void TestLineMerger::straightChainBecomesOneLine() {
    std::vector<std::pair<double, double>> points;
    // Every step is (3, 1.5), so all points are collinear and the single line runs from (10, 20)
    // to the 100th point (310, 170).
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
    // Joined into one line from (0, 0) to (20, 0.15), the shared point (10, 0) lies 1.5 / 20 ≈
    // 0.075 off it, within 0.2; with y3 = 0.5 it lies about 0.25 off, so the next row splits.
    QTest::newRow("bends within tolerance") << 20.0 << 0.15 << 10.0 << 1;
    QTest::newRow("bends beyond tolerance") << 20.0 << 0.5 << 10.0 << 2;
    // Same direction, but a 0.5 gap between the first line's end and the second's start.
    QTest::newRow("starts elsewhere") << 20.0 << 0.0 << 10.5 << 2;
    // Collinear, but the second line runs back over the first.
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
    // With r = x / 30 the curve peaks at x = 30 (y ≈ 500 − 400·e⁻² ≈ 446), then decays toward 500;
    // the second loop adds a half circle of radius 50 from (800, 500) up to (800, 400).
    for (double x = 0; x < 800; x += step) {
        const double r = x / 30;
        points.emplace_back(x, 500 - 4000 * r * r * std::exp(-2 * r) / 10);
    }
    for (double t = 0; t < std::numbers::pi; t += step / 50) {
        points.emplace_back(800 + 50 * std::sin(t), 500 - 50 * (1 - std::cos(t)));
    }
    const auto drawn = merge(chain(points), tolerance);
    // Merging must at least halve the number of lines.
    QVERIFY(drawn.size() < points.size() / 2);
    // The drawn lines join up, and every point of the curve lies on or near them.
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        QCOMPARE(drawn[i].x1, drawn[i - 1].x2);
        QCOMPARE(drawn[i].y1, drawn[i - 1].y2);
    }
    // Walks the drawn lines in step with the points: a point is checked against the current line
    // and the next one, and the walk moves on once a point is the next line's start. The 1e-9
    // allows for rounding.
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

void TestLineMerger::levelRunKeepsWhatFollowsApart() {
    // A long level stretch and then a gentle rise: the level points far out must keep the
    // rise from joining the stretch, not only the near ones.
    std::vector<std::pair<double, double>> points;
    // A single line from (0, 0) to (4010, 5) would pass about 10000 / 4010 ≈ 2.5 px from (2000,
    // 0), so a merge that ignored the early level points would fail the check below.
    for (int i = 0; i <= 400; ++i) {
        points.emplace_back(10.0 * i, 0.0);
    }
    points.emplace_back(4010, 5.0);
    const auto drawn = merge(chain(points), 0.2);
    for (const auto& [x, y] : points) {
        double nearest = 1e9;
        for (const Line& line : drawn) {
            nearest = std::min(nearest, distanceToLine(x, y, line));
        }
        QVERIFY2(nearest <= 0.2 + 1e-9, qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
    }
    QVERIFY(drawn.size() < 5);
}

void TestLineMerger::thinningKeepsEachColumnsReach_data() {
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("wiggle");
    QTest::newRow("20 samples a column, wiggling") << 0.025 << 30.0;
    QTest::newRow("5 samples a column, smooth") << 0.1 << 0.0;
    QTest::newRow("level") << 0.01 << -1.0;
}

void TestLineMerger::thinningKeepsEachColumnsReach() {
    QFETCH(double, step);
    QFETCH(double, wiggle);
    std::vector<std::pair<double, double>> points;
    for (double x = 3; x < 60; x += step) {
        // A negative wiggle gives a level row at y = 7; otherwise it is an exponential rise with a
        // sine of amplitude 5. A step of 0.025 puts 20 samples in each 0.5-wide column.
        const double y = wiggle < 0 ? 7.0 : 100 - 40 * std::exp(-x / 10) + std::sin(x * wiggle) * 5;
        points.emplace_back(x, y);
    }
    const double column = 0.5;
    const auto drawn = thin(chain(points), column);
    QVERIFY(drawn.size() < points.size());
    QCOMPARE(drawn.front().x1, points.front().first);
    QCOMPARE(drawn.front().y1, points.front().second);
    QCOMPARE(drawn.back().x2, points.back().first);
    QCOMPARE(drawn.back().y2, points.back().second);
    // A chain through points of the curve, at most four in a column, reaching each
    // column's lowest and highest point.
    std::map<long, std::pair<double, double>> reach;
    // Both maps gather line end points, so points[0], which is only a start, is left out here as
    // it is from the drawn ends.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto [x, y] = points[i];
        // Columns are floor(x / 0.5): x = 3.26 falls in column 6.
        const long c = static_cast<long>(std::floor(x / column));
        auto [it, added] = reach.try_emplace(c, y, y);
        it->second = {std::min(it->second.first, y), std::max(it->second.second, y)};
    }
    std::map<long, std::pair<double, double>> drawnReach;
    std::map<long, int> perColumn;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        if (i > 0) {
            QCOMPARE(drawn[i].x1, drawn[i - 1].x2);
            QCOMPARE(drawn[i].y1, drawn[i - 1].y2);
        }
        // Each drawn end must be an exact sample point, so thinning picks points and never moves
        // them.
        const bool onCurve = std::any_of(points.begin(), points.end(), [&](const auto& p) {
            return p.first == drawn[i].x2 && p.second == drawn[i].y2;
        });
        QVERIFY(onCurve);
        const long c = static_cast<long>(std::floor(drawn[i].x2 / column));
        ++perColumn[c];
        auto [it, added] = drawnReach.try_emplace(c, drawn[i].y2, drawn[i].y2);
        it->second = {std::min(it->second.first, drawn[i].y2),
                      std::max(it->second.second, drawn[i].y2)};
    }
    // Same columns, each with the same lowest and highest y.
    QCOMPARE(drawnReach, reach);
    for (const auto& [c, count] : perColumn) {
        QVERIFY2(count <= 4, qPrintable(QString::number(c)));
    }
}

void TestLineMerger::sparseCurveIsNotThinned() {
    std::vector<std::pair<double, double>> points;
    // Points 2 px apart leave at most one per 0.5 column, so nothing can be dropped and the lines
    // come out unchanged.
    for (int i = 0; i < 50; ++i) {
        points.emplace_back(2.0 * i, std::sin(i * 0.7) * 30);
    }
    const auto lines = chain(points);
    const auto drawn = thin(lines, 0.5);
    QCOMPARE(drawn.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        QCOMPARE(drawn[i].x1, lines[i].x1);
        QCOMPARE(drawn[i].y2, lines[i].y2);
    }
}

void TestLineMerger::thinningStartsAfreshAtAGap() {
    // Two runs of lines with a gap between them, and a lone point.
    auto lines = chain({{0, 0}, {0.1, 5}, {0.2, 0}, {0.3, 5}});
    const auto second = chain({{10, 10}, {10.1, 20}, {10.2, 10}});
    lines.insert(lines.end(), second.begin(), second.end());
    lines.push_back({30, 30, 30, 30});
    const auto drawn = thin(lines, 0.5);
    int starts = 1;
    for (std::size_t i = 1; i < drawn.size(); ++i) {
        // The bool adds 1 wherever a drawn line does not start at the previous line's end; three
        // runs give three starts.
        starts += drawn[i].x1 != drawn[i - 1].x2 || drawn[i].y1 != drawn[i - 1].y2;
    }
    QCOMPARE(starts, 3);
    QCOMPARE(drawn.front().x1, 0.0);
    const Line point{30, 30, 30, 30};
    QCOMPARE(drawn.back().x1, point.x1);
    QCOMPARE(drawn.back().x2, point.x2);
    // Nothing drawn joins the two runs.
    for (const Line& line : drawn) {
        // x = 5 lies in the gap, so no line may cross it.
        QVERIFY(!(line.x1 < 5 && line.x2 > 5));
    }
}

// Runs without an application object.
QTEST_APPLESS_MAIN(TestLineMerger)
#include "tst_linemerger.moc"
