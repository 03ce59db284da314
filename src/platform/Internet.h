#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <chrono>

class QNetworkReply;

namespace nodalux {

// The program's way to the network: whether the computer is online, and HTTPS requests
// with the system's trusted certificates. Certificates are always checked.
class Internet {
public:
    Internet();
    virtual ~Internet() = default;
    Internet(const Internet&) = delete;
    Internet& operator=(const Internet&) = delete;

    // False only when the system says there is no network; true where it cannot tell.
    virtual bool isConnected();

    // Starts a GET of url that gives up after `idle` without a byte arriving.
    QNetworkReply* get(const QUrl& url, std::chrono::milliseconds idle);

    // How long the version check and the download may wait for the next byte.
    std::chrono::milliseconds versionTimeout{30000};
    std::chrono::milliseconds downloadTimeout{60000};

protected:
    // Certificates trusted besides the system's: none in the program.
    QList<QSslCertificate> m_extraAuthorities;

private:
    QNetworkAccessManager m_manager;
};

} // namespace nodalux
