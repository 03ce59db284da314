// The captions of the angular plot and the orbital name lines with their raised digits,
// drawn on a recording surface. That surface measures every character as half the font
// size wide, so each run's place follows from the text before it.

#include "PlotTestSupport.h"
#include "plot/Captions.h"
#include "plot/Display.h"

#include <QTest>

#include <algorithm>
#include <limits>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

constexpr const char* angularPlot = "Angular Function";
const Color chosen = Color::RGB(0, 125, 125);

double widthOf(const std::string& text, double size = fontSize) {
    return 0.5 * size * static_cast<double>(codePoints(text));
}

// One piece of a name line: its text, where it starts, and whether it is raised.
struct Run {
    std::string text;
    double x;
    bool raised;
};

// The runs of one form column written the way the orbital table prints it: a superscript
// two or three is a raised run holding the ordinary digit, everything else baseline text.
// Each run starts after the measured width of all the text before it in the column.
std::vector<Run> runsOf(const QString& form, double start, double size) {
    std::vector<Run> runs;
    std::string before;
    QString pending;
    const auto flush = [&] {
        if (!pending.isEmpty()) {
            const std::string text = pending.toStdString();
            runs.push_back({text, start + widthOf(before, size), false});
            before += text;
            pending.clear();
        }
    };
    for (const QChar c : form) {
        if (c == QChar(0x00B2) || c == QChar(0x00B3)) {
            flush();
            const std::string digit = c == QChar(0x00B2) ? "2" : "3";
            runs.push_back({digit, start + widthOf(before, size), true});
            before += digit;
        } else {
            pending += c;
        }
    }
    flush();
    return runs;
}

// The DrawText calls from the first one on, checked against the expected runs.
void compareRuns(const std::vector<RecordedCall>& texts, const std::vector<Run>& runs,
                 double baseline, double size) {
    QCOMPARE(texts.size(), runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto& call = texts[i];
        QCOMPARE(call.text, runs[i].text);
        // Sums of multiples of half the font size: exact in binary for these sizes.
        QCOMPARE(call.args[0], runs[i].x);
        QCOMPARE(call.args[1], runs[i].raised ? baseline - 0.25 * size : baseline);
    }
}

const QString theta = QString(QChar(0x03B8));
const QString phi = QString(QChar(0x03C6));
const QString degree = QString(QChar(0x00B0));

} // namespace

class TestCaptions : public QObject {
    Q_OBJECT

private slots:
    void captionsOfTheFiveViews_data();
    void captionsOfTheFiveViews();
    void nameLineFollowsPixelFactor_data();
    void nameLineFollowsPixelFactor();
    void labelForAnIndexOutOfRange_data();
    void labelForAnIndexOutOfRange();
    void nameLines_data();
    void nameLines();
    void exampleRuns_data();
    void exampleRuns();
    void nameOutOfRangeDrawsNothing_data();
    void nameOutOfRangeDrawsNothing();
};

void TestCaptions::captionsOfTheFiveViews_data() {
    QTest::addColumn<qint64>("view");
    QTest::addColumn<bool>("squared");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QString>("right");

    const QString captions[5] = {QStringLiteral("z=0, ") + theta + QStringLiteral("=90") + degree,
                                 QStringLiteral("y=0, ") + phi + QStringLiteral("=0") + degree,
                                 QStringLiteral("x=0, ") + phi + QStringLiteral("=90") + degree,
                                 QStringLiteral("z>0, ") + theta + QStringLiteral("=45") + degree,
                                 QStringLiteral("x=y, ") + phi + QStringLiteral("=45") + degree};
    const char* tops[5] = {"y", "z", "z", "y", "z"};
    const char* rights[5] = {"x", "x", "y", "x", "xy"};
    for (qint64 view = 0; view < 5; ++view) {
        for (const bool squared : {false, true}) {
            QTest::addRow("view %lld%s", view, squared ? " squared" : "")
                << view << squared << captions[view] << QString::fromLatin1(tops[view])
                << QString::fromLatin1(rights[view]);
        }
    }
}

