// The orbital's 3-D view on a real X server with Mesa's software renderer (llvmpipe), as on
// a machine without a graphics card: 3d z2 opened from a lesson shows its red lobes and its
// blue ring, on the screen and in the picture that copying draws off the screen. The
// screenshot is left in the working folder for a person to look at.
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

#include "XSession.h"

namespace {

struct Lobes {
    int red = 0;
    int blue = 0;
};

// Pixels of the lit surface: strongly red or strongly blue, whatever the light makes of it.
Lobes lobesIn(const QImage& image, const QRect& area) {
    Lobes lobes;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            lobes.red += c.red() > 120 && c.green() < 90 && c.blue() < 90;
            lobes.blue += c.blue() > 120 && c.red() < 90 && c.green() < 90;
        }
    }
    return lobes;
}

} // namespace

class TestOrbitalView : public QObject {
    Q_OBJECT

private slots:
    void surfaceShowsBothSigns();
};

void TestOrbitalView::surfaceShowsBothSigns() {
    QTemporaryDir dir;
    const QString lesson = dir.filePath("z2.nodalux");
    {
        QFile file(lesson);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "nodalux-lesson", "version": 1, "views": [{"name": "3d z2",
            "plot": "orbital", "orbital": {"n": 3, "function": "d z2", "probability": 90,
            "show": "surface"}}]})");
    }
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("LIBGL_ALWAYS_SOFTWARE", "1");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    std::optional<Window> plot;
    // A fresh Xvfb now and then turns a client away at connection: a second start.
    for (int attempt = 0; attempt < 2 && !plot; ++attempt) {
        program.start(QStringLiteral(NODALUX_BINARY), {lesson});
        QVERIFY(program.waitForStarted(5000));
        plot = waitForWindow(QStringLiteral("^Orbital$"), 800, &program);
    }
    QVERIFY2(plot, "the plot window did not appear");

    QImage shot;
    Lobes lobes;
    QElapsedTimer timer;
    timer.start();
    // The surface is worked out in the background and drawn by software: give it time.
    while (timer.elapsed() < 30000 && (lobes.red < 2000 || lobes.blue < 2000)) {
        QThread::msleep(300);
        shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
        lobes = lobesIn(shot, plot->geometry.intersected(shot.rect()));
    }
    shot.save(QStringLiteral("orbitalview-3dz2.png"));
    QVERIFY2(
        lobes.red >= 2000 && lobes.blue >= 2000,
        qPrintable(QStringLiteral("%1 red and %2 blue pixels").arg(lobes.red).arg(lobes.blue)));

    // A drag turns the surface; Home turns it back, to the very same picture.
    const QRect area = plot->geometry.intersected(shot.rect()).adjusted(0, 40, 0, 0);
    const QImage before = shot.copy(area);
    const QPoint inPlot = plot->geometry.center();
    const auto at = [](const QPoint& p) {
        return QStringList{QString::number(p.x()), QString::number(p.y())};
    };
    xdotool(QStringList{"mousemove"} + at(inPlot) + QStringList{"mousedown", "1"});
    for (int step = 1; step <= 6; ++step) {
        xdotool(QStringList{"mousemove"} + at(inPlot + QPoint(20 * step, 5 * step)));
        QThread::msleep(50);
    }
    xdotool({"mouseup", "1"});
    QThread::msleep(1500);
    const QImage turned = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area);
    QVERIFY(turned != before);
    xdotool({"key", "Home"});
    QImage back;
    timer.restart();
    while (timer.elapsed() < 10000 && back != before) {
        QThread::msleep(300);
        back = QGuiApplication::primaryScreen()->grabWindow(0).toImage().copy(area);
    }
    QVERIFY2(back == before, "Home did not turn the surface back");

    // Ctrl+C copies the plot as saving draws it: the surface drawn again off the screen, at
    // four times the window's size.
    QGuiApplication::clipboard()->clear();
    xdotool({"key", "ctrl+c"});
    QImage copied;
    timer.restart();
    while (timer.elapsed() < 20000 && copied.isNull()) {
        QTest::qWait(200);
        copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    }
    QVERIFY2(!copied.isNull(), "nothing was copied");
    const Lobes big = lobesIn(copied, copied.rect());
    QVERIFY2(
        big.red >= 16 * 2000 && big.blue >= 16 * 2000,
        qPrintable(QStringLiteral("copied: %1 red and %2 blue pixels").arg(big.red).arg(big.blue)));

    xdotool({"key", "ctrl+q"});
    QVERIFY2(program.waitForFinished(10000), "Ctrl+Q did not end the program");
    QCOMPARE(program.exitCode(), 0);
}

int main(int argc, char* argv[]) {
    return runUnderXvfb<TestOrbitalView>(QStringLiteral("1600x1000x24"), argc, argv);
}

#include "tst_orbitalview.moc"
