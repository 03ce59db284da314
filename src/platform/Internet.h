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

    // Starts a GET of url. It gives up (aborts) after `idle` without a byte arriving, and
    // after `total` whatever arrives: a server sending a byte now and then never trips an
    // idle limit alone. A zero limit is none.
    QNetworkReply* get(const QUrl& url, std::chrono::milliseconds idle,
                       std::chrono::milliseconds total = std::chrono::milliseconds(0));

    // The whole version check, from the request to its last byte.
    std::chrono::milliseconds checkDeadline{30000};
    // How long the download may go without a byte arriving.
    std::chrono::milliseconds downloadStall{60000};

protected:
    // Certificates trusted besides the system's: none in the program.
    QList<QSslCertificate> m_extraAuthorities;

private:
    QNetworkAccessManager m_manager;
};

} // namespace nodalux