void TestCaptions::captionsOfTheFiveViews() {
    QFETCH(qint64, view);
    QFETCH(bool, squared);
    QFETCH(QString, caption);
    QFETCH(QString, top);
    QFETCH(QString, right);

    PlotState s = windowState();
    s.angview = view;
    s.afsquare = squared;
    s.angorbital = 4;
    RecordingGraphics g;
    // The caption has no colour of its own: it takes whatever the surface has.
    g.SetDrawingColor(chosen);
    display(s, g, angularPlot);

    const auto check = [&](const std::string& text, double x, double y) {
        const auto found = textsOf(g, text);
        QVERIFY2(found.size() == 1, text.c_str());
        QCOMPARE(found[0].args[0], x);
        QCOMPARE(found[0].args[1], y);
        QCOMPARE(found[0].fontSize, 15.0f);
        QCOMPARE(found[0].color, chosen);
    };
    // Top left, one blank in from the surface's edge (xw(0) - 2 bord = 0).
    check(" " + caption.toStdString(), 0, fontSize);
    // Centred over the frame.
    check(top.toStdString(), centreX - widthOf(top.toStdString()) / 2, fontSize);
    // Ending a blank short of xw(1) + bord = 800, level with the frame's middle.
    check(right.toStdString(), 800 - widthOf(right.toStdString() + " "), centreY + fontSize / 2);
    const auto words = textsOf(g, "function squared");
    if (squared) {
        check("function squared", 800 - widthOf("function squared "), fontSize);
    } else {
        QVERIFY(words.empty());
    }
    // The name line along the bottom: one blank in, half a line above yh(1) + 2 bord,
    // both truncated (7.5 to 7, 592.5 to 592); the forms 25 and 225 to the right.
    check("d", 7, 592);
    check("(2z", 32, 592);
    check("3cos", 232, 592);

    // The caption is written first and the polar diagram drawn after it.
    const auto& calls = g.calls();
    const auto firstLine = std::find_if(calls.begin(), calls.end(),
                                        [](const RecordedCall& c) { return c.op == Op::DrawLine; });
    QVERIFY(firstLine != calls.end());
    QVERIFY(std::none_of(firstLine, calls.end(), [](const RecordedCall& c) {
        return c.op == Op::DrawText && c.text != "Nodal plane!";
    }));
}

void TestCaptions::nameLineFollowsPixelFactor_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<float>("pf");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("cartesian");
    QTest::addColumn<double>("polar");

    QTest::newRow("screen") << qint64(800) << qint64(600) << 1.0f << 7.0 << 592.0 << 32.0 << 232.0;
    // 25 x 1.5 and 225 x 1.5 truncated to 37 and 337.
    QTest::newRow("pf 1.5") << qint64(800) << qint64(600) << 1.5f << 7.0 << 592.0 << 44.0 << 344.0;
    // A printed page: bord 240, text 120; x = 480 - 480 + 60, y = 4320 + 480 - 60.
    QTest::newRow("page, pf 8") << qint64(6400) << qint64(4800) << 8.0f << 60.0 << 4740.0 << 260.0
                                << 1860.0;
}

void TestCaptions::nameLineFollowsPixelFactor() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(float, pf);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, cartesian);
    QFETCH(double, polar);

    PlotState s = windowState(width, height);
    s.pf = pf;
    s.angorbital = 1;
    s.afsquare = true;
    RecordingGraphics g;
    g.SetFontSize(9);
    g.SetDrawingColor(chosen);
    g.clear();
    label(s, g, "caption", "top", "right");

    // label sets the caption size first and leaves it; it sets no colour.
    const auto& calls = g.calls();
    QCOMPARE(calls.front().op, Op::SetFontSize);
    QCOMPARE(calls.front().args[0], static_cast<double>(s.textfontsize));
    QCOMPARE(g.calls(Op::SetFontSize).size(), std::size_t(1));
    QVERIFY(g.calls(Op::SetDrawingColor).empty());
    QCOMPARE(g.FontSize(), static_cast<float>(s.textfontsize));
    for (const auto& text : g.calls(Op::DrawText)) {
        QCOMPARE(text.color, chosen);
    }

    const std::vector<std::pair<std::string, double>> columns{
        {"p", x}, {"z/r", cartesian}, {("cos(" + theta + ")").toStdString(), polar}};
    for (const auto& [text, left] : columns) {
        const auto found = textsOf(g, text);
        QVERIFY2(found.size() == 1, text.c_str());
        QCOMPARE(found[0].args[0], left);
        QCOMPARE(found[0].args[1], y);
    }
}

