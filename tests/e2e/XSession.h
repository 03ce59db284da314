#pragma once

// What the end-to-end tests share: an X server of their own (Xvfb), xdotool to act as a
// person does, and the windows on the screen found by their titles.
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTest>
#include <QThread>

#include <optional>

inline QProcess* server = nullptr;
inline QString display;

// Starts Xvfb with a screen of this geometry ("1366x768x24") on the first free display
// from :91 on.
inline bool startServer(const QString& screen) {
    for (int number = 91; number < 120; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
            QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            continue;
        }
        display = QStringLiteral(":%1").arg(number);
        server = new QProcess;
        server->start(QStringLiteral("Xvfb"),
                      {display, "-screen", "0", screen, "-nolisten", "tcp"});
        if (!server->waitForStarted(5000)) {
            return false;
        }
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 10000) {
            // Ready once a client can connect to its socket, not merely when it exists.
            QLocalSocket probe;
            probe.connectToServer(QStringLiteral("/tmp/.X11-unix/X%1").arg(number));
            if (probe.waitForConnected(100)) {
                return true;
            }
            if (server->state() != QProcess::Running) {
                break; // taken after all: try the next
            }
            QThread::msleep(50);
        }
        server->kill();
        server->waitForFinished();
        delete server;
        server = nullptr;
    }
    return false;
}

inline QString xdotool(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    process.waitForFinished(10000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

struct Window {
    QString id;
    QRect geometry;
};

// The visible windows titled `name`.
inline QList<Window> windowsNamed(const QString& name) {
    QList<Window> found;
    const QStringList ids =
        xdotool({"search", "--onlyvisible", "--name", name}).split('\n', Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        QRect geometry;
        for (const QString& line : xdotool({"getwindowgeometry", "--shell", id}).split('\n')) {
            const auto value = line.section('=', 1).toInt();
            if (line.startsWith("X="))
                geometry.moveLeft(value);
            if (line.startsWith("Y="))
                geometry.moveTop(value);
            if (line.startsWith("WIDTH="))
                geometry.setWidth(value);
            if (line.startsWith("HEIGHT="))
                geometry.setHeight(value);
        }
        found.append({id, geometry});
    }
    return found;
}

inline std::optional<Window> waitForWindow(const QString& name, int width,
                                           const QProcess* program = nullptr) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        if (program && program->state() == QProcess::NotRunning) {
            return std::nullopt;
        }
        for (const Window& window : windowsNamed(name)) {
            if (width == 0 || window.geometry.width() == width) {
                return window;
            }
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

// A test program's main: the test object T run against a new Xvfb of this screen geometry,
// the server ended afterwards.
template <typename T> int runUnderXvfb(const QString& screen, int argc, char* argv[]) {
    if (!startServer(screen)) {
        qCritical("cannot start Xvfb");
        return 1;
    }
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        T test;
        result = QTest::qExec(&test, argc, argv);
    }
    server->terminate();
    server->waitForFinished(5000);
    delete server;
    return result;
}
