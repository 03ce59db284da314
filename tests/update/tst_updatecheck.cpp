/*
 * Tests the update window's version check against a local HTTPS server, built anew for each test
 * with a certificate made once per run. Most tests set a route for /nodalux_version.txt and open
 * the window with a TrustingInternet whose waits are 0.8 s. They then compare the label text and
 * the two buttons. cleanup requires the fake desktop's busy count to be back at zero, so every
 * check, whether it succeeds or fails, must end its busy period. troubleOfAReply checks directly
 * how a network error and HTTP status map to a Trouble.
 */
#include "UpdateFixture.h"
#include "update/UpdateCheck.h"
#include "update/UpdateTrouble.h"
#include "update/WindowDownload.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace nodalux;
using namespace nodalux::testing;

// The version check against a local HTTPS server: its results and how it fails.
class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    // Needs the openssl command. If the certificate cannot be made, the whole test case fails
    // here.
    void initTestCase();
    void init();
    void cleanup();

    void results_data();
    void results();
    void checkFailures_data();
    void checkFailures();
    void failureMessages_data();
    void failureMessages();
    void theDeadlineHoldsAgainstTrickling();
    void untrustedCertificateIsRefused();
    void noNetworkMakesNoRequest();
    void aPackagedCopyAsksNothing();
    void troubleOfAReply_data();
    void troubleOfAReply();

private:
    QTemporaryDir m_keys;
    QSslCertificate m_certificate;
    QSslKey m_key;
    std::unique_ptr<TestServer> m_server;
    FakeDesktop m_desktop;

    QPointer<WindowDownload> open(PlotState& s, Internet& internet);
    // Reads the window's message label, the one named StaticText1.
    QString messageOf(QWidget* window) { return control<QLabel>(window, "StaticText1")->text(); }
};

void TestUpdateCheck::initTestCase() {
    QVERIFY(makeCertificate(m_keys, m_certificate, m_key));
}

// A fresh server per test starts with empty routes and an empty request list.
void TestUpdateCheck::init() {
    m_server = std::make_unique<TestServer>(m_certificate, m_key);
    m_desktop = FakeDesktop();
}

void TestUpdateCheck::cleanup() {
    // The server goes first, closing its connections, and then the desktop must show no busy
    // period left open.
    m_server.reset();
    QCOMPARE(m_desktop.busy, 0);
}

QPointer<WindowDownload> TestUpdateCheck::open(PlotState& s, Internet& internet) {
    return openChecked(s, m_desktop, internet);
}

void TestUpdateCheck::results_data() {
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("newer");

    // Only a newer version shows PushButton2 and renames PushButton1 to "Later".
    QTest::newRow("newer") << QByteArray("1.76 June 1, 2027") << false
                           << "The newest version is 1.76 June 1, 2027.\nYou are running version "
                              "1.75 December 31, 2021.\n\nDownload latest version to desktop?"
                           << true;
    const QString upToDate = "You are running version 1.75 December 31, 2021.\n\nThis 64 bit "
                             "version of Nodalux is up to date.";
    QTest::newRow("identical") << running << false << upToDate << false;
    QTest::newRow("identical, dark")
        << running << true << upToDate + "\nCurrently running in dark mode." << false;
    QTest::newRow("older online")
        << QByteArray("1.74 May 5, 2021") << false
        << "You are running version 1.75 December 31, 2021\nwhich is newer "
           "than online 1.74 May 5, 2021."
        << false;
    // The trailing line break makes the text differ from the running version, so it counts as
    // newer, and the break appears inside the message before the period.
    QTest::newRow("identical with a line break")
        << running + "\n"
        << false
        << "The newest version is 1.75 December 31, 2021\n.\nYou are running version 1.75 December "
           "31, 2021.\n\nDownload latest version to desktop?"
        << true;
    const QString link =
        "There is a problem with the update link.\nPlease use a browser to access link.";
    // A reply that looks like a web page gives the link message instead of a version.
    QTest::newRow("web page") << QByteArray("<html><body>Moved</body></html>") << false << link
                              << false;
    // A '<' after a valid-looking start still counts as a page.
    QTest::newRow("< later on") << QByteArray("1.76 <b>") << false << link << false;
    // The expected message shows versions are not compared as numbers per part: 1.100 is treated
    // as older than 1.75.
    QTest::newRow("1.100 sorts before 1.75")
        << QByteArray("1.100 January 1, 2030") << false
        << "You are running version 1.75 December 31, 2021\nwhich is newer than online 1.100 "
           "January 1, 2030."
        << false;
    // A 5000-byte body is too long to be taken as a version file.
    QTest::newRow("not a version file: too long")
        << QByteArray(5000, 'x') << false << link << false;
}

