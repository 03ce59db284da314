// nodalux render as a script runs it: the built program, with no display. What it draws is
// the picture the program saves of the same plot, pixel for pixel; what it refuses it
// refuses in one line on standard error, leaving no file behind.
#include "FakeDesktop.h"
#include "WindowTestSupport.h"
#include "lessons/LessonFile.h"
#include "output/SavedPlot.h"
#include "program/App.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowRadchoice.h"

#include <QCheckBox>
#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// exitCode stays -1 when the program timed out or did not exit normally, so a comparison with 0
// fails.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// The built program in folder, with no display in its environment.
Run nodaluxIn(const QString& folder, const QStringList& arguments) {
    QProcess process;
    // The display variables are removed so the program runs as it would in a script without a
    // screen; if it needed one, every run here would fail.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(environment);
    // Relative -o paths land in the temporary folder, which mistakesLeaveNothing lists before and
    // after each run.
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(NODALUX_BINARY), arguments);
    // After 30 seconds the process is killed and reaped, and a default Run with exitCode -1 is
    // returned.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QString writeLessonFile(const QString& path, const Lesson& lesson) {
    QString error;
    if (!writeLesson(path, lesson, error)) {
        // qFatal stops the whole test program, since none of its tests can go on without the
        // lesson file.
        qFatal("%s", qPrintable(error));
    }
    // The path is returned so the call can be used where the path is needed.
    return path;
}

// Three views: 1s to 3s at Z* = 1, d x2-y2 in the xy plane, 2p and 3d up to 15 with R.
Lesson classLesson() {
    ViewSettings shells;
    shells.orbitals[0] = shells.orbitals[1] = shells.orbitals[2] = true;
    ViewSettings d;
    d.angular = true;
    d.angorbital = 7;
    ViewSettings p;
    p.orbitals[6] = p.orbitals[11] = true;
    // Two charges with two orbitals give four curves in that view.
    p.charges = "1,2";
    p.maxx = 15;
    p.distribution = false;
    p.linethickness = 3;
    return Lesson{{{"Shells", shells}, {"d x2-y2", d}, {"2p and 3d", p}}};
}

} // namespace

class TestRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void helpAndVersionNeedNoDisplay_data();
    void helpAndVersionNeedNoDisplay();
    void mistakesLeaveNothing_data();
    void mistakesLeaveNothing();
    void renderedPngIsTheSavedPicture();
    void renderedAngularPngIsTheSavedPicture();
    void lessonViewIsTheSavedPictureOfThatView();
    void everyViewToPdf();
    void curvesToCsv();
};

void TestRender::helpAndVersionNeedNoDisplay_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("printed");
    // --version must print the whole line; the other rows only need a fragment of what is printed.
    QTest::newRow("--version") << QStringList{"--version"} << "nodalux 1.75 December 31, 2021\n";
    QTest::newRow("-v") << QStringList{"-v"} << "nodalux 1.75";
    QTest::newRow("--help") << QStringList{"--help"} << "render --help";
    QTest::newRow("render --help") << QStringList{"render", "--help"} << "--lesson <file>";
}

void TestRender::helpAndVersionNeedNoDisplay() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, printed);
    QTemporaryDir dir;
    // Each run starts in an empty folder, and standard error must stay empty.
    const Run run = nodaluxIn(dir.path(), arguments);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(printed), qPrintable(run.out));
    QCOMPARE(run.err, QString());
}

