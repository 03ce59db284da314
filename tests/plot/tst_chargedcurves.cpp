// The Z* text read piece by piece, plain values and charges bound to one orbital, and the
// curves and legend lines the radial plot makes of it.

#include "PlotTestSupport.h"
#include "core/Conversions.h"
#include "plot/ChargedCurves.h"
#include "plot/Display.h"

#include <QTest>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

using Kind = ChargePiece::Kind;

// A curve as the table writes it: "4s 2.2 w3", orbital, charge and pen width.
QString curveText(const PlotState& s, std::size_t k, Single Z, double pen) {
    return QStringLiteral("%1 %2 w%3")
        .arg(QString::fromStdString(s.name[k]), QString::fromStdString(singleToText(Z)))
        .arg(pen);
}

// Every curve is a chain of 501 lines at the default radius of 25.
constexpr std::size_t linesPerCurve = 501;

} // namespace

// Registers the enum as a Qt metatype so that addColumn<Kind> and QFETCH can carry it through the
// test data table.
Q_DECLARE_METATYPE(Kind)

class TestChargedCurves : public QObject {
    Q_OBJECT

private slots:
    void pieces_data();
    void pieces();
    void curvesOfTheField_data();
    void curvesOfTheField();
};

// Each row reads one piece of the Z* text. The orbital column is the index readChargePiece
// reports, with -1 meaning none. A bound piece needs a known orbital name with exact case, then
// "=" or ":", then a positive number within single range and nothing after it; anything else is
// unread. A piece without "=" or ":" is plain.
void TestChargedCurves::pieces_data() {
    QTest::addColumn<QString>("piece");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("orbital");
    QTest::addColumn<float>("Z");

    QTest::newRow("number") << "2.2" << Kind::plain << -1 << 2.2f;
    QTest::newRow("bound") << "4s=2.2" << Kind::bound << 3 << 2.2f;
    QTest::newRow("with a colon") << "4s:2.2" << Kind::bound << 3 << 2.2f;
    QTest::newRow("blanks around both halves") << "  3d =\t1 " << Kind::bound << 11 << 1.0f;
    QTest::newRow("the last orbital") << "6h=0.5" << Kind::bound << 20 << 0.5f;
    QTest::newRow("an exponent") << "2p=1e1" << Kind::bound << 6 << 10.0f;
    QTest::newRow("no such orbital") << "4x=2" << Kind::unread << -1 << 0.0f;
    QTest::newRow("written otherwise") << "4S=2" << Kind::unread << -1 << 0.0f;
    QTest::newRow("no orbital") << "=2" << Kind::unread << -1 << 0.0f;
    QTest::newRow("no charge") << "4s=" << Kind::unread << -1 << 0.0f;
    QTest::newRow("not a number") << "4s=abc" << Kind::unread << -1 << 0.0f;
    QTest::newRow("more after the number") << "4s=2.2x" << Kind::unread << -1 << 0.0f;
    QTest::newRow("two charges") << "4s=2=3" << Kind::unread << -1 << 0.0f;
    QTest::newRow("zero") << "4s=0" << Kind::unread << -1 << 0.0f;
    QTest::newRow("negative") << "4s=-1" << Kind::unread << -1 << 0.0f;
    // 1e39 lies beyond the largest single-precision value, so the charge cannot be held and the
    // piece is unread.
    QTest::newRow("beyond a single") << "4s=1e39" << Kind::unread << -1 << 0.0f;
    QTest::newRow("a word") << "abc" << Kind::unread << -1 << 0.0f;
    QTest::newRow("a lone point") << "." << Kind::unread << -1 << 0.0f;
    // Plain pieces keep their old reading: the number they begin with.
    QTest::newRow("empty") << "" << Kind::plain << -1 << 0.0f;
    QTest::newRow("blank") << "  " << Kind::plain << -1 << 0.0f;
    QTest::newRow("zero, plain") << "0" << Kind::plain << -1 << 0.0f;
    QTest::newRow("negative, plain") << "-1" << Kind::plain << -1 << 0.0f;
    QTest::newRow("number and word") << "2.5 bohr" << Kind::plain << -1 << 2.5f;
    // With no "=" or ":", "4s" is a plain piece and yields the number it begins with, 4.
    QTest::newRow("an orbital alone") << "4s" << Kind::plain << -1 << 4.0f;
}