void TestUpdateCheck::results() {
    QFETCH(QByteArray, published);
    QFETCH(bool, dark);
    QFETCH(QString, message);
    QFETCH(bool, newer);
    // Only status and body are given, so the response is sent whole, at once, with the connection
    // closed.
    m_server->routes["/nodalux_version.txt"] = Response{200, published};
    m_desktop.dark = dark;
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    QCOMPARE(messageOf(window), message);
    // The label must be plain text, so markup in a published file is shown as written, not
    // rendered.
    QCOMPARE(control<QLabel>(window, "StaticText1")->textFormat(), Qt::PlainText);
    QCOMPARE(control<QPushButton>(window, "PushButton2")->isVisible(), newer);
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), newer ? "Later" : "Close");
    // Exactly one request is made, for the version file only.
    QCOMPARE(m_server->requested, QStringList{"/nodalux_version.txt"});
    delete window;
}

void TestUpdateCheck::checkFailures_data() {
    QTest::addColumn<Response>("response");
    QTest::addColumn<QString>("contains");
    // A silent server runs into TrustingInternet's 0.8 s deadline, which the message names.
    QTest::newRow("no answer in time")
        << Response{200, "", -1, -1, true, false} << "no answer came within 0.8 seconds";
    // The server announces 40 bytes, sends the 17-byte body and hangs up, so the reply breaks off
    // short.
    QTest::newRow("cut off") << Response{200, "1.76 June 1, 2027", 40, -1, false, false}
                             << "check failed";
    // The same short body with the connection held open waits for 23 bytes that never come, until
    // the stall timeout.
    QTest::newRow("stalls mid-reply")
        << Response{200, "1.76 June 1, 2027", 40, -1, false, true} << "no answer came within";
    QTest::newRow("not found, plain")
        << Response{404, "gone", -1, -1, false, false} << "answered 404";
    // A 404 whose body is a page gives the link message, not the 404 message.
    QTest::newRow("not found, a page") << Response{404, "<html>gone</html>", -1, -1, false, false}
                                       << "problem with the update link";
}

void TestUpdateCheck::checkFailures() {
    QFETCH(Response, response);
    QFETCH(QString, contains);
    m_server->routes["/nodalux_version.txt"] = response;
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QElapsedTimer timer;
    timer.start();
    QPointer<WindowDownload> window = open(s, internet);
    // Every failure must end within 5 s, well past the 0.8 s waits.
    QVERIFY(timer.elapsed() < 5000);
    const QString text = messageOf(window);
    // Each failure message must also point the user to a browser.
    QVERIFY2(text.contains(contains) && text.contains("browser"), qPrintable(text));
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    delete window;
}

