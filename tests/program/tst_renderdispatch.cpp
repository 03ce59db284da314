// nodalux hands `render` to a program of its own that loads no window libraries. What that
// program writes is byte for byte what the render code draws in this process; the window
// libraries really stay out of it; and a launcher whose parts are missing says so in one
// line instead of failing silently.
#include "program/CommandLine.h"
#include "program/Render.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;

namespace {

struct Run {
    int exitCode = -1;
    QString err;
};

Run start(const QString& program, const QString& folder, const QStringList& arguments,
          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    QProcessEnvironment without = environment;
    without.remove(QStringLiteral("DISPLAY"));
    without.remove(QStringLiteral("WAYLAND_DISPLAY"));
    without.remove(QStringLiteral("QT_QPA_PLATFORM"));
    process.setProcessEnvironment(without);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAllStandardError())};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every library the dynamic loader reported loading, in all the processes of a run whose
// reports went to files starting with prefix.
QString loadedLibraries(const QString& folder, const QString& prefix) {
    QString all;
    for (const QString& name : QDir(folder).entryList({prefix + QLatin1Char('*')}, QDir::Files)) {
        all += QString::fromLocal8Bit(contents(QDir(folder).filePath(name)));
    }
    return all;
}

} // namespace

class TestRenderDispatch : public QObject {
    Q_OBJECT

private slots:
    void renderedFileIsWhatTheRenderCodeDraws_data();
    void renderedFileIsWhatTheRenderCodeDraws();
    void renderLoadsNoWindowLibraries();
    void missingPartIsOneLine_data();
    void missingPartIsOneLine();
};

void TestRenderDispatch::renderedFileIsWhatTheRenderCodeDraws_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("png") << QStringList{"--radial", "1s,2s,3s", "--z", "1", "-o", "out.png"};
    QTest::newRow("angular png") << QStringList{"--angular", "d z2",    "--plane", "xz",
                                                "--size",    "640x480", "-o",      "out.png"};
    QTest::newRow("svg") << QStringList{"--radial", "2p,3d",  "--z", "1,2", "--function",
                                        "--pm",     "--maxx", "12",  "-o",  "out.svg"};
    QTest::newRow("csv") << QStringList{"--radial", "1s,2p", "--maxx", "4", "-o", "out.csv"};
}

void TestRenderDispatch::renderedFileIsWhatTheRenderCodeDraws() {
    QFETCH(QStringList, arguments);
    QTemporaryDir dir;
    const Run run =
        start(QStringLiteral(NODALUX_BINARY), dir.path(), QStringList{"render"} + arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.err, QString());
    const QString output = arguments.last();

    const RenderArguments parsed =
        parseRenderArguments(QStringList{"nodalux", "render"} + arguments);
    QVERIFY2(parsed.request, qPrintable(parsed.error));
    QCOMPARE(parsed.request->views.size(), std::size_t(1));
    QString error;
    const QByteArray here = renderView(parsed.request->views.front(), *parsed.request,
                                       QDateTime::currentDateTime(), error);
    QVERIFY2(!here.isEmpty(), qPrintable(error));
    QVERIFY(contents(dir.filePath(output)) == here);
}

// The loader's own report of what it loads, the platform plugin included: the window
// program loads Widgets (so the report would show it), the renderer does not.
void TestRenderDispatch::renderLoadsNoWindowLibraries() {
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), dir.filePath(QStringLiteral("render")));
    QCOMPARE(start(QStringLiteral(NODALUX_BINARY), dir.path(),
                   {"render", "--radial", "1s", "-o", "out.png"}, environment)
                 .exitCode,
             0);
    environment.insert(QStringLiteral("LD_DEBUG_OUTPUT"), dir.filePath(QStringLiteral("window")));
    QCOMPARE(start(QStringLiteral(NODALUX_BINARY), dir.path(), {"--version"}, environment).exitCode,
             0);

    const QString render = loadedLibraries(dir.path(), QStringLiteral("render"));
    const QString window = loadedLibraries(dir.path(), QStringLiteral("window"));
    QVERIFY2(render.contains(QLatin1String("libQt6Gui.so")), "the loader reported nothing");
    QVERIFY(render.contains(QLatin1String("libqoffscreen.so")));
    QVERIFY(window.contains(QLatin1String("libQt6Widgets.so")));
    for (const char* library : {"libQt6Widgets.so", "libQt6PrintSupport.so", "libQt6Network.so"}) {
        QVERIFY2(!render.contains(QLatin1String(library)), library);
    }
}

// nodalux alone, without the two programs it starts.
void TestRenderDispatch::missingPartIsOneLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("missing");
    QTest::newRow("render") << QStringList{"render", "--radial", "1s", "-o", "out.png"}
                            << "nodalux-render.so";
    QTest::newRow("window") << QStringList{"--version"} << "nodalux-window";
}

void TestRenderDispatch::missingPartIsOneLine() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, missing);
    QTemporaryDir dir;
    const QString alone = dir.filePath(QStringLiteral("nodalux"));
    QVERIFY(QFile::copy(QStringLiteral(NODALUX_BINARY), alone));
    const Run run = start(alone, dir.path(), arguments);
    QCOMPARE(run.exitCode, 127);
    QVERIFY2(run.err.startsWith("nodalux: ") && run.err.count('\n') == 1 && run.err.endsWith('\n'),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(missing), qPrintable(run.err));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("out.png"))));
}

QTEST_MAIN(TestRenderDispatch)
#include "tst_renderdispatch.moc"
