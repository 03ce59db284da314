// Runs the built program on an X server of its own (Xvfb) and uses it as a person would,
// through the X server: Enter at the introduction, a click on 1s, a look at the screen,
// Ctrl+C to copy the plot, Ctrl+Q. Screenshots are left in the working folder for a person
// to look at.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLocalSocket>
#include <QMimeData>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QThread>

#include <cstdlib>
#include <optional>

namespace {

QProcess* server = nullptr;
QString display;

// Starts Xvfb on the first free display from :91 on.
bool startServer() {
    for (int number = 91; number < 120; ++number) {
        if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)) ||
            QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number))) {
            continue;
        }
        display = QStringLiteral(":%1").arg(number);
        server = new QProcess;
        server->start(QStringLiteral("Xvfb"),
                      {display, "-screen", "0", "1600x1000x24", "-nolisten", "tcp"});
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

QString xdotool(const QStringList& arguments) {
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
QList<Window> windowsNamed(const QString& name) {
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

std::optional<Window> waitForWindow(const QString& name, int width,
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

int pixelsOf(const QImage& image, const QRect& area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return count;
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void studentPlotsTheFirstOrbital();
};

void TestEndToEnd::studentPlotsTheFirstOrbital() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    program.setProcessEnvironment(environment);
    std::optional<Window> intro;
    // Now and then a fresh Xvfb turns a client away at connection; the program then ends at
    // once, and a second start is the user's next try.
    for (int attempt = 0; attempt < 2 && !intro; ++attempt) {
        program.start(QStringLiteral(NODALUX_BINARY), {});
        QVERIFY(program.waitForStarted(5000));
        intro = waitForWindow(QStringLiteral("^Nodalux$"), 0, &program);
    }
    QVERIFY2(intro, "the introduction did not appear");
    // Only the introduction is on the screen at first.
    QVERIFY(windowsNamed(QStringLiteral("Function")).isEmpty());

    // Enter at the introduction: the pointer over it gives it the keyboard.
    const QPoint centre = intro->geometry.center();
    xdotool({"mousemove", QString::number(centre.x()), QString::number(centre.y())});
    xdotool({"key", "Return"});
    const auto chooser = waitForWindow(QStringLiteral("^Radial Function$"), 330);
    QVERIFY2(chooser, "the radial chooser did not appear");
    const auto plot = waitForWindow(QStringLiteral("^Radial Function$"), 800);
    QVERIFY2(plot, "the plot window did not appear");

    // Tick 1s: its box stands at (20, 60) in the chooser.
    const QPoint box = chooser->geometry.topLeft() + QPoint(28, 70);
    xdotool({"mousemove", QString::number(box.x()), QString::number(box.y()), "click", "1"});

    QImage shot;
    QElapsedTimer timer;
    timer.start();
    int blue = 0;
    while (timer.elapsed() < 10000 && blue < 200) {
        QThread::msleep(200);
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        blue = pixelsOf(shot, plot->geometry.intersected(shot.rect()), qRgb(0, 0, 255));
    }
    shot.save(QStringLiteral("endtoend-radial.png"));
    QVERIFY2(blue >= 200, qPrintable(QStringLiteral("%1 blue pixels in the plot").arg(blue)));
    // Nothing of the curve outside the plot window.
    QCOMPARE(pixelsOf(shot, chooser->geometry.intersected(shot.rect()), qRgb(0, 0, 255)), 0);

    // Ctrl+C over the plot window offers the plot to other programs as a picture of the
    // saving size (4 times the window's at the start) and as SVG.
    const QPoint inPlot = plot->geometry.center();
    xdotool({"mousemove", QString::number(inPlot.x()), QString::number(inPlot.y())});
    xdotool({"key", "ctrl+c"});
    QClipboard* clipboard = QGuiApplication::clipboard();
    timer.restart();
    while (timer.elapsed() < 10000 &&
           !clipboard->mimeData()->hasFormat(QStringLiteral("image/svg+xml"))) {
        QTest::qWait(200);
    }
    const QMimeData* copied = clipboard->mimeData();
    QVERIFY2(copied->hasFormat(QStringLiteral("image/svg+xml")),
             qPrintable(copied->formats().join(' ')));
    const QByteArray svg = copied->data(QStringLiteral("image/svg+xml"));
    QVERIFY(svg.contains(">1s</text>") && svg.contains(">Z* = 1</text>"));
    QCOMPARE(qvariant_cast<QImage>(copied->imageData()).size(), QSize(3200, 2400));

    xdotool({"key", "ctrl+q"});
    QVERIFY2(program.waitForFinished(10000), "Ctrl+Q did not end the program");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char* argv[]) {
    if (!startServer()) {
        qCritical("cannot start Xvfb");
        return 1;
    }
    qputenv("DISPLAY", display.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 0;
    {
        QGuiApplication app(argc, argv);
        TestEndToEnd test;
        result = QTest::qExec(&test, argc, argv);
    }
    server->terminate();
    server->waitForFinished(5000);
    delete server;
    return result;
}

#include "tst_endtoend.moc"