void TestCaptions::labelForAnIndexOutOfRange_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<bool>("squared");
    QTest::newRow("16") << qint64(16) << false;
    QTest::newRow("16 squared") << qint64(16) << true;
    QTest::newRow("-1 squared") << qint64(-1) << true;
}

void TestCaptions::labelForAnIndexOutOfRange() {
    QFETCH(qint64, index);
    QFETCH(bool, squared);

    PlotState s = windowState();
    s.angorbital = index;
    s.afsquare = squared;
    RecordingGraphics g;
    label(s, g, "caption", "top", "right");

    // The caption, the axis names and, squared, the words: no name line.
    std::vector<std::string> texts;
    for (const auto& call : g.calls(Op::DrawText)) {
        texts.push_back(call.text);
    }
    std::vector<std::string> expected{" caption", "top", "right"};
    if (squared) {
        expected.push_back("function squared");
    }
    QCOMPARE(texts, expected);
}

void TestCaptions::nameLines_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<float>("size");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("cartesian");
    QTest::addColumn<QString>("polar");

    // The table of name lines as it is printed, superscripts and all.
    const QString t = theta;
    const QString f = phi;
    const QString table[16][3] = {
        {"s", "constant", "constant"},
        {"p", "z/r", "cos(" + t + ")"},
        {"p", "x/r", "sin(" + t + ") cos(" + f + ")"},
        {"p", "y/r", "sin(" + t + ") sin(" + f + ")"},
        {"d", "(2z²-x²-y²)/r²", "3cos²(" + t + ")-1"},
        {"d", "xz/r²", "sin(" + t + ") cos(" + t + ") cos(" + f + ")"},
        {"d", "yz/r²", "sin(" + t + ") cos(" + t + ") sin(" + f + ")"},
        {"d", "(x²-y²)/r²", "sin²(" + t + ") cos(2" + f + ")"},
        {"d", "xy/r²", "sin²(" + t + ") sin(2" + f + ")"},
        {"f", "z(2z²-3x²-3y²)/r³", "5cos³(" + t + ")-3cos(" + t + ")"},
        {"f", "x(4z²-x²-y²)/r³", "sin(" + t + ") [5cos²(" + t + ")-1] cos(" + f + ")"},
        {"f", "y(4z²-x²-y²)/r³", "sin(" + t + ") [5cos²(" + t + ")-1] sin(" + f + ")"},
        {"f", "xyz/r³", "sin²(" + t + ") cos(" + t + ") sin(2" + f + ")"},
        {"f", "z(x²-y²)/r³", "sin²(" + t + ") cos(" + t + ") cos(2" + f + ")"},
        {"f", "x(x²-3y²)/r³", "sin³(" + t + ") [cos³(" + f + ")-3sin²(" + f + ") cos(" + f + ")]"},
        {"f", "y(3x²-y²)/r³", "sin³(" + t + ") [sin³(" + f + ")-3sin(" + f + ") cos²(" + f + ")]"},
    };
    for (qint64 i = 0; i < 16; ++i) {
        for (const float size : {15.0f, 12.0f}) {
            QTest::addRow("%lld size %g", i, double(size))
                << i << size << table[i][0] << table[i][1] << table[i][2];
        }
    }
}

