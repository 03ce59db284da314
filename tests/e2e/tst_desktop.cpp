// Runs the built program under a real window manager (openbox on Xvfb, a 1366 x 768
// projector screen) and checks what only a window manager shows: where framed windows
// land, that the choosers leave the plot free, and that the about box stays above the plot
// window.
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include "XSession.h"

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The numbers a property holds, as xprop prints them.
QList<qulonglong> xProperty(const QString& window, const char* name) {
    const QString line = run(QStringLiteral("xprop"), {"-id", window, name});
    QList<qulonglong> numbers;
    static const QRegularExpression number(QStringLiteral("(0x[0-9a-fA-F]+|\\b\\d+\\b)"));
    // "NAME(TYPE) = 1, 2" or "NAME(WINDOW): window id # 0x600010"
    const QString values = line.section(')', 1).section('#', -1);
    for (const auto& match : number.globalMatch(values)) {
        numbers.append(match.captured(1).toULongLong(nullptr, 0));
    }
    return numbers;
}

// The window's own area on the screen, without its frame.
QRect clientOf(const QString& window) {
    const QString info = run(QStringLiteral("xwininfo"), {"-id", window});
    const auto value = [&info](const char* key) {
        const QRegularExpression pattern(QString::fromLatin1(key) +
                                         QStringLiteral(":\\s*(-?\\d+)"));
        return pattern.match(info).captured(1).toInt();
    };
    return {value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"),
            value("Height")};
}

// The window with its frame and title bar, as the window manager shows it.
QRect frameOf(const QString& window) {
    QRect client = clientOf(window);
    const QList<qulonglong> extents = xProperty(window, "_NET_FRAME_EXTENTS");
    if (extents.size() == 4) {
        client.adjust(-int(extents[0]), -int(extents[2]), int(extents[1]), int(extents[3]));
    }
    return client;
}

// Waits until the window manager has framed the window and it stands still.
QRect settledFrame(const QString& window) {
    QRect last;
    for (int i = 0; i < 30; ++i) {
        QThread::msleep(150);
        const QRect now = frameOf(window);
        if (now == last && xProperty(window, "_NET_FRAME_EXTENTS").size() == 4) {
            return now;
        }
        last = now;
    }
    return last;
}

bool startWindowManager(QProcess& manager) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    manager.setProcessEnvironment(environment);
    manager.start(QStringLiteral("openbox"), {"--sm-disable"});
    if (!manager.waitForStarted(5000)) {
        return false;
    }
    for (int i = 0; i < 100; ++i) {
        if (run(QStringLiteral("xprop"), {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains('#')) {
            return true;
        }
        QThread::msleep(100);
    }
    return false;
}

} // namespace

class TestDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void windowsStandBesideThePlotAndAboutFloatsAboveIt();
    void cleanupTestCase();

private:
    QProcess m_manager;
    QProcess m_program;
    std::optional<Window> m_plot;
    std::optional<Window> waitForChooser(const QString& title);
    void checkBesidePlot(const QString& title);
};

void TestDesktop::initTestCase() {
    QVERIFY2(startWindowManager(m_manager), "openbox did not start");
}

void TestDesktop::cleanupTestCase() {
    m_program.kill();
    m_program.waitForFinished(5000);
    m_manager.terminate();
    m_manager.waitForFinished(5000);
}

std::optional<Window> TestDesktop::waitForChooser(const QString& title) {
    // The chooser shares its title with the plot window: it is the narrower one.
    for (int i = 0; i < 100; ++i) {
        for (const Window& window : windowsNamed(QStringLiteral("^%1$").arg(title))) {
            if (window.id != m_plot->id) {
                return window;
            }
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

void TestDesktop::checkBesidePlot(const QString& title) {
    const auto chooser = waitForChooser(title);
    QVERIFY2(chooser, qPrintable(title + " did not appear"));
    const QRect plot = settledFrame(m_plot->id);
    const QRect frame = settledFrame(chooser->id);
    // The frames' tops line up and the chooser stands 5 points right of the plot window:
    // on a 1366 point wide screen the two fit side by side.
    QCOMPARE(frame.top(), plot.top());
    QCOMPARE(frame.left(), plot.right() + 1 + 5);
    QVERIFY(!frame.intersects(plot));
    QVERIFY(frame.right() < 1366);
}

void TestDesktop::windowsStandBesideThePlotAndAboutFloatsAboveIt() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    m_program.setProcessEnvironment(environment);
    m_program.start(QStringLiteral(NODALUX_BINARY), {});
    QVERIFY(m_program.waitForStarted(5000));
    const auto intro = waitForWindow(QStringLiteral("^Nodalux$"), 0, &m_program);
    QVERIFY2(intro, "the introduction did not appear");
    settledFrame(intro->id);
    const QPoint centre = intro->geometry.center();
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    xdotool({"key", "Return"});
    m_plot = waitForWindow(QStringLiteral("^Radial Function$"), 800);
    QVERIFY2(m_plot, "the plot window did not appear");
    checkBesidePlot(QStringLiteral("Radial Function"));
    if (QTest::currentTestFailed()) {
        return;
    }

    // Choosers opened later, on a framed plot window, land at the same place. The keys go
    // to the plot window (in the chooser's Z* field Ctrl+A selects the text).
    const QPoint inPlot = clientOf(m_plot->id).center();
    xdotool({"mousemove", QString::number(inPlot.x()), QString::number(inPlot.y()), "click", "1"});
    xdotool({"key", "ctrl+a"});
    checkBesidePlot(QStringLiteral("Angular Function"));
    xdotool({"mousemove", QString::number(inPlot.x()), QString::number(inPlot.y()), "click", "1"});
    xdotool({"key", "ctrl+r"});
    checkBesidePlot(QStringLiteral("Radial Function"));
    if (QTest::currentTestFailed()) {
        return;
    }

    // File > About this program, the seventh item: the introduction floats above the
    // plot window and stays there when the plot window is clicked.
    const QRect plot = frameOf(m_plot->id);
    const QRect client = clientOf(m_plot->id);
    xdotool({"mousemove", QString::number(client.left() + 15), QString::number(client.top() + 10),
             "click", "1"});
    QThread::msleep(500);
    for (int i = 0; i < 7; ++i) {
        xdotool({"key", "Down"});
    }
    xdotool({"key", "Return"});
    const auto about = waitForWindow(QStringLiteral("^Nodalux$"), 0, &m_program);
    QVERIFY2(about, "the about box did not appear");
    QCOMPARE(xProperty(about->id, "WM_TRANSIENT_FOR").value(0), m_plot->id.toULongLong());
    xdotool({"mousemove", QString::number(plot.left() + 20), QString::number(plot.bottom() - 20),
             "click", "1"});
    QThread::msleep(500);
    const QString list = run(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
    QList<qulonglong> order;
    static const QRegularExpression number(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const auto& match : number.globalMatch(list)) {
        order.append(match.captured(0).toULongLong(nullptr, 16));
    }
    const auto below = order.indexOf(m_plot->id.toULongLong());
    const auto above = order.indexOf(about->id.toULongLong());
    QVERIFY(below >= 0 && above >= 0);
    QVERIFY2(above > below, qPrintable(list));

    xdotool({"key", "ctrl+q"});
    QVERIFY(m_program.waitForFinished(10000));
}

int main(int argc, char* argv[]) {
    return runUnderXvfb<TestDesktop>(QStringLiteral("1366x768x24"), argc, argv);
}

#include "tst_desktop.moc"
