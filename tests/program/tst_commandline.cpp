// The command line read without running anything: what render is asked to draw, and the
// one line that says what is wrong.
#include "program/CommandLine.h"

#include <QTemporaryDir>
#include <QTest>

#include "lessons/LessonFile.h"

using namespace nodalux;

// Checks parseRenderArguments, parseStartArguments and renderFileNames on argument lists alone;
// nothing is drawn.
class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void radialOptions();
    void angularOptions();
    void lessonViews_data();
    void lessonViews();
    void mistakes_data();
    void mistakes();
    void startArguments_data();
    void startArguments();
    void numberedFiles_data();
    void numberedFiles();
};

namespace {

// Adds the program name and the render subcommand in front of the options. On a parse error it
// logs the message and returns a default request, so the test's own checks then fail.
RenderRequest parsed(const QStringList& options) {
    const RenderArguments result = parseRenderArguments(QStringList{"nodalux", "render"} + options);
    if (!result.request) {
        qWarning("%s", qPrintable(result.error));
        return {};
    }
    return *result.request;
}

} // namespace

void TestCommandLine::radialOptions() {
    // --function chooses R over the distribution, and --size takes WIDTHxHEIGHT.
    const RenderRequest r = parsed({"--radial", "1s,2s", "--z", "1,2", "--function", "--pm",
                                    "--maxx", "10", "--size", "640x480", "-o", "out.png"});
    QCOMPARE(r.views.size(), std::size_t(1));
    const ViewSettings& v = r.views.front();
    QVERIFY(!v.angular);
    // "1s,2s" ticks the first two orbitals, and the count shows that no other orbital is ticked.
    QVERIFY(v.orbitals[0] && v.orbitals[1]);
    QCOMPARE(std::count(v.orbitals.begin(), v.orbitals.end(), true), 2);
    // Charges stay as the text given; they are not parsed into numbers here.
    QCOMPARE(v.charges, std::string("1,2"));
    // A charge bound to an orbital, "4s=2.2", also passes through as written.
    QCOMPARE(parsed({"--radial", "4s", "--z", "4s=2.2,1", "-o", "k.png"}).views.front().charges,
             std::string("4s=2.2,1"));
    QVERIFY(!v.distribution);
    QVERIFY(v.plusminus);
    QCOMPARE(v.maxx, 10.0f);
    QCOMPARE(r.width, 640);
    QCOMPARE(r.height, 480);
    // The format comes from the output suffix when no --format is given.
    QCOMPARE(r.format, QStringLiteral("png"));
    QCOMPARE(r.output, QStringLiteral("out.png"));
    // The stamp is off unless --stamp is given.
    QVERIFY(!r.stamp);
    // Left out, the switches are those of the program's start.
    const ViewSettings plain = parsed({"--radial", "3d", "-o", "x.svg"}).views.front();
    // The defaults are the distribution, Z* 1 and maxx 25.
    QVERIFY(plain.distribution);
    QCOMPARE(plain.charges, std::string("1"));
    QCOMPARE(plain.maxx, 25.0f);
}

void TestCommandLine::angularOptions() {
    const RenderRequest r =
        parsed({"--angular", "d z2", "--plane", "xz", "--squared", "-o", "d.pdf", "--stamp"});
    // "d z2" is angular orbital 4, and the xz plane is view 1.
    const ViewSettings& v = r.views.front();
    QVERIFY(v.angular);
    QCOMPARE(v.angorbital, Integer(4));
    QCOMPARE(v.angview, Integer(1));
    QVERIFY(v.squared);
    QCOMPARE(r.format, QStringLiteral("pdf"));
    QVERIFY(r.stamp);
    // Without --plane the view is 0, and without --squared the function is unsquared; the output
    // "f" has no suffix and is still accepted.
    const ViewSettings unsquared = parsed({"--angular", "f y(3x2-y2)", "-o", "f"}).views.front();
    QCOMPARE(unsquared.angorbital, Integer(15));
    QCOMPARE(unsquared.angview, Integer(0));
    QVERIFY(!unsquared.squared);
}

void TestCommandLine::lessonViews_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QList<int>>("orbitals"); // the one orbital ticked in each view drawn
    // The default is the first view only; "2" counts from one, so it gives index 1; "all" gives
    // every view in file order.
    QTest::newRow("default") << QString() << QList<int>{0};
    QTest::newRow("2") << "2" << QList<int>{1};
    QTest::newRow("all") << "all" << QList<int>{0, 1, 2};
}