void TestCaptions::nameLines() {
    QFETCH(qint64, index);
    QFETCH(float, size);
    QFETCH(QString, letter);
    QFETCH(QString, cartesian);
    QFETCH(QString, polar);

    // As the angular chooser writes its 16 names beside its radio buttons.
    const qint64 x = 42;
    const qint64 y = 50 + 20 * index;
    RecordingGraphics g;
    g.SetFontSize(size);
    g.SetDrawingColor(chosen);
    g.clear();
    orbitalnames(g, index, x, y, 25, 150);

    // Only text, in the surface's own font and colour.
    const auto texts = g.calls(Op::DrawText);
    QCOMPARE(texts.size(), g.calls().size());
    for (const auto& text : texts) {
        QCOMPARE(text.color, chosen);
        QCOMPARE(text.fontSize, size);
    }

    std::vector<Run> runs{{letter.toStdString(), double(x), false}};
    for (const auto& run : runsOf(cartesian, double(x + 25), size)) {
        runs.push_back(run);
    }
    for (const auto& run : runsOf(polar, double(x + 150), size)) {
        runs.push_back(run);
    }
    compareRuns(texts, runs, double(y), size);
}

void TestCaptions::exampleRuns_data() {
    QTest::addColumn<qint64>("index");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<bool>>("raised");

    // Worked out by hand for the chooser's placement at size 15 (7.5 pixels a character):
    // the letter at 42, the Cartesian form from 67, the polar form from 192.
    QTest::newRow("d z2") << qint64(4)
                          << QStringList{"d", "(2z", "2", "-x",   "2", "-y",
                                         "2", ")/r", "2", "3cos", "2", "(" + theta + ")-1"}
                          << QList<double>{42,    67,  89.5,  97,  112, 119.5,
                                           134.5, 142, 164.5, 192, 222, 229.5}
                          << QList<bool>{false, false, true, false, true, false,
                                         true,  false, true, false, true, false};
    QTest::newRow("f x(x2-3y2)") << qint64(14)
                                 << QStringList{"f", "x(x",
                                                "2", "-3y",
                                                "2", ")/r",
                                                "3", "sin",
                                                "3", "(" + theta + ") [cos",
                                                "3", "(" + phi + ")-3sin",
                                                "2", "(" + phi + ") cos(" + phi + ")]"}
                                 << QList<double>{42,  67,    89.5, 97,  119.5, 127,   149.5,
                                                  192, 214.5, 222,  282, 289.5, 349.5, 357}
                                 << QList<bool>{false, false, true,  false, true,  false, true,
                                                false, true,  false, true,  false, true,  false};
}

void TestCaptions::exampleRuns() {
    QFETCH(qint64, index);
    QFETCH(QStringList, texts);
    QFETCH(QList<double>, xs);
    QFETCH(QList<bool>, raised);

    const double y = 50 + 20 * static_cast<double>(index);
    RecordingGraphics g;
    g.SetFontSize(15);
    g.clear();
    orbitalnames(g, index, 42, 50 + 20 * index, 25, 150);

    std::vector<Run> runs;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        runs.push_back({texts[i].toStdString(), xs[i], raised[i]});
    }
    compareRuns(g.calls(Op::DrawText), runs, y, 15);
}

void TestCaptions::nameOutOfRangeDrawsNothing_data() {
    QTest::addColumn<qint64>("index");
    QTest::newRow("16") << qint64(16);
    QTest::newRow("-1") << qint64(-1);
    QTest::newRow("1000") << qint64(1000);
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min();
    QTest::newRow("largest") << std::numeric_limits<qint64>::max();
}

void TestCaptions::nameOutOfRangeDrawsNothing() {
    QFETCH(qint64, index);
    RecordingGraphics g;
    orbitalnames(g, index, 42, 50, 25, 150);
    QVERIFY(g.calls().empty());
}

QTEST_APPLESS_MAIN(TestCaptions)
#include "tst_captions.moc"
