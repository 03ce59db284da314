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

#include "XSession.h"

namespace {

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
    return runUnderXvfb<TestEndToEnd>(QStringLiteral("1600x1000x24"), argc, argv);
}

#include "tst_endtoend.moc"