void TestChargedCurves::pieces() {
    QFETCH(QString, piece);
    QFETCH(Kind, kind);
    QFETCH(int, orbital);
    QFETCH(float, Z);
    const ChargePiece read = readChargePiece(piece.toStdString());
    QCOMPARE(read.kind, kind);
    // The optional orbital must be present exactly when the row gives an index of zero or more.
    QCOMPARE(read.orbital.has_value(), orbital >= 0);
    if (orbital >= 0) {
        QCOMPARE(*read.orbital, static_cast<std::size_t>(orbital));
    }
    QCOMPARE(read.Z, Z);
}

// Each row gives the ticked orbitals, the Z* text, the planned curves as "orbital charge wPen",
// and the legend lines. The pen is the base width plus the piece's position in the text, so the
// first piece draws at w2. In the row with "4x=2,4s=,4s=abc,4s=0,2", the plain 2 is piece 4 and
// draws at w6, even though the four pieces before it are skipped.
void TestChargedCurves::curvesOfTheField_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("legend");

    const QStringList ks{"4s", "3d"};
    QTest::newRow("one plain charge: the legend names the orbitals")
        << ks << "1" << QStringList{"4s 1 w2", "3d 1 w2"} << QStringList{"4s", "3d"};
    QTest::newRow("plain charges apply to every orbital")
        << ks << "2.2,1" << QStringList{"4s 2.2 w2", "3d 2.2 w2", "4s 1 w3", "3d 1 w3"}
        << QStringList{"4s, Z* = 2.2", "4s, Z* = 1", "3d, Z* = 2.2", "3d, Z* = 1"};
    QTest::newRow("a charge for each orbital")
        << ks << "4s=2.2,3d=1" << QStringList{"4s 2.2 w2", "3d 1 w3"}
        << QStringList{"4s, Z* = 2.2", "3d, Z* = 1"};
    QTest::newRow("colons and blanks")
        << ks << " 4s : 2.2 , 3d= 1" << QStringList{"4s 2.2 w2", "3d 1 w3"}
        << QStringList{"4s, Z* = 2.2", "3d, Z* = 1"};
    QTest::newRow("plain for the orbitals without a charge of their own")
        << QStringList{"1s", "4s", "3d"} << "1.5,4s=2.2"
        << QStringList{"1s 1.5 w2", "3d 1.5 w2", "4s 2.2 w3"}
        << QStringList{"1s, Z* = 1.5", "4s, Z* = 2.2", "3d, Z* = 1.5"};
    QTest::newRow("two charges bound to one orbital")
        << ks << "4s=2.2,4s=3,1" << QStringList{"4s 2.2 w2", "4s 3 w3", "3d 1 w4"}
        << QStringList{"4s, Z* = 2.2", "4s, Z* = 3", "3d, Z* = 1"};
    QTest::newRow("one bound charge alone: the legend as before")
        << ks << "4s=2.2" << QStringList{"4s 2.2 w2"} << QStringList{"4s", "3d"};
    QTest::newRow("plain duplicates drawn, named once")
        << QStringList{"1s"} << "1,1,2" << QStringList{"1s 1 w2", "1s 1 w3", "1s 2 w4"}
        << QStringList{"1s, Z* = 1", "1s, Z* = 2"};
    QTest::newRow("bound duplicates drawn, one charge")
        << QStringList{"4s"} << "4s=2.2,4s=2.2" << QStringList{"4s 2.2 w2", "4s 2.2 w3"}
        << QStringList{"4s"};
    QTest::newRow("bad bindings skipped, still widening the pen")
        << QStringList{"4s"} << "4x=2,4s=,4s=abc,4s=0,2" << QStringList{"4s 2 w6"}
        << QStringList{"4s"};
    QTest::newRow("a binding to an orbital not ticked")
        << QStringList{"4s"} << "3d=1,2" << QStringList{"4s 2 w3"} << QStringList{"4s"};
    QTest::newRow("nothing ticked") << QStringList{} << "4s=2.2" << QStringList{} << QStringList{};

    // 10,000 characters: only the first 21 pieces are drawn, 11 plain and 10 bound.
    QString field;
    // Nine characters a repetition: 1,112 of them make 10,008 characters, cut to 10,000, which
    // leaves a partial last piece.
    while (field.size() < 10000) {
        field += QStringLiteral("2.2,4s=1,");
    }
    field.truncate(10000);
    QStringList curves;
    for (int j = 0; j < 21; ++j) {
        // The even pieces are plain 2.2, which reaches only 3d because 4s has a charge of its own.
        // The odd pieces bind 1 to 4s. Piece j draws at w(2 + j).
        curves
            << (j % 2 == 0 ? QStringLiteral("3d 2.2 w%1") : QStringLiteral("4s 1 w%1")).arg(2 + j);
    }
    QTest::newRow("10,000 characters")
        << ks << field << curves << QStringList{"4s, Z* = 1", "3d, Z* = 2.2"};
    QString bad = QStringLiteral("3d=1");
    // 4 characters plus 2,000 repetitions of 5 give 10,004, so the text is not cut. Every piece
    // after the first is unread, leaving a single curve.
    while (bad.size() < 10000) {
        bad += QStringLiteral(",4s=x");
    }
    QTest::newRow("10,000 characters, one good piece")
        << ks << bad << QStringList{"3d 1 w2"} << QStringList{"4s", "3d"};
}

