// The windows in every language the program ships: each window's texts fit their
// controls, no text shown escapes translation, each menu's keys stay distinct.
#include "FitFaults.h"
#include "WindowTestSupport.h"
#include "platform/Desktop.h"
#include "platform/Internet.h"
#include "program/App.h"
#include "program/Translations.h"
#include "update/WindowDownload.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowProbabilities.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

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

// The orbital chooser is made here by itself: through the program it would also show the
// orbital's 3-D view, which needs OpenGL that the headless tests do not have.
class QuietActions : public ChooserActions {
public:
    void refreshPlot() override {}
    void switchPlot(PlotKind) override {}
    void printer() override {}
    void saveplot() override {}
};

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
    QWidget* open(const QString& window);
    void paintedTextFits(const QString& window, QWidget* shown);
    std::unique_ptr<App> m_app;
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<Internet> m_internet;
    QPointer<WindowDownload> m_download;
    QuietActions m_quiet;
};

void TestLanguages::cleanup() {
    delete m_download;
    m_app.reset();
    settle();
    QApplication::setFont(m_defaultFont);
    useLanguage(QLocale(QLocale::English, QLocale::UnitedStates));
}

QWidget* TestLanguages::open(const QString& window) {
    m_app = std::make_unique<App>();
    m_app->opening();
    settle();
    if (window == "intro") {
        return m_app->intro();
    }
    QTest::keyClick(m_app->intro(), Qt::Key_Return);
    settle();
    retype(control<QLineEdit>(m_app->radchoice(), "TextField3"), QStringLiteral("1,2"));
    QTest::mouseClick(control<QCheckBox>(m_app->radchoice(), "CheckBox1", 1), Qt::LeftButton);
    QWidget* opened = m_app->radchoice();
    const std::pair<const char*, const char*> viaMenu[] = {{"angular", "FileAngular"},
                                                           {"preferences", "FilePreferences"},
                                                           {"slater", "ToolsSlater"},
                                                           {"probabilities", "ToolsProbabilities"}};
    for (const auto& [name, action] : viaMenu) {
        if (window == name) {
            window1Actions(m_app->window1(), action)->trigger();
        }
    }
    if (window == "angular") {
        opened = m_app->angchoice();
    } else if (window == "preferences") {
        opened = m_app->preferences();
    } else if (window == "slater") {
        opened = m_app->slaterWindow();
    } else if (window == "probabilities") {
        opened = m_app->probabilities();
    } else if (window == "orbital") {
        opened = new WindowOrbital(m_app->state(), m_app->window1(), m_quiet, [] {});
        opened->show();
    } else if (window == "update") {
        // Made without its check: no network is asked.
        m_desktop = std::make_unique<QtDesktop>();
        m_internet = std::make_unique<Internet>();
        m_download = new WindowDownload(m_app->state(), *m_desktop, *m_internet, &m_app->window1());
        m_download->show();
        opened = m_download;
    }
    settle();
    return opened;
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
    QWidget* shown = open(window);
    QVERIFY(shown && shown->isVisible());
    const QStringList found = faults(*shown, QApplication::font());
    QVERIFY2(found.isEmpty(), qPrintable(found.join("; ")));
    paintedTextFits(window, shown);
    // The menu bar holds its menus in one row over the plot.
    QMenuBar* bar = m_app->window1().menuBar();
    QVERIFY(bar->sizeHint().width() <= m_app->window1().width());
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
    QWidget* shown = open(window);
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
    for (const QAction* action : m_app->window1().menuBar()->findChildren<QAction*>()) {
        texts << action->text();
    }
    texts << QString::fromStdString(m_app->state().captions.radialDistribution);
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
