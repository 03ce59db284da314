#pragma once

#include "FakeDesktop.h"
#include "TestServer.h"
#include "core/PlotState.h"
#include "platform/Internet.h"
#include "update/WindowDownload.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <chrono>
#include <csignal>
#include <sys/resource.h>

namespace nodalux::testing {

// The network as the program has it, plus one certificate trusted by this test alone, and
// short waits.
class TrustingInternet final : public Internet {
public:
    explicit TrustingInternet(const QSslCertificate& authority) {
        m_extraAuthorities = {authority};
        checkDeadline = std::chrono::milliseconds(800);
        downloadStall = std::chrono::milliseconds(800);
    }
};

class OfflineInternet final : public Internet {
public:
    bool isConnected() override { return false; }
};

inline const QByteArray running = "1.75 December 31, 2021";

inline PlotState stateFor(const QString& websource) {
    PlotState s;
    setStartValues(s);
    s.version = running.toStdString();
    s.websource = websource.toStdString();
    return s;
}

template <typename T> T* control(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromLatin1(name));
}

// The update window as the menu opens it, once its check has given its result.
inline QPointer<WindowDownload> openChecked(PlotState& s, Desktop& desktop, Internet& internet) {
    auto* window = new WindowDownload(s, desktop, internet, nullptr);
    window->check();
    window->show();
    if (!QTest::qWaitFor([window] { return !window->checking(); }, 10000)) {
        qWarning("the update check is still running");
    }
    return window;
}

// A certificate for 127.0.0.1, made now into dir, for a server trusted by these tests only.
inline bool makeCertificate(const QTemporaryDir& dir, QSslCertificate& certificate, QSslKey& key) {
    const QString certPath = dir.filePath("cert.pem");
    const QString keyPath = dir.filePath("key.pem");
    const int made =
        QProcess::execute("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                      keyPath, "-out", certPath, "-days", "1", "-subj",
                                      "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1"});
    QFile certFile(certPath);
    QFile keyFile(keyPath);
    if (made != 0 || !certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
        return false;
    }
    certificate = QSslCertificate(&certFile, QSsl::Pem);
    key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
    return !certificate.isNull() && !key.isNull();
}

// Files in this process can grow to at most `bytes` while it lives, as on a full disk;
// writing past it fails with "File too large" instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace nodalux::testing