void TestRender::mistakesLeaveNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Exit code 2 appears where an argument or the lesson is refused, and 1 where the request is
    // understood but the output cannot be made.
    QTest::addColumn<QString>("error");
    // The radial base has no -o; rows add their own.
    const QStringList radial{"render", "--radial", "1s"};
    QTest::newRow("unknown option") << QStringList{"--colour"} << 2 << "Unknown option";
    QTest::newRow("render option")
        << radial + QStringList{"--colour", "-o", "a.png"} << 2 << "Unknown option 'colour'";
    QTest::newRow("7s") << QStringList{"render", "--radial", "1s,7s", "-o", "a.png"} << 2
                        << "unknown radial orbital \"7s\"";
    QTest::newRow("g") << QStringList{"render", "--angular", "g", "-o", "a.png"} << 2
                       << "unknown angular orbital \"g\"";
    QTest::newRow("size") << radial + QStringList{"--size", "big", "-o", "a.png"} << 2 << "--size";
    QTest::newRow("gif") << radial + QStringList{"-o", "a.gif"} << 2 << "unknown format \"gif\"";
    QTest::newRow("angular csv") << QStringList{"render", "--angular", "p x", "-o", "a.csv"} << 1
                                 << "an angular view goes to png, svg or pdf";
    QTest::newRow("no -o") << radial << 2 << "give -o FILE";
    QTest::newRow("unwritable") << radial + QStringList{"-o", "missing/a.png"} << 1
                                << "missing/a.png cannot be written";
    // "." names a folder, which cannot be written as a file.
    QTest::newRow("folder") << radial + QStringList{"-o", "."} << 1 << "cannot be written";
    // none.nodalux is never created in the folder, so it cannot be read.
    QTest::newRow("no lesson") << QStringList{"render", "--lesson", "none.nodalux", "-o", "a.png"}
                               << 2 << "none.nodalux: The file cannot be read";
    QTest::newRow("newer lesson") << QStringList{"render", "--lesson", "newer.nodalux", "-o",
                                                 "a.png"}
                                  << 2 << "newer.nodalux: The lesson is of version 2";
    // The class lesson has three views, so view 4 is refused with the valid range.
    QTest::newRow("view 4") << QStringList{"render", "--lesson", "class.nodalux", "--view",
                                           "4",      "-o",       "a.png"}
                            << 2 << "views 1 to 3";
    // The third file cannot be written: the two before it go too.
    QTest::newRow("third view") << QStringList{"render", "--lesson", "class.nodalux", "--view",
                                               "all",    "-o",       "a.png"}
                                << 1 << "a-3.png cannot be written";
}

void TestRender::mistakesLeaveNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // Every row sees the same folder: the class lesson, a lesson of version 2, and a folder named
    // a-3.png that blocks the third output of "--view all".
    writeLessonFile(dir.filePath("class.nodalux"), classLesson());
    QFile newer(dir.filePath("newer.nodalux"));
    QVERIFY(newer.open(QIODevice::WriteOnly));
    newer.write(R"({"format": "nodalux-lesson", "version": 2, "views": [{}]})");
    newer.close();
    QVERIFY(QDir(dir.path()).mkdir("a-3.png"));
    // The listing is taken after setup, so any file a failed run leaves behind, including a-1.png
    // and a-2.png, shows up as a difference.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const Run run = nodaluxIn(dir.path(), arguments);
    QCOMPARE(run.exitCode, exitCode);
    // The message is exactly one line ending in a newline.
    QVERIFY2(run.err.endsWith('\n') && run.err.count('\n') == 1, qPrintable(run.err));
    QVERIFY2(run.err.startsWith("nodalux"), qPrintable(run.err));
    QVERIFY2(run.err.contains(error), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
}

// The program as a user drives it: Enter at the introduction, a radial plot of 1s and 2s
// at Z* = 1,2 up to r = 10 in a plot of 800 x 600, saved at size 1 without a stamp; the
// picture it saves is the one render writes.
void TestRender::renderedPngIsTheSavedPicture() {
    QTemporaryDir dir;
    const Run run = nodaluxIn(dir.path(), {"render", "--radial", "1s,2s", "--z", "1,2", "--maxx",
                                           "10", "--size", "800x600", "-o", "r.png"});
    QCOMPARE(run.exitCode, 0);
    const QImage rendered(dir.filePath("r.png"));
    QCOMPARE(rendered.size(), QSize(800, 600));

    FakeDesktop desktop;
    App app(&desktop);
    app.opening();
    // The plot size is set before the introduction is left, so the plot is drawn at 800 x 600 like
    // render's --size.
    app.setPlotSize(800, 600);
    settle();
    QCOMPARE(app.window1().plotSize(), QSize(800, 600));
    QTest::keyClick(app.intro(), Qt::Key_Return);
    settle();
    WindowRadchoice* chooser = app.radchoice();
    control<QCheckBox>(chooser, "CheckBox1", 0)->click();
    control<QCheckBox>(chooser, "CheckBox1", 1)->click();
    retype(control<QLineEdit>(chooser, "TextField3"), "1,2");
    retype(control<QLineEdit>(chooser, "TextField4"), "10");
    // ipf 1 and istamp 0 match the saved picture's size 1 without a stamp, as render draws it.
    app.state().ipf = 1;
    app.state().istamp = 0;
    QString error;
    // savedPicture returns nothing and fills error when it cannot make the picture.
    const auto saved = savedPicture(app.state(), app.window1(), desktop.now(), error);
    QVERIFY2(saved, qPrintable(error));
    // Both images are converted to RGB32 so that only pixels are compared, not how each file
    // stores them.
    QCOMPARE(rendered.convertToFormat(QImage::Format_RGB32),
             saved->image().convertToFormat(QImage::Format_RGB32));
}

