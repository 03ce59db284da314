#include "FakeDesktop.h"
#include "TestServer.h"
#include "platform/Internet.h"
#include "update/UpdateCheck.h"
#include "update/WindowDownload.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;
using nodalux::testing::FakeDesktop;
using nodalux::testing::Response;
using nodalux::testing::TestServer;

namespace {

// The network as the program has it, plus one certificate trusted by this test alone, and
// short waits.
class TrustingInternet final : public Internet {
public:
    explicit TrustingInternet(const QSslCertificate& authority) {
        m_extraAuthorities = {authority};
        versionTimeout = std::chrono::milliseconds(800);
        downloadTimeout = std::chrono::milliseconds(800);
    }
};

class OfflineInternet final : public Internet {
public:
    bool isConnected() override { return false; }
};

const QByteArray running = "1.75 December 31, 2021";

PlotState stateFor(const QString& websource) {
    PlotState s;
    setStartValues(s);
    s.version = running.toStdString();
    s.websource = websource.toStdString();
    return s;
}

template <typename T> T* control(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition() && timer.elapsed() < milliseconds) {
        QTest::qWait(10);
    }
    return condition();
}

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void results_data();
    void results();
    void checkFailures_data();
    void checkFailures();
    void untrustedCertificateIsRefused();
    void noNetworkMakesNoRequest();
    void downloadGoesBesideAnExistingArchive();
    void failedDownloadsKeepNothing_data();
    void failedDownloadsKeepNothing();
    void closingMidDownloadRemovesThePart();

private:
    QTemporaryDir m_keys;
    QSslCertificate m_certificate;
    QSslKey m_key;
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<QTemporaryDir> m_desktopFolder;
    FakeDesktop m_desktop;

    QPointer<WindowDownload> open(PlotState& s, Internet& internet);
    QStringList desktopFiles() const {
        return QDir(m_desktopFolder->path()).entryList(QDir::Files | QDir::Hidden);
    }
};

void TestUpdateCheck::initTestCase() {
    // A certificate for 127.0.0.1, made now, trusted only by this test's client.
    const QString cert = m_keys.filePath("cert.pem");
    const QString key = m_keys.filePath("key.pem");
    const int made =
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                      key, "-out", cert, "-days", "1", "-subj", "/CN=127.0.0.1",
                                      "-addext", "subjectAltName=IP:127.0.0.1"});
    QCOMPARE(made, 0);
    QFile certFile(cert);
    QVERIFY(certFile.open(QIODevice::ReadOnly));
    m_certificate = QSslCertificate(&certFile, QSsl::Pem);
    QFile keyFile(key);
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    m_key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
    QVERIFY(!m_certificate.isNull() && !m_key.isNull());
}

void TestUpdateCheck::init() {
    m_server = std::make_unique<TestServer>(m_certificate, m_key);
    m_desktopFolder = std::make_unique<QTemporaryDir>();
    m_desktop = FakeDesktop();
    m_desktop.desktop = m_desktopFolder->path();
}

void TestUpdateCheck::cleanup() {
    m_server.reset();
}

QPointer<WindowDownload> TestUpdateCheck::open(PlotState& s, Internet& internet) {
    auto* window = new WindowDownload(s, m_desktop, internet, nullptr);
    window->check();
    window->show();
    return window;
}

void TestUpdateCheck::results_data() {
    QTest::addColumn<QByteArray>("published");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("newer");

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
    QTest::newRow("identical with a line break")
        << running + "\n"
        << false
        << "The newest version is 1.75 December 31, 2021\n.\nYou are running version 1.75 December "
           "31, 2021.\n\nDownload latest version to desktop?"
        << true;
    const QString link =
        "There is a problem with the update link.\nPlease use a browser to access link.";
    QTest::newRow("web page") << QByteArray("<html><body>Moved</body></html>") << false << link
                              << false;
    QTest::newRow("< later on") << QByteArray("1.76 <b>") << false << link << false;
    QTest::newRow("1.100 sorts before 1.75")
        << QByteArray("1.100 January 1, 2030") << false
        << "You are running version 1.75 December 31, 2021\nwhich is newer than online 1.100 "
           "January 1, 2030."
        << false;
    QTest::newRow("not a version file: too long")
        << QByteArray(5000, 'x') << false << link << false;
}

void TestUpdateCheck::results() {
    QFETCH(QByteArray, published);
    QFETCH(bool, dark);
    QFETCH(QString, message);
    QFETCH(bool, newer);
    m_server->routes["/nodalux_version.txt"] = Response{200, published};
    m_desktop.dark = dark;
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    QCOMPARE(control<QLabel>(window, "StaticText1")->text(), message);
    QCOMPARE(control<QLabel>(window, "StaticText1")->textFormat(), Qt::PlainText);
    QCOMPARE(control<QPushButton>(window, "PushButton2")->isVisible(), newer);
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), newer ? "Later" : "Close");
    QCOMPARE(m_server->requested, QStringList{"/nodalux_version.txt"});
    delete window;
}

