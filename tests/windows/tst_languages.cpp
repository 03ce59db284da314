// The windows in every language the program ships: each window's texts fit their
// controls, no text shown escapes translation, each menu's keys stay distinct.
#include "FitFaults.h"
#include "OpenWindow.h"
#include "program/Translations.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTranslator>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

const char* const languages[] = {"de", "fr", "es", "pt_BR", "zh_CN"};
const char* const windows[] = {"intro",  "radial", "angular",       "preferences",
                               "slater", "update", "probabilities", "orbital"};

// Every text marked: a text shown without the marks never went through a translation.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char*, const char* source, const char*, int) const override {
        return QStringLiteral("\u00AB") + QString::fromUtf8(source) + QStringLiteral("\u00BB");
    }
    bool isEmpty() const override { return false; }
};

// A text of words, as opposed to an orbital name, a number, a symbol or a computed value.
bool wordy(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    // Formulas: the coordinates and the functions of the orbitals' names.
    static const QRegularExpression formula(QStringLiteral("\\b(xyz|xy|xz|yz|sin|cos)\\b"));
    return word.match(QString(text).remove(formula)).hasMatch();
}

// Two charges and the 2s ticked, so that the windows show their longer texts.
void chooseTwoCharges(App& app) {
    retype(control<QLineEdit>(app.radchoice(), "TextField3"), QStringLiteral("1,2"));
    QTest::mouseClick(control<QCheckBox>(app.radchoice(), "CheckBox1", 1), Qt::LeftButton);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void textsFitEveryWindow_data();
    void textsFitEveryWindow();
    void noShownTextEscapesTranslation_data();
    void noShownTextEscapesTranslation();
    void menuKeysAreDistinct_data();
    void menuKeysAreDistinct();

private:
    QFont m_defaultFont = QApplication::font();
    void paintedTextFits(const QString& window, QWidget* shown);
    OpenWindow m_windows{chooseTwoCharges};
};

void TestLanguages::cleanup() {
    m_windows.close();
    QApplication::setFont(m_defaultFont);
    useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestLanguages::textsFitEveryWindow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<double>("factor");
    for (const char* language : languages) {
        for (const char* window : windows) {
            // At the desktop's font and at the classroom's large one.
            for (const double factor : {1.0, 1.5}) {
                QTest::addRow("%s, %s, x%.1f", language, window, factor)
                    << language << window << factor;
            }
        }
    }
}

void TestLanguages::textsFitEveryWindow() {
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(double, factor);
    QFont font = m_defaultFont;
    font.setPointSizeF(font.pointSizeF() * factor);
    QApplication::setFont(font);
    QVERIFY(useLanguage(QLocale(language)));
    QWidget* shown = m_windows.open(window);
    QVERIFY(shown && shown->isVisible());
    const QStringList found = faults(*shown, QApplication::font());
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    paintedTextFits(window, shown);
    // The menu bar holds its menus in one row over the plot.
    QMenuBar* bar = m_windows.app().window1().menuBar();
    QVERIFY(bar->sizeHint().width() <= m_windows.app().window1().width());
}

// The text the choosers paint keeps to the room the stretched window gives it.
void TestLanguages::paintedTextFits(const QString& window, QWidget* shown) {
    const QFontMetricsF metrics(shown->font());
    const auto width = [&metrics](const char* context, const char* text) {
        return metrics.horizontalAdvance(
            QCoreApplication::translate(context, text).remove(QLatin1Char('^')));
    };
    // Places are whole pixels: a text may reach up to a pixel further than the stretch says.
    constexpr double pixel = 1.0;
    if (window == "radial") {
        const char* chooser = "nodalux::WindowRadchoice";
        const double across = control<QPushButton>(shown, "PushButton1")->x() / 230.0;
        const double buttons = control<QPushButton>(shown, "PushButton2")->x() + pixel;
        QVERIFY(45 * across + width(chooser, "Show radial distribution function, R^2 r^2, not R") <=
                shown->width());
        QVERIFY(20 * across + width(chooser, "Distances measured in units of") <= buttons);
        QVERIFY(20 * across + width(chooser, "Bohr radii, a") +
                    metrics.horizontalAdvance("o = 5.2917721090 pm") <=
                buttons);
    }
    if (window == "angular") {
        const char* chooser = "nodalux::WindowAngchoice";
        const double across = control<QPushButton>(shown, "PushButton1")->x() / 305.0;
        for (const char* plane : {"xy plane", "xz plane", "yz plane", "fixed z above xy plane",
                                  "plane bisecting x and y"}) {
            QVERIFY2(42 * across + width(chooser, plane) < 194 * across, plane);
        }
        QVERIFY(67 * across + width("PlotCaptions", "constant") < 192 * across);
    }
}

void TestLanguages::noShownTextEscapesTranslation_data() {
    QTest::addColumn<QString>("window");
    for (const char* window : windows) {
        QTest::newRow(window) << window;
    }
}

void TestLanguages::noShownTextEscapesTranslation() {
    QFETCH(QString, window);
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    QWidget* shown = m_windows.open(window);
    QStringList texts{shown->windowTitle()};
    for (const QWidget* w : shown->findChildren<QWidget*>()) {
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            texts << button->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
            texts << box->title();
        } else if (const auto* field = qobject_cast<const QLineEdit*>(w)) {
            texts << field->placeholderText();
        } else if (const auto* table = qobject_cast<const QTableWidget*>(w)) {
            for (int c = 0; c < table->columnCount(); ++c) {
                texts << table->horizontalHeaderItem(c)->text();
            }
        }
        texts << w->toolTip();
    }
    for (const QAction* action : m_windows.app().window1().menuBar()->findChildren<QAction*>()) {
        texts << action->text();
    }
    texts << QString::fromStdString(m_windows.app().state().captions.radialDistribution);
    QCoreApplication::removeTranslator(&marking);
    // The Slater window's results are computed: a configuration "[Ar] 4s¹" holds a symbol,
    // and the element list its English names, which the search is typed in.
    static const QRegularExpression computed(
        QStringLiteral("^(\\[[A-Z][a-z]?\\] )?[0-9spdfgh¹²³⁴⁵⁶⁷⁸⁹⁰ ,()=+.*\\-–Z]*$"));
    QStringList escaped;
    for (const QString& text : texts) {
        // The program's name is the same in every language.
        if (wordy(text) && !text.contains(QStringLiteral("\u00AB")) &&
            !computed.match(text).hasMatch() && text != QLatin1String("Nodalux")) {
            escaped << text;
        }
    }
    QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(" | ")));
}

void TestLanguages::menuKeysAreDistinct_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    for (const char* language : languages) {
        QTest::newRow(language) << language;
    }
}

void TestLanguages::menuKeysAreDistinct() {
    QFETCH(QString, language);
    useLanguage(QLocale(language));
    App app;
    QList<QWidget*> menus{app.window1().menuBar()};
    for (QMenu* menu : app.window1().menuBar()->findChildren<QMenu*>()) {
        menus << menu;
    }
    for (QWidget* menu : menus) {
        QStringList keys;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || action->objectName() == "LessonPosition" ||
                action->text().isEmpty()) {
                continue;
            }
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            QVERIFY2(!key.isEmpty(), qPrintable(action->text() + " has no key"));
            QVERIFY2(!keys.contains(key.toString()),
                     qPrintable(action->text() + " shares " + key.toString()));
            keys << key.toString();
        }
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
