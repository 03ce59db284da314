// Lines cut into the dashes of a pattern: where each dash lies, that the pattern runs on
// along joined lines and starts afresh elsewhere, dots, and patterns that draw solid.
#include "core/Dasher.h"

#include <QTest>

#include <cmath>

using namespace nodalux;

using Lines = std::vector<LineSegment>;
// Registering the types lets them be columns of QTest data tables.
Q_DECLARE_METATYPE(Lines)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// Pieces are compared to a thousandth of a pixel: the cutting interpolates along the line.
bool same(const LineSegment& a, const LineSegment& b) {
    constexpr double tolerance = 1e-3;
    return std::abs(a.x1 - b.x1) < tolerance && std::abs(a.y1 - b.y1) < tolerance &&
           std::abs(a.x2 - b.x2) < tolerance && std::abs(a.y2 - b.y2) < tolerance;
}

// Writes the pieces as "x1,y1-x2,y2 " so a failed check shows what was cut.
QByteArray text(const Lines& lines) {
    QByteArray out;
    for (const LineSegment& l : lines) {
        out += QByteArray::number(l.x1) + "," + QByteArray::number(l.y1) + "-" +
               QByteArray::number(l.x2) + "," + QByteArray::number(l.y2) + " ";
    }
    return out;
}

// A dot: a dash of a hundredth of a pixel at x, on a line running right at height 0.
LineSegment dot(double x) {
    return {x, 0, x + 0.01, 0};
}

} // namespace

class TestDasher : public QObject {
    Q_OBJECT

private slots:
    void cutsLinesIntoDashes_data();
    void cutsLinesIntoDashes();
    void restartsOnRequest();
};

void TestDasher::cutsLinesIntoDashes_data() {
    QTest::addColumn<std::vector<double>>("pattern");
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<Lines>("pieces");
    QTest::newRow("solid") << std::vector<double>{} << Lines{{0, 0, 10, 0}} << Lines{{0, 0, 10, 0}};
    // Dash 4, gap 2, repeating from the line's start: 0 to 4 drawn, 4 to 6 skipped, 6 to 10 drawn,
    // the next gap starting at the end.
    QTest::newRow("dash and gap") << std::vector<double>{4, 2} << Lines{{0, 0, 10, 0}}
                                  << Lines{{0, 0, 4, 0}, {6, 0, 10, 0}};
    // Distance runs along the line: this one is 10 long, so the dash of 5 ends half way, at (3,
    // 4), and the gap takes the rest.
    QTest::newRow("along a slope")
        << std::vector<double>{5, 5} << Lines{{0, 0, 6, 8}} << Lines{{0, 0, 3, 4}};
    QTest::newRow("runs on along joined lines")
        << std::vector<double>{4, 2} << Lines{{0, 0, 3, 0}, {3, 0, 10, 0}}
        << Lines{{0, 0, 3, 0}, {3, 0, 4, 0}, {6, 0, 10, 0}};
    // The line ends at 3 where the next starts, so the dash of 4 goes on 1 more, up to (3, 1);
    // after the gap of 2 the next dash runs from (3, 3).
    QTest::newRow("runs on round a corner")
        << std::vector<double>{4, 2} << Lines{{0, 0, 3, 0}, {3, 0, 3, 5}}
        << Lines{{0, 0, 3, 0}, {3, 0, 3, 1}, {3, 3, 3, 5}};
    // The second line starts at 5, not 3, so the pattern begins again there: dash 5 to 9, gap 9 to
    // 11, dash 11 to 12.
    QTest::newRow("starts afresh where a line does not join")
        << std::vector<double>{4, 2} << Lines{{0, 0, 3, 0}, {5, 0, 12, 0}}
        << Lines{{0, 0, 3, 0}, {5, 0, 9, 0}, {11, 0, 12, 0}};
    // A zero-length dash is drawn as a dot at each period start, 0, 2 and 4; the next, at 6, is
    // past the end.
    QTest::newRow("dots") << std::vector<double>{0, 2} << Lines{{0, 0, 5, 0}}
                          << Lines{dot(0), dot(2), dot(4)};
    QTest::newRow("a dot on the joint is drawn once")
        << std::vector<double>{0, 2} << Lines{{0, 0, 2, 0}, {2, 0, 3, 0}} << Lines{dot(0), dot(2)};
    // Dash 0 to 3, gap to 5, dot at 5, gap to 7, dash 7 to 10.
    QTest::newRow("dash, dot") << std::vector<double>{3, 2, 0, 2} << Lines{{0, 0, 10, 0}}
                               << Lines{{0, 0, 3, 0}, dot(5), {7, 0, 10, 0}};
    // A one-length pattern is read twice over, as {3, 3}: dashes 0 to 3 and 6 to 9, each followed
    // by a gap.
    QTest::newRow("odd pattern goes round twice")
        << std::vector<double>{3} << Lines{{0, 0, 12, 0}} << Lines{{0, 0, 3, 0}, {6, 0, 9, 0}};
    QTest::newRow("negative length: solid")
        << std::vector<double>{-1, 2} << Lines{{0, 0, 10, 0}} << Lines{{0, 0, 10, 0}};
    QTest::newRow("no length at all: solid")
        << std::vector<double>{0, 0} << Lines{{0, 0, 10, 0}} << Lines{{0, 0, 10, 0}};
    QTest::newRow("not a number: solid")
        << std::vector<double>{NAN, 2} << Lines{{0, 0, 10, 0}} << Lines{{0, 0, 10, 0}};
    QTest::newRow("a line without end draws nothing")
        << std::vector<double>{4, 2} << Lines{{0, 0, INFINITY, 0}} << Lines{};
}

void TestDasher::cutsLinesIntoDashes() {
    QFETCH(std::vector<double>, pattern);
    QFETCH(Lines, lines);
    QFETCH(Lines, pieces);
    // One dasher serves all lines, so where the pattern stands carries from one line to the next.
    Dasher dasher(pattern);
    Lines out;
    for (const LineSegment& line : lines) {
        dasher.cut(line, out);
    }
    QVERIFY2(out.size() == pieces.size() &&
                 std::equal(out.begin(), out.end(), pieces.begin(), same),
             text(out).constData());
}

void TestDasher::restartsOnRequest() {
    // The lines join at 3, yet after restart() the second begins a fresh dash, 3 to 7, instead of
    // finishing the first one's dash at 4.
    Dasher dasher({4, 2});
    Lines out;
    dasher.cut({0, 0, 3, 0}, out);
    dasher.restart();
    dasher.cut({3, 0, 10, 0}, out);
    const Lines expected{{0, 0, 3, 0}, {3, 0, 7, 0}, {9, 0, 10, 0}};
    QVERIFY2(out.size() == expected.size() &&
                 std::equal(out.begin(), out.end(), expected.begin(), same),
             text(out).constData());
}

QTEST_APPLESS_MAIN(TestDasher)
#include "tst_dasher.moc"
