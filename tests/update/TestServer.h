#pragma once

#include <QHash>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTimer>

#include <memory>

namespace nodalux::testing {

// What the test server answers for a path.
struct Response {
    int status = 200;
    QByteArray body;
    qint64 announced = -1; // the Content-Length sent; -1 for the body's own length
    qint64 sendOnly = -1;  // send this much of the body, then hang up; -1 for all
    bool silent = false;   // never answer
    bool keepOpen = false; // after sending, keep the connection open without finishing
    QByteArray location{}; // a Location header, for a redirect
    int trickle = 0;       // send the body one byte every this many milliseconds
};

// An HTTPS server on 127.0.0.1 with the given certificate, answering GETs from a table.
class TestServer : public QObject {

public:
    TestServer(const QSslCertificate& certificate, const QSslKey& key) {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(certificate);
        tls.setPrivateKey(key);
        m_server.setSslConfiguration(tls);
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, &TestServer::accept);
        m_server.listen(QHostAddress::LocalHost, 0);
    }

    QString base() const {
        return QStringLiteral("https://127.0.0.1:%1/").arg(m_server.serverPort());
    }

    QHash<QString, Response> routes;
    QStringList requested;

private:
    void accept() {
        while (m_server.hasPendingConnections()) {
            auto* socket = static_cast<QSslSocket*>(m_server.nextPendingConnection());
            connect(socket, &QSslSocket::readyRead, socket, [this, socket] { answer(socket); });
            connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        }
    }

    void answer(QSslSocket* socket) {
        if (!socket->canReadLine()) {
            return;
        }
        const QList<QByteArray> request = socket->readLine().split(' ');
        socket->readAll();
        const QString path = request.size() > 1 ? QString::fromUtf8(request[1]) : QString();
        requested << path;
        const Response response =
            routes.value(path, Response{404, "no such file", -1, -1, false, false, {}, 0});
        if (response.silent) {
            return;
        }
        const qint64 length = response.announced >= 0 ? response.announced : response.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + " Answer\r\n" +
                          "Content-Type: application/octet-stream\r\n" +
                          "Content-Length: " + QByteArray::number(length) + "\r\n";
        if (!response.location.isEmpty()) {
            head += "Location: " + response.location + "\r\n";
        }
        head += response.keepOpen ? "\r\n" : "Connection: close\r\n\r\n";
        socket->write(head);
        const QByteArray body =
            response.sendOnly >= 0 ? response.body.left(response.sendOnly) : response.body;
        if (response.trickle > 0) {
            trickle(socket, body, response.trickle, response.keepOpen);
            return;
        }
        socket->write(body);
        finish(socket, response.keepOpen);
    }

    static void finish(QSslSocket* socket, bool keepOpen) {
        socket->flush();
        if (!keepOpen) {
            socket->disconnectFromHost();
        }
    }

    // Sends body a byte at a time, as a server that is slow but never silent for long.
    static void trickle(QSslSocket* socket, const QByteArray& body, int every, bool keepOpen) {
        auto* timer = new QTimer(socket);
        auto sent = std::make_shared<qsizetype>(0);
        QObject::connect(timer, &QTimer::timeout, socket, [=] {
            if (*sent >= body.size()) {
                timer->stop();
                finish(socket, keepOpen);
                return;
            }
            socket->write(body.mid((*sent)++, 1));
            socket->flush();
        });
        timer->start(every);
    }

    QSslServer m_server;
};

// An address where nothing listens: a connection to it is refused.
inline QString refusedBase() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("https://127.0.0.1:%1/").arg(port);
}

} // namespace nodalux::testing
