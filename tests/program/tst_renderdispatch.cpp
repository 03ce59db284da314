// nodalux hands `render` to a renderer of its own that loads no window libraries. What it
// writes is byte for byte what the render code draws in this process, on the platform the
// window program's pictures are made on in tests: its own platform, which reads only the
// plot's font until a letter needs another (Chinese words do), draws the same pixels. The
// window libraries and platform plugins really stay out of it; and a launcher whose parts
// are missing says so in one line instead of failing silently.
#include "program/CommandLine.h"
#include "program/Render.h"
#include "program/Translations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;

namespace {

struct Run {
    int exitCode = -1;
    QString err;
    QByteArray out;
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
            QString::fromLocal8Bit(process.readAllStandardError()),
            process.readAllStandardOutput()};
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
    void fontConfigurationReadOnlyForOtherLetters_data();
    void fontConfigurationReadOnlyForOtherLetters();
    void missingPartIsOneLine_data();
    void missingPartIsOneLine();
};

void TestRenderDispatch::renderedFileIsWhatTheRenderCodeDraws_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language"); // of the desktop, empty for English
    QTest::newRow("png") << QStringList{"--radial", "1s,2s,3s", "--z", "1", "-o", "out.png"}
                         << QString();
    QTest::newRow("angular png") << QStringList{"--angular", "d z2",    "--plane", "xz",
                                                "--size",    "640x480", "-o",      "out.png"}
                                 << QString();
    QTest::newRow("svg") << QStringList{"--radial", "2p,3d",  "--z", "1,2", "--function",
                                        "--pm",     "--maxx", "12",  "-o",  "out.svg"}
                         << QString();
    QTest::newRow("csv") << QStringList{"--radial", "1s,2p", "--maxx", "4", "-o", "out.csv"}
                         << QString();
    // A pipe is written into, not replaced by a file.
    QTest::newRow("png to standard output")
        << QStringList{"--radial", "3d", "--size", "320x240", "-o", "/dev/stdout"} << QString();
    // Chinese captions: the letters come from the system's Chinese font.
    QTest::newRow("png in Chinese")
        << QStringList{"--radial", "1s,2s", "--z", "1", "-o", "out.png"} << "zh_CN";
    QTest::newRow("angular png in Chinese")
        << QStringList{"--angular", "p x", "--plane", "xy", "--squared", "-o", "out.png"}
        << "zh_CN";
}

void TestRenderDispatch::renderedFileIsWhatTheRenderCodeDraws() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!language.isEmpty()) {
        // The desktop's language, and nothing else: fontconfig's choice among the Chinese,
        // Japanese and Korean faces follows LANG, which stays that of this process.
        environment.insert(QStringLiteral("LANGUAGE"), language);
        QVERIFY(useLanguage(QLocale(language)));
    }
    const Run run = start(QStringLiteral(NODALUX_BINARY), dir.path(),
                          QStringList{"render"} + arguments, environment);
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
    useLanguage(QLocale::c());
    QVERIFY2(!here.isEmpty(), qPrintable(error));
    const QByteArray written =
        output == QLatin1String("/dev/stdout") ? run.out : contents(dir.filePath(output));
    QVERIFY(written == here);
}

// The loader's own report of what it loads: the window program loads Widgets (so the report
// would show it), the renderer does not, nor any platform plugin, its own being built in.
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
    QVERIFY(window.contains(QLatin1String("libQt6Widgets.so")));
    QVERIFY(!render.contains(QLatin1String("/platforms/")));
    for (const char* library : {"libQt6Widgets.so", "libQt6PrintSupport.so", "libQt6Network.so"}) {
        QVERIFY2(!render.contains(QLatin1String(library)), library);
    }
}

// Reading the desktop's whole font configuration costs more than drawing the plot: the
// renderer does it only when a text has letters its own font lacks. Fontconfig says when it
// reads its configuration.
void TestRenderDispatch::fontConfigurationReadOnlyForOtherLetters_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("read");
    QTest::newRow("English") << "en" << false;
    QTest::newRow("German") << "de" << false;
    QTest::newRow("Chinese") << "zh_CN" << true;
}

void TestRenderDispatch::fontConfigurationReadOnlyForOtherLetters() {
    QFETCH(QString, language);
    QFETCH(bool, read);
    QTemporaryDir dir;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    // The stamp's date follows the locale, which might want letters of its own (Korean
    // does): here it is the plain one, and the language alone decides.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("FC_DEBUG"), QStringLiteral("1024"));
    const Run run = start(QStringLiteral(NODALUX_BINARY), dir.path(),
                          {"render", "--radial", "1s,2p", "--stamp", "-o", "out.png"}, environment);
    QCOMPARE(run.exitCode, 0);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.png"))).size() > 0);
    QCOMPARE(run.out.contains("Loading config file"), read);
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
