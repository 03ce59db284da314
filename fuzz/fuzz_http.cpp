// Raw HTTP replies for the update check and the download. A local server answers every
// request with the input: the part before a line "=====" answers the version request, the
// rest the download. It is also the network's proxy, so a redirect goes nowhere else.
#include "FuzzSupport.h"
#include "update/UpdateCheck.h"
#include "update/WindowDownload.h"

#include <QDirIterator>
#include <QEventLoop>
#include <QNetworkProxy>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

using namespace nodalux;

namespace {

struct Server {
    QTcpServer tcp;
    QByteArray versionReply;
    QByteArray downloadReply;
    int requests = 0;
};

Server* server = nullptr;

void answer(QTcpSocket* socket) {
    auto request = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, request] {
        request->append(socket->readAll());
        if (request->contains("\r\n\r\n")) {
            socket->write(server->requests++ == 0 ? server->versionReply : server->downloadReply);
            socket->disconnectFromHost();
        }
    });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

// Runs the event loop while busy() holds, for three seconds at most.
template <typename Busy> void waitWhile(Busy busy) {
    QEventLoop wait;
    QTimer::singleShot(3000, &wait, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        if (!busy()) {
            wait.quit();
        }
    });
    poll.start(5);
    if (busy()) {
        wait.exec();
    }
}

class Online final : public Internet {
public:
    bool isConnected() override { return true; }
};

Online* internet = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    server = new Server;
    if (!server->tcp.listen(QHostAddress::LocalHost)) {
        qFatal("no local port for the test server");
    }
    QObject::connect(&server->tcp, &QTcpServer::newConnection, [] {
        while (QTcpSocket* socket = server->tcp.nextPendingConnection()) {
            answer(socket);
        }
    });
    // The first window loads the fonts; fontconfig keeps some of that memory for good.
    PlotState s;
    fuzz::QuietDesktop desktop;
    internet = new Online;
    internet->checkDeadline = std::chrono::milliseconds(2000);
    internet->downloadStall = std::chrono::milliseconds(2000);
    delete new WindowDownload(s, desktop, *internet, nullptr);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(
        QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), server->tcp.serverPort()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qsizetype split = input.indexOf("\n=====\n");
    server->versionReply = split < 0 ? input : input.left(split);
    server->downloadReply = split < 0 ? QByteArray() : input.mid(split + 7);
    server->requests = 0;

    static QTemporaryDir folder;
    fuzz::QuietDesktop desktop;
    desktop.folder = folder.path();
    PlotState s;
    setStartValues(s);
    s.version = "1.75";
    s.websource =
        QStringLiteral("http://127.0.0.1:%1/").arg(server->tcp.serverPort()).toStdString();
    (void)compareVersion(QString::fromUtf8(server->versionReply), s, false);

    QPointer<WindowDownload> window = new WindowDownload(s, desktop, *internet, nullptr);
    window->check();
    waitWhile([&] { return window && window->checking(); });
    auto* download =
        window ? window->findChild<QPushButton*>(QStringLiteral("PushButton2")) : nullptr;
    if (download && !download->isHidden() && !server->downloadReply.isEmpty()) {
        download->click();
        waitWhile([&] { return window && window->downloading(); });
    }
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // No partial file is ever left on the desktop; an archive that arrived is cleared away.
    QDirIterator files(folder.path(), QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        const QString file = files.next();
        fuzz::check(!file.endsWith(QStringLiteral(".part")), "a partial download was left behind");
        QFile::remove(file);
    }
    return 0;
}
