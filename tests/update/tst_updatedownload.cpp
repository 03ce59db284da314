/*
 * Drives the update window's download step against a local HTTPS test server and checks what ends
 * up in a per-test temporary desktop folder. Each test serves a version file and an archive
 * through `offer`, presses Download, waits on `downloading()` or on the window closing, and then
 * inspects the saved files, the label text, the buttons and the fake desktop's record of what it
 * opened. The failure cases check that the folder is left empty and the window stays open with a
 * reason. The success cases check that the window closes by itself and the file was opened. `init`
 * gives every test its own server and folder, so no file or request count carries over between
 * tests.
 */
#include "UpdateFixture.h"
#include "update/WindowDownload.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Used both as the server path of the archive and as the name the download is saved under on the
// desktop.
const QString archiveName = "nodalux(linux).zip";

} // namespace

// Downloading the archive from a local HTTPS server into a desktop folder of the test's own.
class TestUpdateDownload : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void downloadGoesBesideAnExistingArchive();
    void failedDownloadsKeepNothing_data();
    void failedDownloadsKeepNothing();
    void failureMessages_data();
    void failureMessages();
    void aStalledDownloadShowsWhatArrived();
    void aSlowDownloadIsNotAStall();
    void closingMidDownloadRemovesThePart();
    void cancelRemovesThePartAndKeepsTheOldArchive();
    void aFullDiskGivesItsOwnReason();
    void anArchiveNoProgramOpensIsToldOf();

private:
    // Holds the certificate files made once in `initTestCase`; the server built in each `init`
    // reuses the certificate and key.
    QTemporaryDir m_keys;
    QSslCertificate m_certificate;
    QSslKey m_key;
    // Rebuilt in `init` and dropped in `cleanup`, so `routes` and `requested` start empty in every
    // test.
    std::unique_ptr<TestServer> m_server;
    // A fresh folder per test; `desktopFiles()` counts everything in it, so a stray partial file
    // from an earlier test would break the emptiness checks.
    std::unique_ptr<QTemporaryDir> m_desktopFolder;
    FakeDesktop m_desktop;

    // The window offering a download of `archive`, answered as given.
    QPointer<WindowDownload> offer(PlotState& s, Internet& internet, const Response& archive);
    QString onDesktop(const QString& name) const {
        return QDir(m_desktopFolder->path()).filePath(name);
    }
    QStringList desktopFiles() const {
        // `QDir::Hidden` is included so that a hidden partial download would also be counted.
        return QDir(m_desktopFolder->path()).entryList(QDir::Files | QDir::Hidden);
    }
    static QString messageOf(QWidget* window) {
        return control<QLabel>(window, "StaticText1")->text();
    }
};

void TestUpdateDownload::initTestCase() {
    // Fails the whole run early if no certificate can be made, since every test needs the HTTPS
    // server.
    QVERIFY(makeCertificate(m_keys, m_certificate, m_key));
}

void TestUpdateDownload::init() {
    m_server = std::make_unique<TestServer>(m_certificate, m_key);
    m_desktopFolder = std::make_unique<QTemporaryDir>();
    // Reset before the desktop path is set, so `opened` and `openable` start at their defaults
    // each time.
    m_desktop = FakeDesktop();
    m_desktop.desktop = m_desktopFolder->path();
}

void TestUpdateDownload::cleanup() {
    m_server.reset();
}

QPointer<WindowDownload> TestUpdateDownload::offer(PlotState& s, Internet& internet,
                                                   const Response& archive) {
    // The version file is always answered successfully, so only the archive's response differs
    // from test to test.
    m_server->routes["/nodalux_version.txt"] = Response{200, "1.76 June 1, 2027"};
    m_server->routes["/" + archiveName] = archive;
    return openChecked(s, m_desktop, internet);
}

