/*
 * Tests of the plot state: a default-constructed PlotState is all zero and empty, setStartValues
 * fills in the start values, the colour table and the Greek symbols, and the fields PlotState
 * shares with PlotResults keep whatever they held across it. Each data-driven slot takes its rows
 * from the _data slot of the same name.
 */
#include "core/PlotState.h"

#include <QTest>

using namespace nodalux;

// QTEST_APPLESS_MAIN runs these slots with no application object.
class TestPlotState : public QObject {
    Q_OBJECT

private slots:
    void beforeStartEverythingIsEmpty();
    void startValues();
    void startLeavesTheDrawingsResultsAlone();
    void colourTable_data();
    void colourTable();
    void greekLettersAreOneCharacterEach_data();
    void greekLettersAreOneCharacterEach();
};

void TestPlotState::beforeStartEverythingIsEmpty() {
    const PlotState s;
    // Default construction sizes z to 21 empty strings and name to 22 entries.
    QCOMPARE(s.z.size(), std::size_t(21));
    for (const auto& entry : s.z) {
        QVERIFY(entry.empty());
    }
    // Compared to a value-initialised array, so all 21 ticks are 0.
    QCOMPARE(s.radchoice, (std::array<Integer, 21>{}));
    QCOMPARE(s.name.size(), std::size_t(22));
    QCOMPARE(s.maxx, 0.0f);
    QCOMPARE(s.pf, 0.0f);
    QVERIFY(!s.rfsquare && !s.afsquare && !s.plusminus);
    QVERIFY(s.zstore.empty() && s.CR.empty() && s.appname.empty());
    // One colour entry stands for the table: before setStartValues it is a default Color.
    QCOMPARE(s.kolor[2], Color{});
}

void TestPlotState::startLeavesTheDrawingsResultsAlone() {
    // The results are display's: setting the start values neither sets nor clears them.
    PlotState s;
    // Binding a PlotResults reference limits the writes below to the results fields.
    PlotResults& results = s;
    results.ibord = 3;
    results.w0 = 640;
    results.maxy = 0.5f;
    results.miny = -0.25f;
    results.res = 20;
    results.res2 = 20;
    results.aspect = 0.75f;
    results.node = 1.5f;
    setStartValues(s);
    QCOMPARE(s.ibord, Integer(3));
    QCOMPARE(s.w0, Integer(640));
    QCOMPARE(s.maxy, 0.5f);
    QCOMPARE(s.miny, -0.25f);
    QCOMPARE(s.res, Integer(20));
    QCOMPARE(s.res2, Integer(20));
    QCOMPARE(s.aspect, 0.75f);
    QCOMPARE(s.node, 1.5f);
    // Before the first plot they are all zero.
    const PlotState fresh;
    QCOMPARE(fresh.ibord, Integer(0));
    QCOMPARE(fresh.w0, Integer(0));
    QCOMPARE(fresh.maxy, 0.0f);
    QCOMPARE(fresh.res, Integer(0));
    QCOMPARE(fresh.node, 0.0f);
}

void TestPlotState::startValues() {
    PlotState s;
    setStartValues(s);
    // CR is a lone line feed.
    QCOMPARE(s.CR, std::string("\n"));
    QCOMPARE(s.appname, std::string("nodalux(linux)"));
    QCOMPARE(s.pf, 1.0f);
    QCOMPARE(s.ipf, Integer(4));
    // No curve can be drawn until the radial chooser puts "1" into z(0).
    QCOMPARE(s.z.size(), std::size_t(21));
    QCOMPARE(s.z[0], std::string("0"));
    for (std::size_t i = 1; i < s.z.size(); ++i) {
        QVERIFY(s.z[i].empty());
    }
    QCOMPARE(s.zstore, std::string("1"));
    QCOMPARE(s.maxx, 25.0f);
    QCOMPARE(s.norbit, Integer(0));
    QCOMPARE(s.ifont, Integer(0));
    QCOMPARE(s.istamp, Integer(1));
    QCOMPARE(s.angview, Integer(0));
    QCOMPARE(s.angorbital, Integer(0));
    QVERIFY(s.rfsquare);
    QVERIFY(s.afsquare);
    QVERIFY(!s.plusminus);
    QCOMPARE(s.linethickness, Integer(2));
    // Geometry belongs to screen(), version and site to the about text.
    QCOMPARE(s.canvaswidth, Integer(0));
    QCOMPARE(s.bord, Integer(0));
    QVERIFY(s.version.empty());
    // The invariant between the ticked boxes and their count.
    QCOMPARE(std::count(s.radchoice.begin(), s.radchoice.end(), 1), s.norbit);
}

void TestPlotState::colourTable_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    // Red, green and blue for kolor 0 to 10, in index order.
    const int table[11][3] = {{100, 100, 100}, {0, 0, 255},   {255, 0, 0},  {0, 175, 0},
                              {125, 0, 125},   {0, 125, 125}, {0, 255, 0},  {125, 125, 0},
                              {0, 0, 125},     {125, 0, 0},   {255, 255, 0}};
    for (int i = 0; i < 11; ++i) {
        // addRow names each row from its index, "kolor 0" to "kolor 10".
        QTest::addRow("kolor %d", i) << i << table[i][0] << table[i][1] << table[i][2];
    }
}

void TestPlotState::colourTable() {
    QFETCH(int, index);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    PlotState s;
    setStartValues(s);
    // Each row reads one colour after setStartValues.
    const Color c = s.kolor[std::size_t(index)];
    QCOMPARE(int(c.red), red);
    QCOMPARE(int(c.green), green);
    QCOMPARE(int(c.blue), blue);
    // Every entry leaves alpha at 0.
    QCOMPARE(int(c.alpha), 0);
}

void TestPlotState::greekLettersAreOneCharacterEach_data() {
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("expected");
    QTest::newRow("theta") << "theta" << QStringLiteral("\u03b8");
    QTest::newRow("Theta") << "theta_upper" << QStringLiteral("\u0398");
    QTest::newRow("phi") << "phi" << QStringLiteral("\u03c6");
    QTest::newRow("Phi") << "phi_upper" << QStringLiteral("\u03a6");
    QTest::newRow("Psi") << "psi_upper" << QStringLiteral("\u03a8");
}

void TestPlotState::greekLettersAreOneCharacterEach() {
    QFETCH(QString, which);
    QFETCH(QString, expected);
    PlotState s;
    setStartValues(s);
    // Maps row names to the five symbol fields so one slot checks each in turn.
    const std::map<QString, std::string> symbols{{"theta", s.symbol_theta},
                                                 {"theta_upper", s.symbol_theta_upper},
                                                 {"phi", s.symbol_phi},
                                                 {"phi_upper", s.symbol_phi_upper},
                                                 {"psi_upper", s.symbol_psi_upper}};
    // at() throws on an unknown row name rather than adding an empty entry.
    const std::string& symbol = symbols.at(which);
    // Decoding as UTF-8 must give the single expected code point.
    QCOMPARE(QString::fromStdString(symbol), expected);
    QCOMPARE(symbol.size(), std::size_t(2)); // one two-byte UTF-8 character
}

QTEST_APPLESS_MAIN(TestPlotState)
#include "tst_plotstate.moc"