void TestCommandLine::lessonViews() {
    QFETCH(QString, view);
    QFETCH(QList<int>, orbitals);
    // The temporary folder and the lesson in it are removed when dir goes out of scope.
    QTemporaryDir dir;
    Lesson lesson;
    // Each view ticks only orbital i, so the ticked orbital tells which view came back.
    for (int i = 0; i < 3; ++i) {
        ViewSettings v;
        v.orbitals[static_cast<std::size_t>(i)] = true;
        lesson.views.push_back({"view", v});
    }
    const QString path = dir.filePath("l.nodalux");
    QString error;
    // The lesson file must be written first; a failed write ends the test here.
    QVERIFY(writeLesson(path, lesson, error));
    QStringList options{"--lesson", path, "-o", "out.pdf"};
    if (!view.isEmpty()) {
        options << "--view" << view;
    }
    const RenderRequest r = parsed(options);
    // The number of views must match, and the i-th returned view must tick the i-th expected
    // orbital.
    QCOMPARE(r.views.size(), static_cast<std::size_t>(orbitals.size()));
    for (qsizetype i = 0; i < orbitals.size(); ++i) {
        QVERIFY(
            r.views[static_cast<std::size_t>(i)].orbitals[static_cast<std::size_t>(orbitals[i])]);
    }
}

void TestCommandLine::mistakes_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("error"); // a part of the line
    QTest::newRow("nothing") << QStringList{"-o", "x.png"} << "give one of";
    QTest::newRow("two plots") << QStringList{"--radial", "1s", "--angular", "s", "-o", "x"}
                               << "give one of";
    QTest::newRow("unknown option")
        << QStringList{"--radial", "1s", "--colour", "-o", "x"} << "Unknown option 'colour'";
    QTest::newRow("value missing") << QStringList{"--radial"} << "Missing value after '--radial'";
    // Parsing stops at the unknown name, and the message quotes it.
    QTest::newRow("7s") << QStringList{"--radial", "1s,7s", "-o", "x"}
                        << "unknown radial orbital \"7s\"";
    // The trailing comma yields an empty name, quoted as "".
    QTest::newRow("empty orbital")
        << QStringList{"--radial", "1s,", "-o", "x"} << "unknown radial orbital \"\"";
    QTest::newRow("d z3") << QStringList{"--angular", "d z3", "-o", "x"}
                          << "unknown angular orbital";
    QTest::newRow("plane") << QStringList{"--angular", "s", "--plane", "xx", "-o", "x"}
                           << "unknown plane \"xx\"";
    QTest::newRow("Z* word") << QStringList{"--radial", "1s", "--z", "1,a", "-o", "x"}
                             << "Z* \"a\" is not a positive number";
    // A charge bound to an unknown orbital is reported as not being a positive number.
    QTest::newRow("Z* bound to nothing") << QStringList{"--radial", "1s", "--z", "7s=2", "-o", "x"}
                                         << "Z* \"7s=2\" is not a positive number";
    // "-1" is taken as the value of --z, not as an option, so the message is about the number.
    QTest::newRow("Z* negative") << QStringList{"--radial", "1s", "--z", "-1", "-o", "x"}
                                 << "not a positive number";
    QTest::newRow("both kinds") << QStringList{"--radial",       "1s", "--function",
                                               "--distribution", "-o", "x"}
                                << "exclude each other";
    // Zero and a word are both refused, and the message names --maxx.
    QTest::newRow("maxx 0") << QStringList{"--radial", "1s", "--maxx", "0", "-o", "x"} << "--maxx";
    QTest::newRow("maxx word") << QStringList{"--radial", "1s", "--maxx", "far", "-o", "x"}
                               << "--maxx";
    QTest::newRow("radial switch on angular")
        << QStringList{"--angular", "s", "--pm", "-o", "x"} << "go with --radial";
    QTest::newRow("squared on radial")
        << QStringList{"--radial", "1s", "--squared", "-o", "x"} << "with --angular";
    QTest::newRow("view without lesson")
        << QStringList{"--radial", "1s", "--view", "2", "-o", "x"} << "--view goes with --lesson";
    // A size without an x, one too small and one too large are all refused.
    QTest::newRow("size") << QStringList{"--radial", "1s", "--size", "800", "-o", "x"} << "--size";
    QTest::newRow("size small") << QStringList{"--radial", "1s", "--size", "8x8", "-o", "x"}
                                << "--size";
    QTest::newRow("size large") << QStringList{"--radial", "1s", "--size", "20000x10", "-o", "x"}
                                << "--size";
    QTest::newRow("no output") << QStringList{"--radial", "1s"} << "give -o FILE";
    QTest::newRow("format gif") << QStringList{"--radial", "1s", "--format", "gif", "-o", "x"}
                                << "unknown format \"gif\"";
    // An unknown suffix on -o is refused even without --format.
    QTest::newRow("suffix jpg") << QStringList{"--radial", "1s", "-o", "x.jpg"} << "\"jpg\"";
    QTest::newRow("stray argument")
        << QStringList{"--radial", "1s", "-o", "x", "extra"} << "unexpected argument \"extra\"";
    QTest::newRow("lesson without a name")
        << QStringList{"--lesson", "", "-o", "x"} << "--lesson needs a file";
    // The message starts with the lesson's path.
    QTest::newRow("missing lesson") << QStringList{"--lesson", "/nonexistent/l.nodalux", "-o", "x"}
                                    << "/nonexistent/l.nodalux: The file cannot be read";
}