void TestUpdateDownload::downloadGoesBesideAnExistingArchive() {
    // The bytes are `i * 7 % 251`, a pattern that repeats only every 251 bytes, so a dropped,
    // repeated or shifted block would not compare equal at the end.
    QByteArray archive(300000, '\0');
    for (int i = 0; i < archive.size(); ++i) {
        archive[i] = char(i * 7 % 251);
    }
    const QString existing = onDesktop(archiveName);
    {
        // The scope closes the file before the download starts, so its contents are flushed when
        // the window looks for a free name.
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an older archive");
    }
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = offer(s, internet, Response{200, archive});
    auto* progress = control<QProgressBar>(window, "ProgressBar1");
    QSignalSpy progressed(progress, &QProgressBar::valueChanged);
    // Enter starts the download; the click on Download straight after must not start a second one,
    // which the single request counted at the end confirms.
    QTest::keyClick(window, Qt::Key_Return);              // Enter means Download
    control<QPushButton>(window, "PushButton2")->click(); // a second press does nothing
    QVERIFY(progress->isVisible());
    // While it downloads, "Later" can still be clicked, and "Download" cannot.
    auto* later = control<QPushButton>(window, "PushButton1");
    // `childAt` at the button's centre returning the button itself shows that nothing, such as the
    // progress bar, is drawn over "Later".
    QCOMPARE(window->childAt(later->geometry().center()), later);
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isEnabled());
    // On success the window closes itself, so the guarded pointer becoming null marks the end.
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }, 10000));

    // The existing archive keeps its name and the new one gets " (2)" before the extension.
    const QString arrived = onDesktop("nodalux(linux) (2).zip");
    QCOMPARE(m_desktop.opened, QStringList{arrived});
    QVERIFY(!progressed.isEmpty());
    // The bar counts bytes, so its last value is the full 300000.
    QCOMPARE(progressed.last().first().toInt(), archive.size());
    QCOMPARE(contents(arrived), archive);
    QCOMPARE(contents(existing), QByteArray("an older archive"));
    QVERIFY(QFileInfo(arrived).permissions() & QFileDevice::ReadOther);
    // Exactly the old and the new archive: no partial file is left behind.
    QCOMPARE(desktopFiles().size(), 2);
    QCOMPARE(m_server->requested.count("/" + archiveName), 1);
}

void TestUpdateDownload::failedDownloadsKeepNothing_data() {
    QTest::addColumn<Response>("response");
    QByteArray body(100000, 'z');
    QTest::newRow("not found") << Response{404, "<html>not here</html>", -1, -1, false, false};
    // 50000 of the 100000 bytes are sent and then the connection ends.
    QTest::newRow("cut off") << Response{200, body, -1, 50000, false, false};
    // 20000 bytes are sent and then the server goes quiet without closing.
    QTest::newRow("stalls") << Response{200, body, -1, 20000, false, true};
}

void TestUpdateDownload::failedDownloadsKeepNothing() {
    QFETCH(Response, response);
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = offer(s, internet, response);
    control<QPushButton>(window, "PushButton2")->click();
    // Waits for the download to end rather than for the window to close, because on failure the
    // window stays open.
    QVERIFY(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    QVERIFY(!window.isNull());
    const QString text = messageOf(window);
    QVERIFY2(text.startsWith("The download failed"), qPrintable(text));
    QVERIFY(m_desktop.opened.isEmpty());
    QVERIFY2(desktopFiles().isEmpty(), qPrintable(desktopFiles().join(", ")));
    QVERIFY(!control<QProgressBar>(window, "ProgressBar1")->isVisible());
    // The window is still open after a failure, so the test deletes it.
    delete window;
}

void TestUpdateDownload::failureMessages_data() {
    QTest::addColumn<Response>("response");
    QTest::addColumn<QString>("message");
    const QByteArray body(100000, 'z');
    const QString browser = "\nNothing was saved. Please use a browser to access link.";
    const QString later =
        "\nNothing was saved. Please try again later or use a browser to access link.";
    QTest::newRow("404") << Response{404, "no such file"}
                         << "The download failed: the download site does not have the archive "
                            "(it answered 404)." +
                                browser;
    QTest::newRow("redirect to http")
        << Response{302, "", -1, -1, false, false, "http://127.0.0.1:1/" + archiveName.toUtf8()}
        << "The download failed: the download site sent the request on to an unencrypted "
           "(http) address, which is not followed." +
               browser;
    // The redirect leads to a port that refuses connections, which gives the plain connection
    // message instead of "The download failed".
    QTest::newRow("redirect to a refused port")
        << Response{302, "", -1, -1, false, false, (refusedBase() + archiveName).toUtf8()}
        << "Web connection was unsuccessful.\nPlease check network or use a browser to access "
           "link.";
    // 20000 of 100000 bytes gives the 20% in the message.
    QTest::newRow("stall") << Response{200, body, -1, 20000, false, true}
                           << "The download failed: it stopped at 20% and nothing more arrived "
                              "for 0.8 seconds." +
                                  later;
    // The true fifth field with an empty body makes the server send nothing at all.
    QTest::newRow("silent") << Response{200, "", -1, -1, true, false}
                            << "The download failed: the download site sent nothing for 0.8 "
                               "seconds." +
                                   later;
    QTest::newRow("cut off") << Response{200, body, -1, 50000, false, false}
                             << "The download failed: the connection broke off before the whole "
                                "archive arrived." +
                                    later;
}

void TestUpdateDownload::failureMessages() {
    QFETCH(Response, response);
    QFETCH(QString, message);
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = offer(s, internet, response);
    control<QPushButton>(window, "PushButton2")->click();
    QVERIFY(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    QCOMPARE(messageOf(window), message);
    // After any failure the first button reads "Later" again and Download is enabled, so the user
    // can retry.
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), "Later");
    QVERIFY(control<QPushButton>(window, "PushButton2")->isEnabled());
    QVERIFY(desktopFiles().isEmpty());
    delete window;
}

