#include "UpdateFixture.h"
#include "program/App.h"
#include "update/UpdateCheck.h"
#include "update/WindowDownload.h"
#include "windows/Window1.h"
#include "windows/WindowRadchoice.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTimer>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

QCheckBox* orbitalBox(QWidget* chooser, int index) {
    for (auto* box : chooser->findChildren<QCheckBox*>(QStringLiteral("CheckBox1"))) {
        if (box->property("index").toInt() == index) {
            return box;
        }
    }
    return nullptr;
}

// Chooses an item of the plot window's menu, as the user does.
void choose(App& app, const char* item) {
    auto* action = app.window1().findChild<QAction*>(QString::fromLatin1(item));
    if (!action) {
        qFatal("no menu item %s", item);
    }
    action->trigger();
}

} // namespace

// The update window in the running program: its check goes on in the background while the
// other windows stay in use, and ends safely whichever way the window goes.
class TestUpdateWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theProgramStaysInUseDuringTheCheck();
    void endingTheWindowDuringTheCheckIsSafe_data();
    void endingTheWindowDuringTheCheckIsSafe();
    void quitDuringTheCheckQuitsAtOnce();
    void theBuildsDownloadSiteIsTheOneAsked();
    void theRealDesktopShowsTheBusyCursor();

private:
    QTemporaryDir m_keys;
    QSslCertificate m_certificate;
    QSslKey m_key;
    std::unique_ptr<TestServer> m_server;
    FakeDesktop m_desktop;
    std::unique_ptr<TrustingInternet> m_internet;
    std::unique_ptr<App> m_app;
};

void TestUpdateWindow::initTestCase() {
    QVERIFY(makeCertificate(m_keys, m_certificate, m_key));
}

void TestUpdateWindow::init() {
    m_desktop = FakeDesktop();
    m_server = std::make_unique<TestServer>(m_certificate, m_key);
    // The site takes its time: the check runs until its deadline.
    m_server->routes["/nodalux_version.txt"] = Response{200, "", -1, -1, true, false};
    m_internet = std::make_unique<TrustingInternet>(m_certificate);
    m_internet->checkDeadline = std::chrono::milliseconds(1500);
    m_app = std::make_unique<App>(&m_desktop, m_internet.get());
    m_app->opening();
    m_app->state().websource = m_server->base().toStdString();
}

void TestUpdateWindow::cleanup() {
    m_app.reset();
    m_internet.reset();
    m_server.reset();
    QCOMPARE(m_desktop.busy, 0);
}

void TestUpdateWindow::theProgramStaysInUseDuringTheCheck() {
    m_app->showPlotWindow();
    m_app->showRadchoice();
    QElapsedTimer timer;
    timer.start();
    choose(*m_app, "FileUpdate");
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
    QPointer<WindowDownload> window = m_app->download();
    QVERIFY(window && window->isVisible() && window->checking());
    QCOMPARE(window->findChild<QLabel*>("StaticText1")->text(), checkingMessage());
    QCOMPARE(m_desktop.busy, 1);
    QSignalSpy checked(window.data(), &WindowDownload::checked);

    // A click in the radial chooser counts when it is made, and only once.
    QCheckBox* box1s = orbitalBox(m_app->radchoice(), 0);
    QVERIFY(box1s && !box1s->isChecked());
    QTest::mouseClick(box1s, Qt::LeftButton);
    QVERIFY(box1s->isChecked());
    QCOMPARE(m_app->state().radchoice[0], 1);
    QVERIFY(window->checking());

    // The menu item again brings the same window forward and asks nothing more.
    QTest::qWait(100);
    choose(*m_app, "FileUpdate");
    QCOMPARE(m_app->download(), window.data());
    QVERIFY(window->checking());

    QCOMPARE(m_desktop.busyPeriods, 1);
    QVERIFY(checked.wait(5000));
    QCOMPARE(m_desktop.busy, 0);
    QVERIFY(
        window->findChild<QLabel*>("StaticText1")->text().startsWith("The update check failed"));
    QTest::qWait(100);
    QVERIFY(box1s->isChecked());
    QCOMPARE(m_app->state().radchoice[0], 1);
    QCOMPARE(m_server->requested, QStringList{"/nodalux_version.txt"});
}

void TestUpdateWindow::endingTheWindowDuringTheCheckIsSafe_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("closed") << "close";
    QTest::newRow("deleted") << "delete";
    QTest::newRow("program ended") << "app";
}

void TestUpdateWindow::endingTheWindowDuringTheCheckIsSafe() {
    QFETCH(QString, how);
    choose(*m_app, "FileUpdate");
    QPointer<WindowDownload> window = m_app->download();
    QVERIFY(window && window->checking());
    QTRY_COMPARE(m_server->requested.size(), 1);
    if (how == "close") {
        window->close();
    } else if (how == "delete") {
        delete window;
    } else {
        m_app.reset();
    }
    QCOMPARE(m_desktop.busy, 0);
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }, 1000));
    // Past the check's deadline nothing comes back to life.
    QTest::qWait(1800);
    QCOMPARE(m_desktop.busy, 0);
    if (m_app) {
        QVERIFY(!m_app->download());
        choose(*m_app, "FileUpdate"); // a new window checks anew
        QVERIFY(m_app->download() && m_app->download()->checking());
        QTRY_COMPARE(m_server->requested.size(), 2);
    }
}

void TestUpdateWindow::quitDuringTheCheckQuitsAtOnce() {
    m_internet->checkDeadline = std::chrono::milliseconds(10000);
    choose(*m_app, "FileUpdate");
    QVERIFY(m_app->download()->checking());
    QElapsedTimer timer;
    timer.start();
    QTimer::singleShot(100, m_app.get(), [this] { choose(*m_app, "FileQuit"); });
    QTimer::singleShot(5000, [] { QCoreApplication::exit(7); }); // in case it does not end
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void TestUpdateWindow::theBuildsDownloadSiteIsTheOneAsked() {
    // The program as built, with its own download site or none.
    m_app->opening();
    const QString site = QStringLiteral(NODALUX_WEBSOURCE);
    QCOMPARE(QString::fromStdString(m_app->state().websource), site);
    choose(*m_app, "FileUpdate");
    WindowDownload* window = m_app->download();
    const QString text = window->findChild<QLabel*>("StaticText1")->text();
    if (site.isEmpty()) {
        QVERIFY(!window->checking());
        QCOMPARE(text, "This copy is updated by your system's package manager.");
        QCOMPARE(m_desktop.busy, 0);
    } else {
        QVERIFY(window->checking());
        QCOMPARE(text, checkingMessage());
    }
}

void TestUpdateWindow::theRealDesktopShowsTheBusyCursor() {
    m_app.reset();
    // A site that takes the connection and never says a word, not even to shake hands.
    QTcpServer mute;
    QVERIFY(mute.listen(QHostAddress::LocalHost, 0));
    {
        App app; // its own desktop and network
        app.opening();
        app.state().websource =
            QStringLiteral("https://127.0.0.1:%1/").arg(mute.serverPort()).toStdString();
        choose(app, "FileUpdate");
        QVERIFY(app.download()->checking());
        QVERIFY(QApplication::overrideCursor());
        QTest::qWait(100);
    } // the program ends during the check
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_updatewindow.moc"