void TestUpdateCheck::failureMessages_data() {
    QTest::addColumn<Response>("response");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("message");
    const QString browser = "\nPlease use a browser to access link.";
    // Failures that may pass, such as timeouts, cut-offs and server errors, add "try again later".
    // Permanent ones only suggest a browser.
    const QString later = "\nPlease try again later or use a browser to access link.";
    const QString timedOut = "The update check failed: no answer came within 0.8 seconds." + later;
    const QString empty =
        "The update check failed: the version file on the download site is empty." + browser;

    QTest::newRow("404") << Response{404, "no such file"} << false
                         << "The update check failed: the download site has no version file "
                            "(it answered 404)." +
                                browser;
    // The redirect goes from https to http, and the check must refuse to follow it.
    QTest::newRow("redirect to http")
        << Response{302, "", -1, -1, false, false, "http://127.0.0.1:1/nodalux_version.txt"}
        << false
        << "The update check failed: the download site sent the request on to an unencrypted "
           "(http) address, which is not followed." +
               browser;
    // The response is unused: the address is a port where nothing listens.
    QTest::newRow("refused port")
        << Response{} << true
        << "Web connection was unsuccessful.\nPlease check network or use a browser to access "
           "link.";
    QTest::newRow("empty body") << Response{200, ""} << false << empty;
    // A body of only whitespace counts as empty.
    QTest::newRow("blank body") << Response{200, " \r\n\t"} << false << empty;
    // 100 bytes at one per 100 ms would take 10 s. Since the line is never idle, only the overall
    // 0.8 s deadline can end it.
    QTest::newRow("trickle") << Response{200, QByteArray(100, '1'), -1, -1, false, false, {}, 100}
                             << false << timedOut;
    QTest::newRow("stall") << Response{200, "1.76 June 1, 2027", 40, -1, false, true} << false
                           << timedOut;
    // The same short body without keepOpen closes early, which gives the cut-off message rather
    // than a timeout.
    QTest::newRow("cut off")
        << Response{200, "1.76 June 1, 2027", 40} << false
        << "The update check failed: the connection broke off before the version arrived." + later;
    QTest::newRow("server error")
        << Response{503, "busy"} << false
        << "The update check failed: the download site has a problem (it answered 503)." + later;
}

void TestUpdateCheck::failureMessages() {
    QFETCH(Response, response);
    QFETCH(bool, refused);
    QFETCH(QString, message);
    m_server->routes["/nodalux_version.txt"] = response;
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(refused ? refusedBase() : m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    QCOMPARE(messageOf(window), message);
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    // After any failure the only button reads "Close".
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), "Close");
    delete window;
}

// Built by hand, not with openChecked, so the busy count can be checked while the check is still
// running.
void TestUpdateCheck::theDeadlineHoldsAgainstTrickling() {
    // A byte every 100 ms never leaves the line idle; the 200 bytes would take 20 s.
    m_server->routes["/nodalux_version.txt"] =
        Response{200, QByteArray(200, '1'), -1, -1, false, false, {}, 100};
    TrustingInternet internet(m_certificate);
    // The deadline is raised to 1.5 s, so the timing window below can tell it apart from the 0.8 s
    // default.
    internet.checkDeadline = std::chrono::milliseconds(1500);
    PlotState s = stateFor(m_server->base());
    QElapsedTimer timer;
    timer.start();
    auto* window = new WindowDownload(s, m_desktop, internet, nullptr);
    QSignalSpy checked(window, &WindowDownload::checked);
    window->check();
    // The check has started and holds the desktop busy until it reports.
    QCOMPARE(m_desktop.busy, 1);
    QVERIFY(checked.wait(5000));
    QCOMPARE(m_desktop.busy, 0);
    // The check must end near the 1.5 s deadline, not at the 20 s the trickle would take.
    QVERIFY2(timer.elapsed() >= 1400 && timer.elapsed() < 4000,
             qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(messageOf(window), "The update check failed: no answer came within 1.5 seconds.\n"
                                "Please try again later or use a browser to access link.");
    delete window;
}

void TestUpdateCheck::untrustedCertificateIsRefused() {
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    // A plain Internet trusts only the system store, so the test certificate fails the handshake.
    Internet internet; // the system's trust store only
    internet.checkDeadline = std::chrono::milliseconds(2000);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    const QString text = messageOf(window);
    QVERIFY2(text.startsWith("The update check failed"), qPrintable(text));
    QCOMPARE(text, "The update check failed: no secure connection to the download site could be "
                   "made.\nPlease use a browser to access link.");
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    delete window;
}

void TestUpdateCheck::noNetworkMakesNoRequest() {
    // The offline network reports no connection, so the check must fail before any request is
    // sent.
    OfflineInternet internet;
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    QCOMPARE(messageOf(window),
             QStringLiteral("Web connection was unsuccessful.\nPlease check network or use a "
                            "browser to access link."));
    // The short wait gives any stray request time to reach the server before asserting none came.
    QTest::qWait(50);
    QVERIFY(m_server->requested.isEmpty());
    delete window;
}

void TestUpdateCheck::aPackagedCopyAsksNothing() {
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    TrustingInternet internet(m_certificate);
    // Without a download site, the check finishes at once: there is no running check and no busy
    // period.
    PlotState s = stateFor(QString()); // built without a download site
    auto* window = new WindowDownload(s, m_desktop, internet, nullptr);
    window->check();
    window->show();
    QVERIFY(!window->checking());
    QCOMPARE(m_desktop.busyPeriods, 0);
    QCOMPARE(messageOf(window), "This copy is updated by your system's package manager.");
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), "Close");
    // The packaged-copy window also hides the edit field named EditField1.
    QVERIFY(!control<QLineEdit>(window, "EditField1")->isVisible());
    QTest::qWait(100);
    QVERIFY(m_server->requested.isEmpty());
    delete window;
}