void TestUpdateDownload::aStalledDownloadShowsWhatArrived() {
    TrustingInternet internet(m_certificate);
    // Raising the stall deadline to 3 s leaves time to read the bar before the download gives up.
    internet.downloadStall = std::chrono::milliseconds(3000);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window =
        offer(s, internet, Response{200, QByteArray(100000, 'z'), -1, 20000, false, true});
    control<QPushButton>(window, "PushButton2")->click();
    auto* progress = control<QProgressBar>(window, "ProgressBar1");
    // Before the stall deadline the bar stands where the bytes stopped, not at 0.
    QTRY_COMPARE_WITH_TIMEOUT(progress->value(), 20000, 2000);
    // The maximum is the full 100000 bytes, so the bar's value and maximum are both byte counts.
    QCOMPARE(progress->maximum(), 100000);
    QVERIFY(window->downloading());
    delete window;
}

void TestUpdateDownload::aSlowDownloadIsNotAStall() {
    // 30 bytes at one every 50 ms: twice the stall limit in all, never silent for long.
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    const QByteArray archive = "PK a small archive, sent slowly";
    QPointer<WindowDownload> window =
        offer(s, internet, Response{200, archive, -1, -1, false, false, {}, 50});
    control<QPushButton>(window, "PushButton2")->click();
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }, 10000));
    // With no archive already on the desktop, the plain name is used.
    QCOMPARE(m_desktop.opened, QStringList{onDesktop(archiveName)});
    QCOMPARE(contents(onDesktop(archiveName)), archive);
}

void TestUpdateDownload::closingMidDownloadRemovesThePart() {
    TrustingInternet internet(m_certificate);
    // A 60 s stall deadline keeps the stall after 1000000 bytes from ending the download on its
    // own while the test runs.
    internet.downloadStall = std::chrono::milliseconds(60000);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window =
        offer(s, internet, Response{200, QByteArray(3000000, 'z'), -1, 1000000, false, true});
    control<QPushButton>(window, "PushButton2")->click();
    // Waits until the archive has been requested, then gives the partial file time to be written
    // before closing.
    QVERIFY(QTest::qWaitFor([&] { return m_server->requested.contains("/" + archiveName); }));
    QTest::qWait(300);
    QVERIFY(window->downloading());
    // Closing the window mid-download must delete the partial file, and nothing may be opened.
    window->close();
    QVERIFY(QTest::qWaitFor([&] { return window.isNull(); }));
    QVERIFY2(desktopFiles().isEmpty(), qPrintable(desktopFiles().join(", ")));
    QVERIFY(m_desktop.opened.isEmpty());
}