void TestChargedCurves::curvesOfTheField() {
    QFETCH(QStringList, ticked);
    QFETCH(QString, field);
    QFETCH(QStringList, curves);
    QFETCH(QStringList, legend);

    PlotState s = windowState();
    std::vector<std::string> names;
    for (const QString& name : ticked) {
        names.push_back(name.toStdString());
    }
    // Orbital slots are filled from 1, since norbit is raised before it is used. They follow the
    // order of radialOrbitals rather than the ticked list, which is why 4s comes before 3d.
    s.radchoice = {};
    s.norbit = 0;
    for (const auto& orbital : radialOrbitals) {
        for (const auto& name : names) {
            if (orbital.name == name) {
                const auto k = static_cast<std::size_t>(++s.norbit);
                s.n[k] = orbital.n;
                s.L[k] = orbital.l;
                s.name[k] = name;
            }
        }
    }
    s.zstore = field.toStdString();
    s.z = charges(s.zstore);

    // The base pen scales with the pixel factor. The curve pens in the data assume this base is 2.
    const double base = static_cast<double>(s.linethickness) * static_cast<double>(s.pf);
    QStringList planned;
    for (const PlannedCurve& c : plannedCurves(s)) {
        // curveText receives the orbital's slot, the charge and this piece's pen, to match the
        // data's curve strings.
        planned << curveText(s, c.orbital, c.Z, base + static_cast<double>(c.piece));
    }
    QCOMPARE(planned, curves);

    // What display draws: each curve in its orbital's colour and its pen, in this order.
    RecordingGraphics g;
    display(s, g, "Radial Function");
    // Lines drawn in ink belong to the frame and axes. Only the coloured lines are counted as
    // curve segments.
    std::vector<RecordedCall> lines;
    for (const auto& call : g.calls(Op::DrawLine)) {
        if (call.color != ink) {
            lines.push_back(call);
        }
    }
    // A curve's 501 lines are consecutive, so the segments of curve c run from c × 501 to (c + 1)
    // × 501 − 1.
    QCOMPARE(lines.size(), linesPerCurve * static_cast<std::size_t>(curves.size()));
    const std::vector<PlannedCurve> plan = plannedCurves(s);
    for (std::size_t c = 0; c < plan.size(); ++c) {
        const RecordedCall& first = lines[c * linesPerCurve];
        const RecordedCall& last = lines[(c + 1) * linesPerCurve - 1];
        // Slot numbers index the palette modulo ten. The first and last segment of each curve must
        // share that colour and the piece's pen.
        QCOMPARE(first.color, s.kolor[plan[c].orbital % 10]);
        QCOMPARE(last.color, first.color);
        QCOMPARE(first.penSize, base + static_cast<double>(plan[c].piece));
        QCOMPARE(last.penSize, first.penSize);
    }
    QStringList drawnLegend;
    // The legend lines are the texts not drawn in ink, checked in the order they are written.
    for (const auto& call : g.calls(Op::DrawText)) {
        if (call.color != ink) {
            drawnLegend << QString::fromStdString(call.text);
        }
    }
    QCOMPARE(drawnLegend, legend);
}

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestChargedCurves)
#include "tst_chargedcurves.moc"
