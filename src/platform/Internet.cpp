#include "platform/Internet.h"

#include <QNetworkInformation>
#include <QNetworkReply>
#include <QNetworkRequest>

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
    return !information ||
           information->reachability() != QNetworkInformation::Reachability::Disconnected;
}

QNetworkReply* Internet::get(const QUrl& url, std::chrono::milliseconds idle) {
    QNetworkRequest request(url);
    request.setTransferTimeout(static_cast<int>(idle.count()));
    if (!m_extraAuthorities.isEmpty()) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.addCaCertificates(m_extraAuthorities);
        request.setSslConfiguration(tls);
    }
    return m_manager.get(request);
}

} // namespace nodalux