void TestUpdateCheck::checkFailures_data() {
    QTest::addColumn<Response>("response");
    QTest::addColumn<QString>("contains");
    QTest::newRow("no answer in time")
        << Response{200, "", -1, -1, true, false} << "no answer came within 0.8 seconds";
    QTest::newRow("cut off") << Response{200, "1.76 June 1, 2027", 40, -1, false, false}
                             << "check failed";
    QTest::newRow("stalls mid-reply")
        << Response{200, "1.76 June 1, 2027", 40, -1, false, true} << "no answer came within";
    QTest::newRow("not found, plain")
        << Response{404, "gone", -1, -1, false, false} << "answered 404";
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
    QVERIFY(timer.elapsed() < 5000);
    const QString text = control<QLabel>(window, "StaticText1")->text();
    QVERIFY2(text.contains(contains) && text.contains("browser"), qPrintable(text));
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    delete window;
}

void TestUpdateCheck::untrustedCertificateIsRefused() {
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    Internet internet; // the system's trust store only
    internet.versionTimeout = std::chrono::milliseconds(2000);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    const QString text = control<QLabel>(window, "StaticText1")->text();
    QVERIFY2(text.startsWith("The update check failed"), qPrintable(text));
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    QVERIFY(desktopFiles().isEmpty());
    delete window;
}

void TestUpdateCheck::noNetworkMakesNoRequest() {
    OfflineInternet internet;
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    QCOMPARE(control<QLabel>(window, "StaticText1")->text(),
             QStringLiteral("Web connection was unsuccessful.\nPlease check network or use a "
                            "browser to access link."));
    QTest::qWait(50);
    QVERIFY(m_server->requested.isEmpty());
    delete window;
}

void TestUpdateCheck::downloadGoesBesideAnExistingArchive() {
    QByteArray archive(300000, '\0');
    for (int i = 0; i < archive.size(); ++i) {
        archive[i] = char(i * 7 % 251);
    }
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    m_server->routes["/nodalux(linux).zip"] = Response{200, archive};
    const QString existing = QDir(m_desktopFolder->path()).filePath("nodalux(linux).zip");
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older archive");
    }
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    auto* progress = control<QProgressBar>(window, "ProgressBar1");
    QSignalSpy progressed(progress, &QProgressBar::valueChanged);
    QTest::keyClick(window, Qt::Key_Return);              // Enter means Download
    control<QPushButton>(window, "PushButton2")->click(); // a second press does nothing
    QVERIFY(progress->isVisible());
    // While it downloads, "Later" can still be clicked, and "Download" cannot.
    auto* later = control<QPushButton>(window, "PushButton1");
    QCOMPARE(window->childAt(later->geometry().center()), later);
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isEnabled());
    QVERIFY(waitFor([&] { return window.isNull(); }));

    const QString arrived = QDir(m_desktopFolder->path()).filePath("nodalux(linux) (2).zip");
    QCOMPARE(m_desktop.opened, QStringList{arrived});
    QVERIFY(!progressed.isEmpty());
    QCOMPARE(progressed.last().first().toInt(), archive.size());
    QFile file(arrived);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), archive);
    QFile old(existing);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("an older archive"));
    QVERIFY(QFileInfo(arrived).permissions() & QFileDevice::ReadOther);
    QCOMPARE(desktopFiles().size(), 2);
    QCOMPARE(m_server->requested.count("/nodalux(linux).zip"), 1);
}

void TestUpdateCheck::failedDownloadsKeepNothing_data() {
    QTest::addColumn<Response>("response");
    QByteArray body(100000, 'z');
    QTest::newRow("not found") << Response{404, "<html>not here</html>", -1, -1, false, false};
    QTest::newRow("cut off") << Response{200, body, -1, 50000, false, false};
    QTest::newRow("stalls") << Response{200, body, -1, 20000, false, true};
}

void TestUpdateCheck::failedDownloadsKeepNothing() {
    QFETCH(Response, response);
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    m_server->routes["/nodalux(linux).zip"] = response;
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    control<QPushButton>(window, "PushButton2")->click();
    QVERIFY(waitFor([&] { return !window->downloading(); }));
    QVERIFY(!window.isNull());
    const QString text = control<QLabel>(window, "StaticText1")->text();
    QVERIFY2(text.startsWith("The download failed"), qPrintable(text));
    QVERIFY(m_desktop.opened.isEmpty());
    QVERIFY2(desktopFiles().isEmpty(), qPrintable(desktopFiles().join(", ")));
    QVERIFY(!control<QProgressBar>(window, "ProgressBar1")->isVisible());
    delete window;
}

void TestUpdateCheck::closingMidDownloadRemovesThePart() {
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    m_server->routes["/nodalux(linux).zip"] =
        Response{200, QByteArray(3000000, 'z'), -1, 1000000, false, true};
    TrustingInternet internet(m_certificate);
    internet.downloadTimeout = std::chrono::milliseconds(60000);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = open(s, internet);
    control<QPushButton>(window, "PushButton2")->click();
    QVERIFY(waitFor([&] { return m_server->requested.contains("/nodalux(linux).zip"); }));
    QTest::qWait(300);
    QVERIFY(window->downloading());
    window->close();
    QVERIFY(waitFor([&] { return window.isNull(); }));
    QVERIFY2(desktopFiles().isEmpty(), qPrintable(desktopFiles().join(", ")));
    QVERIFY(m_desktop.opened.isEmpty());
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
