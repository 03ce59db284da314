// The language the program takes from the desktop, and the plot's words in it.
#include "RecordingGraphics.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "program/App.h"
#include "program/Render.h"
#include "program/Translations.h"
#include "windows/RadialSelection.h"
#include "windows/Window1.h"

#include <QRegularExpression>
#include <QTest>

using namespace nodalux;
using nodalux::testing::RecordedCall;
using nodalux::testing::RecordingGraphics;

namespace {

// The DrawText calls that wrote exactly this text.
std::vector<RecordedCall> textsIn(const RecordingGraphics& g, const std::string& text) {
    // Collects every matching call rather than stopping at the first, so a caller can test for
    // absence (empty) as well as presence. The match is exact, so a longer text that merely
    // contains these words is not counted.
    std::vector<RecordedCall> found;
    for (const RecordedCall& call : g.calls(RecordedCall::Op::DrawText)) {
        if (call.text == text) {
            found.push_back(call);
        }
    }
    return found;
}

} // namespace

// Each test switches the program's language through useLanguage, and some also change the default
// QLocale. cleanup puts both back so the next test starts from English captions and C-locale
// numbers.
class TestPlotWords : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void languageFollowsTheLocale_data();
    void languageFollowsTheLocale();
    void germanPlotCaptions();
    void renderFollowsTheLanguage();
};

void TestPlotWords::cleanup() {
    QLocale::setDefault(QLocale::c());
    // useLanguage reports false for US English because no translation is used, so its result is
    // ignored here.
    useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The columns are the locale name, whether useLanguage should report a translation, and the exact
// radial caption expected. de_AT and fr_CA take their language's translation, while pt_PT and
// zh_TW fall back to English, so the match depends on more than the language code.
void TestPlotWords::languageFollowsTheLocale_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QString>("radial");
    QTest::newRow("German") << "de_DE" << true << "Radialfunktion";
    QTest::newRow("Austrian German") << "de_AT" << true << "Radialfunktion";
    QTest::newRow("Canadian French") << "fr_CA" << true << "Fonction radiale";
    QTest::newRow("Spanish") << "es_MX" << true << "Función radial";
    QTest::newRow("Brazilian Portuguese") << "pt_BR" << true << "Função radial";
    QTest::newRow("Simplified Chinese") << "zh_CN" << true << "径向函数";
    // No translation fits these: the English texts, exactly.
    QTest::newRow("European Portuguese") << "pt_PT" << false << "Radial function";
    QTest::newRow("Traditional Chinese") << "zh_TW" << false << "Radial function";
    QTest::newRow("English") << "en_GB" << false << "Radial function";
    QTest::newRow("Italian") << "it_IT" << false << "Radial function";
}

void TestPlotWords::languageFollowsTheLocale() {
    QFETCH(QString, locale);
    QFETCH(bool, translated);
    QFETCH(QString, radial);
    // The return value is checked first, and the captions are read after it, so they reflect the
    // language just set.
    QCOMPARE(useLanguage(QLocale(locale)), translated);
    const PlotCaptions words = translatedCaptions();
    QCOMPARE(QString::fromStdString(words.radialFunction), radial);
    // A default-constructed PlotCaptions holds the English texts, so an untranslated locale must
    // match it caption by caption. Translated locales have only their radial caption checked.
    if (!translated) {
        const PlotCaptions english;
        QCOMPARE(words.radialDistribution, english.radialDistribution);
        QCOMPARE(words.functionSquared, english.functionSquared);
        QCOMPARE(words.readoutProbability, english.readoutProbability);
    }
}

void TestPlotWords::germanPlotCaptions() {
    QVERIFY(useLanguage(QLocale(QLocale::German, QLocale::Germany)));
    // As on a German desktop, where numbers written by the locale take a decimal comma.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    App app;
    PlotState& s = app.state();
    setStartValues(s);
    screen(s, 800, 600);
    // After setStartValues with nothing ticked, the radial plot is empty and must carry the German
    // hint asking for an orbital.
    RecordingGraphics empty;
    paintPlotWindow(s, empty, radialTitle);
    QVERIFY(!textsIn(empty, "Bitte im Fenster der Radialfunktion mindestens ein Orbital auswählen.")
                 .empty());

    // Ticks radchoice entry 1 with the squared radial function and landmarks. Both
    // takeCharges("1") and processRadial with radius "25" must succeed before the paint, or there
    // is no curve to caption.
    s.radchoice[1] = 1;
    s.rfsquare = true;
    s.landmarks = true;
    QVERIFY(takeCharges(s, "1"));
    QVERIFY(processRadial(s, "1", "25"));
    RecordingGraphics radial;
    paintPlotWindow(s, radial, radialTitle);
    // The title goes out as exactly one DrawObject whose shape value holds the caption. The
    // English caption must not appear in any DrawText.
    const auto titles = radial.calls(RecordedCall::Op::DrawObject);
    QCOMPARE(titles.size(), std::size_t(1));
    QCOMPARE(titles.front().shape.Value, std::string("Wahrscheinlichkeit pro radialem Abstand"));
    QVERIFY(textsIn(radial, "Probability per radial distance").empty());
    // The numbers keep their decimal point: a German desktop writes no "0,1" on the axes.
    int decimals = 0;
    // Every text is checked for a digit, comma, digit pattern. decimals counts texts that are a
    // whole number with a point, such as "0.5". It must end above zero, so the comma check cannot
    // pass merely because no numbers were drawn.
    for (const RecordedCall& call : radial.calls(RecordedCall::Op::DrawText)) {
        QVERIFY2(!QString::fromStdString(call.text).contains(QRegularExpression("\\d,\\d")),
                 call.text.c_str());
        decimals += QString::fromStdString(call.text).contains(QRegularExpression("^\\d+\\.\\d+$"));
    }
    QVERIFY(decimals > 0);

    // The same state is drawn as the squared angular function for angorbital 0. Its captions
    // "Funktion quadriert" and "konstant" must replace the English "function squared".
    s.afsquare = true;
    s.angorbital = 0;
    RecordingGraphics angular;
    paintPlotWindow(s, angular, angularTitle);
    QVERIFY(!textsIn(angular, "Funktion quadriert").empty());
    QVERIFY(!textsIn(angular, "konstant").empty());
    QVERIFY(textsIn(angular, "function squared").empty());
}

void TestPlotWords::renderFollowsTheLanguage() {
    // nodalux render draws a German worksheet's figures with German words.
    QVERIFY(useLanguage(QLocale(QLocale::German, QLocale::Germany)));
    // renderState picks its captions from the language current at the time of the call. The two
    // calls differ only in the useLanguage between them.
    const PlotState german = renderState(ViewSettings{}, 800, 600, false);
    QCOMPARE(german.captions.radialDistribution,
             std::string("Wahrscheinlichkeit pro radialem Abstand"));
    QVERIFY(!useLanguage(QLocale(QLocale::English, QLocale::UnitedStates)));
    const PlotState english = renderState(ViewSettings{}, 800, 600, false);
    QCOMPARE(english.captions.radialDistribution, PlotCaptions{}.radialDistribution);
}

QTEST_MAIN(TestPlotWords)
#include "tst_plotwords.moc"
