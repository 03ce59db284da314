/*
 * Wraps a single QNetworkAccessManager. isConnected asks Qt's network information backend, loading
 * it on first use. get builds a request with an idle transfer timeout, adds extra certificate
 * authorities when any are set, and can attach an overall deadline timer that aborts the reply.
 */
#include "platform/Internet.h"

#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace nodalux {

Internet::Internet() {
    // Redirects are followed only to the same or a safer scheme (no https to http).
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

bool Internet::isConnected() {
    if (!QNetworkInformation::instance()) {
        QNetworkInformation::loadDefaultBackend();
    }
    const QNetworkInformation* information = QNetworkInformation::instance();
    // When no backend can be loaded, the state is unknown and counts as connected.
    return !information ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QNetworkReply* Internet::get(const QUrl& url, std::chrono::milliseconds idle,
                             std::chrono::milliseconds total) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(idle.count()));
    if (!m_extraAuthorities.isEmpty()) {
        // The default configuration is copied so the system's authorities stay and the extra ones
        // are added on top.
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_extraAuthorities);
        request.setSslConfiguration(tls);
    }
    QNetworkReply* reply = m_manager.get(request);
    if (total.count() > 0) {
        // Given up like an idle reply: the reply ends with OperationCanceledError.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        QObject::connect(deadline, &QTimer::timeout, reply, &QNetworkReply::abort);
        QObject::connect(reply, &QNetworkReply::finished, deadline, &QTimer::stop);
        deadline->start(total);
    }
    return reply;
}

} // namespace nodalux