void TestUpdateCheck::troubleOfAReply_data() {
    QTest::addColumn<QNetworkReply::NetworkError>("error");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("trouble"); // -1 for none
    using E = QNetworkReply;
    // Adds one row. The expected Trouble is stored as an int, with -1 for none.
    const auto row = [](const char* name, E::NetworkError error, int status, int trouble) {
        QTest::newRow(name) << error << status << trouble;
    };
    row("the file", E::NoError, 200, -1);
    row("no such host", E::HostNotFoundError, 0, int(Trouble::NoNetwork));
    row("network unreachable", E::UnknownNetworkError, 0, int(Trouble::NoNetwork));
    row("refused", E::ConnectionRefusedError, 0, int(Trouble::NoNetwork));
    // A refused connection maps to NoNetwork even with a 302 status, so the error decides here.
    row("sent on, then refused", E::ConnectionRefusedError, 302, int(Trouble::NoNetwork));
    row("given up", E::OperationCanceledError, 200, int(Trouble::TimedOut));
    row("given up before an answer", E::OperationCanceledError, 0, int(Trouble::TimedOut));
    row("closed early", E::RemoteHostClosedError, 200, int(Trouble::CutOff));
    row("https to http", E::InsecureRedirectError, 302, int(Trouble::InsecureRedirect));
    row("gone", E::ContentGoneError, 410, int(Trouble::NotFound));
    row("forbidden", E::ContentAccessDenied, 403, int(Trouble::Refused));
    row("server down", E::ServiceUnavailableError, 503, int(Trouble::ServerError));
    // No error, yet a 304 status, is still a Trouble.
    row("not modified", E::NoError, 304, int(Trouble::OtherStatus));
    row("untrusted", E::SslHandshakeFailedError, 0, int(Trouble::NoSecureConnection));
    // No error and no status at all maps to the generic failure.
    row("no answer, no error", E::NoError, 0, int(Trouble::Failed));
}

void TestUpdateCheck::troubleOfAReply() {
    QFETCH(QNetworkReply::NetworkError, error);
    QFETCH(int, status);
    QFETCH(int, trouble);
    // A nullopt result becomes -1, matching rows that expect no trouble.
    const std::optional<Trouble> found = troubleOf(error, status);
    QCOMPARE(found ? int(*found) : -1, trouble);
}

// Runs the tests with a full application object, which the windows and sockets need.
QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