void TestCommandLine::mistakes() {
    QFETCH(QStringList, options);
    QFETCH(QString, error);
    const RenderArguments result = parseRenderArguments(QStringList{"nodalux", "render"} + options);
    QVERIFY(!result.request);
    QVERIFY2(result.error.contains(error), qPrintable(result.error));
    // Every message is a single line.
    QVERIFY(!result.error.contains('\n'));
}

void TestCommandLine::startArguments_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("print");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("lesson");
    // An empty expected print or error means that field must be empty; otherwise the field must
    // contain the text. lesson must match exactly.
    QTest::newRow("none") << QStringList{} << ""
                          << ""
                          << "";
    QTest::newRow("lesson") << QStringList{"a.nodalux"} << ""
                            << ""
                            << "a.nodalux";
    // --version and --help print text and set no error.
    QTest::newRow("version") << QStringList{"--version"} << "nodalux 1.75"
                             << ""
                             << "";
    QTest::newRow("help") << QStringList{"--help"} << "nodalux render --help"
                          << ""
                          << "";
    // Two bare arguments are refused, since at most one lesson can be opened.
    QTest::newRow("two lessons") << QStringList{"a", "b"} << ""
                                 << "at most one lesson"
                                 << "";
    QTest::newRow("unknown") << QStringList{"--fast"} << ""
                             << "Unknown option 'fast'"
                             << "";
}

void TestCommandLine::startArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, print);
    QFETCH(QString, error);
    QFETCH(QString, lesson);
    const StartArguments start = parseStartArguments(QStringList{"nodalux"} + arguments);
    QVERIFY2(print.isEmpty() ? start.print.isEmpty() : start.print.contains(print),
             qPrintable(start.print));
    QVERIFY2(error.isEmpty() ? start.error.isEmpty() : start.error.contains(error),
             qPrintable(start.error));
    QCOMPARE(start.lesson, lesson);
}

void TestCommandLine::numberedFiles_data() {
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("names");
    // A single file keeps its name. Several files get -1, -2, … before the suffix, or at the end
    // when there is none. A dot in a folder name is not taken as a suffix.
    QTest::newRow("one") << "a/b.pdf" << 1 << QStringList{"a/b.pdf"};
    QTest::newRow("three") << "a/b.pdf" << 3 << QStringList{"a/b-1.pdf", "a/b-2.pdf", "a/b-3.pdf"};
    QTest::newRow("no suffix") << "plot" << 2 << QStringList{"plot-1", "plot-2"};
    QTest::newRow("dotted folder") << "v1.2/plot" << 2 << QStringList{"v1.2/plot-1", "v1.2/plot-2"};
}

void TestCommandLine::numberedFiles() {
    QFETCH(QString, output);
    QFETCH(int, count);
    QFETCH(QStringList, names);
    QCOMPARE(renderFileNames(output, static_cast<std::size_t>(count)), names);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