void TestRender::renderedAngularPngIsTheSavedPicture() {
    QTemporaryDir dir;
    const Run run = nodaluxIn(dir.path(), {"render", "--angular", "d z2", "--plane", "xz", "--size",
                                           "640x480", "-o", "a.png"});
    QCOMPARE(run.exitCode, 0);
    FakeDesktop desktop;
    App app(&desktop);
    app.opening();
    app.setPlotSize(640, 480);
    settle();
    // PushButton3 on the introduction leads to the angular chooser.
    control<QPushButton>(app.intro(), "PushButton3")->click(); // "Angular"
    settle();
    WindowAngchoice* chooser = app.angchoice();
    // Index 4 and plane index 1 are picked to match render's "d z2" and "--plane xz"; the pixel
    // comparison below holds the two together.
    control<QRadioButton>(chooser, "RadioButton0", 4)->click();
    control<QRadioButton>(chooser, "RadioButton1", 1)->click();
    control<QCheckBox>(chooser, "CheckBox1")->click(); // not squared
    app.state().ipf = 1;
    app.state().istamp = 0;
    QString error;
    const auto saved = savedPicture(app.state(), app.window1(), desktop.now(), error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(QImage(dir.filePath("a.png")).convertToFormat(QImage::Format_RGB32),
             saved->image().convertToFormat(QImage::Format_RGB32));
}

// A lesson opened in the program and stepped to its third view saves what render draws of
// that view.
void TestRender::lessonViewIsTheSavedPictureOfThatView() {
    QTemporaryDir dir;
    Lesson lesson = classLesson();
    // Every view is given size 1 and no stamp, so render and the saved picture agree whatever the
    // time.
    for (LessonView& view : lesson.views) {
        view.settings.ipf = 1;
        view.settings.stamp = false;
    }
    const QString path = writeLessonFile(dir.filePath("class.nodalux"), lesson);
    const Run run = nodaluxIn(dir.path(), {"render", "--lesson", path, "--view", "3", "--size",
                                           "800x600", "-o", "v3.png"});
    QCOMPARE(run.exitCode, 0);
    FakeDesktop desktop;
    App app(&desktop);
    // The plot size is set before the lesson opens its first view.
    app.setPlotSize(800, 600);
    app.openingWithLesson(path);
    settle();
    // Two Page Downs step from the first view to the third.
    for (int step = 0; step < 2; ++step) {
        QTest::keyClick(&app.window1(), Qt::Key_PageDown);
        settle();
    }
    QCOMPARE(app.viewIndex(), 2);
    QString error;
    const auto saved = savedPicture(app.state(), app.window1(), desktop.now(), error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(QImage(dir.filePath("v3.png")).convertToFormat(QImage::Format_RGB32),
             saved->image().convertToFormat(QImage::Format_RGB32));
}

void TestRender::everyViewToPdf() {
    QTemporaryDir dir;
    writeLessonFile(dir.filePath("class.nodalux"), classLesson());
    const Run run = nodaluxIn(dir.path(), {"render", "--lesson", "class.nodalux", "--view", "all",
                                           "--format", "pdf", "-o", "class.pdf"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    // With --view all, each view is written to the -o name with -1, -2 or -3 before the suffix.
    for (const char* name : {"class-1.pdf", "class-2.pdf", "class-3.pdf"}) {
        QFile file(dir.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        // Each file begins with the PDF signature.
        QVERIFY(file.read(5) == "%PDF-");
    }
    // The bare -o name itself is not written.
    QVERIFY(!QFile::exists(dir.filePath("class.pdf")));
}

void TestRender::curvesToCsv() {
    // The same text as "Export Data…" writes for that plot, from the file's suffix.
    QTemporaryDir dir;
    // The csv suffix on -o alone selects the curve table instead of a picture.
    const Run run = nodaluxIn(dir.path(), {"render", "--radial", "1s,2p", "--z", "1,2",
                                           "--function", "--maxx", "4", "-o", "curves.csv"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    QFile file(dir.filePath("curves.csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    // The header is r, then one column for each orbital at each Z*, with the orbitals varying
    // fastest: 1s and 2p at Z* = 1, then at Z* = 2.
    QCOMPARE(lines.first(), QByteArray("r,1s Z*=1 R,2p Z*=1 R,1s Z*=2 R,2p Z*=2 R"));
    QVERIFY(lines.size() > 100);
    // The first row is at r = 0.
    QVERIFY(lines[1].startsWith("0,"));
    // Plain decimal points, four values a row.
    QCOMPARE(lines[1].count(','), 4);
}

// QTEST_MAIN provides main, and the moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestRender)
#include "tst_render.moc"