void TestUpdateDownload::cancelRemovesThePartAndKeepsTheOldArchive() {
    QFile old(onDesktop(archiveName));
    // 16 is the length of "an older archive", so a short write fails the check.
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("an older archive") == 16);
    old.close();
    TrustingInternet internet(m_certificate);
    internet.downloadStall = std::chrono::milliseconds(60000);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window =
        offer(s, internet, Response{200, QByteArray(3000000, 'z'), -1, 1000000, false, true});
    control<QPushButton>(window, "PushButton2")->click();
    auto* cancel = control<QPushButton>(window, "PushButton1");
    // While a download runs, the first button reads "Cancel" rather than "Later".
    QCOMPARE(cancel->text(), "Cancel");
    // Waits for bytes to arrive so that the partial file exists before the count of two.
    QTRY_VERIFY(control<QProgressBar>(window, "ProgressBar1")->value() > 0);
    QCOMPARE(desktopFiles().size(), 2); // the old archive and the part being written

    cancel->click();
    // Cancelling takes effect at once, with no waiting for the event loop.
    QVERIFY(!window->downloading());
    QCOMPARE(desktopFiles(), QStringList{archiveName});
    QCOMPARE(contents(onDesktop(archiveName)), QByteArray("an older archive"));
    QCOMPARE(messageOf(window), "The download was cancelled.\nNothing was saved.");
    QVERIFY(window->isVisible());
    QCOMPARE(cancel->text(), "Later");
    QVERIFY(control<QPushButton>(window, "PushButton2")->isVisible());
    QVERIFY(control<QPushButton>(window, "PushButton2")->isEnabled());
    QVERIFY(!control<QProgressBar>(window, "ProgressBar1")->isVisible());
    // Lets any queued events run, to show that nothing is opened and no file reappears after the
    // cancel.
    QTest::qWait(100);
    QVERIFY(m_desktop.opened.isEmpty());
    QCOMPARE(desktopFiles(), QStringList{archiveName});
    delete window;
}

void TestUpdateDownload::aFullDiskGivesItsOwnReason() {
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = offer(s, internet, Response{200, QByteArray(300000, 'a')});
    // The limit lasts until the end of the test, so the 300000-byte archive goes past its 100000
    // bytes while it is written.
    FileSizeLimit limit(100000);
    control<QPushButton>(window, "PushButton2")->click();
    QVERIFY(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    // The message names the folder and the system's "File too large" reason, then gives advice
    // about the desktop folder.
    QCOMPARE(messageOf(window), "The download failed: it cannot be saved in " +
                                    m_desktopFolder->path() +
                                    ": File too large.\nNothing was saved. Please check the "
                                    "desktop folder or use a browser to access link.");
    QVERIFY2(desktopFiles().isEmpty(), qPrintable(desktopFiles().join(", ")));
    QVERIFY(m_desktop.opened.isEmpty());
    delete window;
}

void TestUpdateDownload::anArchiveNoProgramOpensIsToldOf() {
    // Opening is still attempted and recorded in `opened`, but it fails.
    m_desktop.openable = false;
    TrustingInternet internet(m_certificate);
    PlotState s = stateFor(m_server->base());
    QPointer<WindowDownload> window = offer(s, internet, Response{200, "PK an archive"});
    control<QPushButton>(window, "PushButton2")->click();
    QVERIFY(QTest::qWaitFor([&] { return !window->downloading(); }, 10000));
    QCOMPARE(m_desktop.opened, QStringList{onDesktop(archiveName)});
    // When the open fails, the window stays up to say where the file is.
    QVERIFY(!window.isNull() && window->isVisible());
    QCOMPARE(messageOf(window), "The archive is on the desktop as nodalux(linux).zip.\nNo program "
                                "here opens it; please open it with an archive manager.");
    QCOMPARE(contents(onDesktop(archiveName)), QByteArray("PK an archive"));
    // Only a "Close" button is left; Download is hidden, because the archive is already saved.
    QVERIFY(!control<QPushButton>(window, "PushButton2")->isVisible());
    QCOMPARE(control<QPushButton>(window, "PushButton1")->text(), "Close");
    delete window;
}

QTEST_MAIN(TestUpdateDownload)
#include "tst_updatedownload.moc"
