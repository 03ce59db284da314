// Lesson files without any window: what is written reads back the same, and every kind of
// bad file is refused with a message that names the file and the problem.
#include "FileSizeLimit.h"
#include "lessons/LessonFile.h"
#include "platform/Process.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;

namespace {

// A lesson of four views that differ from the start values in every field.
Lesson sampleViews() {
    Lesson lesson;
    ViewSettings radial;
    // The first three entries of orbitals are 1s, 2s and 3s, as viewNames reads them back as "1s,
    // 2s, 3s".
    radial.orbitals[0] = radial.orbitals[1] = radial.orbitals[2] = true;
    radial.charges = "1,2.5";
    radial.maxx = 0.1f; // a single that has no short double: it must come back exactly
    radial.distribution = false;
    radial.plusminus = true;
    radial.landmarks = true;
    radial.linethickness = 5;
    radial.ifont = -4;
    radial.ipf = 0;
    radial.stamp = false;
    radial.colours = 1;
    radial.linestyles = true;
    ViewSettings angular;
    angular.angular = true;
    angular.angorbital = 7;
    angular.angview = 4;
    angular.squared = false;
    ViewSettings last;
    last.orbitals[20] = true;
    last.charges = "Z";
    ViewSettings orbital;
    orbital.orbital = true;
    orbital.orbitaln = 5;
    orbital.orbitalang = 12;
    orbital.orbitalz = 0.1f; // no short double either
    orbital.orbitalprob = 65;
    orbital.orbitalview = 0;
    orbital.orbitalplane = 3;
    // The third view has an empty name and the first two have characters outside ASCII, so both
    // must come through the JSON unchanged.
    lesson.views = {
        {"Hydrogen 1s to 3s", radial}, {"d x²−y²", angular}, {"", last}, {"5f xyz", orbital}};
    return lesson;
}

// The JSON of sampleViews is the good file that every test here starts from. Its size also sets
// the file size limit in failedWriteLeavesTheOldLesson.
QByteArray validFile() {
    return lessonToJson(sampleViews());
}

} // namespace

// Bytes held in memory go through parseLesson. Paths go through readLesson and writeLesson, whose
// messages must begin with the path.
class TestLessonFile : public QObject {
    Q_OBJECT

private slots:
    void writtenLessonReadsBackTheSame();
    void missingFieldsTakeTheStartValues();
    void lessonOfEarlierVersionsShowsTheOrbitalAtItsStart();
    void badFilesAreRefused_data();
    void badFilesAreRefused();
    void everyCutOfAFileIsRefused();
    void problemsNameTheFile_data();
    void problemsNameTheFile();
    void failedWriteLeavesTheOldLesson();
    void viewNames();
};

// Two round trips are checked: lessonToJson then parseLesson in memory, and writeLesson then
// readLesson on disk through a name with a space in it. Equality is the ViewSettings ==, so the
// float fields must come back bit for bit.
void TestLessonFile::writtenLessonReadsBackTheSame() {
    const LessonRead read = parseLesson(validFile());
    QVERIFY2(read.lesson, qPrintable(read.problem));
    QVERIFY(*read.lesson == sampleViews());
    QTemporaryDir dir;
    const QString path = dir.filePath("week 3.nodalux");
    QString error;
    QVERIFY2(writeLesson(path, sampleViews(), error), qPrintable(error));
    const LessonRead again = readLesson(path);
    QVERIFY2(again.lesson, qPrintable(again.problem));
    QVERIFY(*again.lesson == sampleViews());
}

void TestLessonFile::lessonOfEarlierVersionsShowsTheOrbitalAtItsStart() {
    // Written before the orbital plot: no "orbital" anywhere.
    const LessonRead read = parseLesson(
        R"({"format": "nodalux-lesson", "version": 1, "views": [{"plot": "angular"}]})");
    QVERIFY2(read.lesson, qPrintable(read.problem));
    const ViewSettings& v = read.lesson->views[0].settings;
    QVERIFY(v.angular && !v.orbital);
    // With no "orbital" object in the file, the orbital fields must still hold these values: n 2,
    // function 1, Z* 1, 90 %, view 2 and plane 1.
    QCOMPARE(v.orbitaln, Integer(2));
    QCOMPARE(v.orbitalang, Integer(1));
    QCOMPARE(v.orbitalz, 1.0f);
    QCOMPARE(v.orbitalprob, 90.0f);
    QCOMPARE(v.orbitalview, Integer(2));
    QCOMPARE(v.orbitalplane, Integer(1));
}

// The whole ViewSettings is compared, so the only field that may differ from a fresh one is the 2p
// entry, index 6. Any field that parsing leaves off its start value fails the test.
void TestLessonFile::missingFieldsTakeTheStartValues() {
    const LessonRead read = parseLesson(
        R"({"format": "nodalux-lesson", "version": 1, "views": [{"radial": {"orbitals": ["2p"]}}]})");
    QVERIFY2(read.lesson, qPrintable(read.problem));
    ViewSettings expected;
    expected.orbitals[6] = true;
    QVERIFY(read.lesson->views.front().settings == expected);
}

// Each row is a bad file and a piece of the message it must raise. Only containment is checked, so
// the words around that piece may change.
void TestLessonFile::badFilesAreRefused_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("problem"); // a part of the message

    // The lambda wraps the given view objects in a valid header. Each row then fails on the one
    // field it names and on nothing else.
    const auto view = [](const char* fields) {
        return QByteArray(R"({"format": "nodalux-lesson", "version": 1, "views": [)") + fields +
               "]}";
    };
    QTest::newRow("empty") << QByteArray() << "empty";
    // A file of nothing but white space counts as empty, just like a file of no bytes.
    QTest::newRow("blank") << QByteArray(" \n") << "empty";
    // The length 16 is given because the bytes hold NULs. From a bare char pointer the array would
    // stop at the first NUL, after eight bytes.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << "not JSON";
    QTest::newRow("other JSON") << QByteArray(R"({"name": "x"})") << "not a lesson";
    QTest::newRow("a list") << QByteArray("[1, 2]") << "not a lesson";
    QTest::newRow("newer version")
        << QByteArray(R"({"format": "nodalux-lesson", "version": 2, "views": []})")
        << "version 2, made by a newer Nodalux";
    QTest::newRow("no version") << QByteArray(R"({"format": "nodalux-lesson", "views": []})")
                                << "no valid version";
    // view("") gives "views": [], an empty list, which is refused.
    QTest::newRow("no views") << view("") << "no views";
    // Views are counted from 1 in messages.
    QTest::newRow("view not an object") << view("3") << "View 1 cannot be shown";
    QTest::newRow("unknown plot") << view(R"({"plot": "density"})") << "\"plot\"";
    QTest::newRow("unknown orbital")
        << view(R"({"radial": {"orbitals": ["7s"]}})") << "\"7s\" is not a radial orbital";
    QTest::newRow("orbital not text")
        << view(R"({"radial": {"orbitals": [1]}})") << "not a radial orbital";
    // Zero, a value far too large and a number written as text are all refused, and each message
    // quotes the key.
    QTest::newRow("radius zero") << view(R"({"radial": {"maxRadius": 0}})") << "\"maxRadius\"";
    QTest::newRow("radius huge") << view(R"({"radial": {"maxRadius": 1e300}})") << "\"maxRadius\"";
    QTest::newRow("radius text") << view(R"({"radial": {"maxRadius": "25"}})") << "\"maxRadius\"";
    QTest::newRow("charges not text")
        << view(R"({"radial": {"charges": 1}})") << "\"charges\" is not a text";
    // 1001 characters, one over the limit of 1000 that the message names.
    QTest::newRow("charges too long")
        << view(QByteArray(R"({"radial": {"charges": ")") + QByteArray(1001, '1') + "\"}}")
        << "longer than 1000";
    QTest::newRow("flag not boolean")
        << view(R"({"radial": {"plusMinus": 1}})") << "\"plusMinus\" is not true or false";
    QTest::newRow("unknown angular") << view(R"({"angular": {"orbital": "g xyzw"}})")
                                     << "\"g xyzw\" is not a valid value for orbital";
    QTest::newRow("unknown plane") << view(R"({"angular": {"orientation": "zx"}})")
                                   << "\"zx\" is not a valid value for orientation";
    // The line thickness must be a whole number from 1 to 5. 6 fails the range, and 2.5 fails as
    // not whole.
    QTest::newRow("thickness 6") << view(R"({"preferences": {"lineThickness": 6}})")
                                 << "line thickness 6 is not 1 to 5";
    QTest::newRow("thickness 2.5")
        << view(R"({"preferences": {"lineThickness": 2.5}})") << "not a whole number";
    QTest::newRow("font size 3") << view(R"({"preferences": {"fontSize": 3}})") << "font size 3";
    QTest::newRow("saving size 9")
        << view(R"({"preferences": {"savingSize": 9}})") << "saving size 9";
    QTest::newRow("unknown colours") << view(R"({"preferences": {"colours": "rainbow"}})")
                                     << "\"rainbow\" is not a valid value for colours";
    QTest::newRow("line styles not boolean")
        << view(R"({"preferences": {"lineStyles": 1}})") << "\"lineStyles\" is not true or false";
    // The first view is fine and the second is not. One bad view refuses the whole file, and the
    // message names its number.
    QTest::newRow("second view bad")
        << view(R"({"name": "fine"}, {"preferences": {"savingSize": -1}})")
        << "View 2 cannot be shown";
    QTest::newRow("orbital n 7") << view(R"({"plot": "orbital", "orbital": {"n": 7}})")
                                 << "n 7 is not 1 to 6";
    // A function with l = 3 needs n of at least 4. At n = 3 the message gives both numbers.
    QTest::newRow("orbital f at n 3") << view(R"({"orbital": {"n": 3, "function": "f xyz"}})")
                                      << "\"f xyz\" has l = 3 and needs n above 3, not n = 3";
    QTest::newRow("orbital unknown function")
        << view(R"({"orbital": {"function": "g"}})") << "\"g\" is not a valid value for function";
    QTest::newRow("orbital charge 0") << view(R"({"orbital": {"charge": 0}})") << "Z* 0";
    QTest::newRow("orbital charge text")
        << view(R"({"orbital": {"charge": "1"}})") << "\"charge\" is not a number";
    QTest::newRow("orbital probability 100")
        << view(R"({"orbital": {"probability": 100}})") << "probability 100 is not 5 to 99";
    QTest::newRow("orbital unknown view") << view(R"({"orbital": {"show": "hologram"}})")
                                          << "\"hologram\" is not a valid value for show";
    QTest::newRow("orbital unknown plane")
        << view(R"({"orbital": {"plane": "cone"}})") << "\"cone\" is not a valid value for plane";
    // A name of 201 characters.
    QTest::newRow("name too long")
        << view(QByteArray(R"({"name": ")") + QByteArray(201, 'x') + "\"}") << "name is longer";
}

// On any refusal no lesson comes back, and the problem text contains the fragment from the row.
void TestLessonFile::badFilesAreRefused() {
    QFETCH(QByteArray, data);
    QFETCH(QString, problem);
    const LessonRead read = parseLesson(data);
    QVERIFY(!read.lesson);
    QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
}

void TestLessonFile::everyCutOfAFileIsRefused() {
    // A file cut anywhere is refused, and cut after its first brace it says so.
    const QByteArray whole = validFile();
    // Lengths run from 1 to one short of the trimmed size. A cut that removes only trailing white
    // space would leave a whole file. Length 0 is left out because an empty file says "empty", not
    // "cut short".
    for (qsizetype length = 1; length < whole.trimmed().size(); ++length) {
        const LessonRead read = parseLesson(whole.left(length));
        QVERIFY2(!read.lesson, qPrintable(QString::number(length)));
        QVERIFY2(read.problem.contains("cut short"),
                 qPrintable(QStringLiteral("%1: %2").arg(length).arg(read.problem)));
    }
}

void TestLessonFile::problemsNameTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size"); // -1: no file at all; -2: a folder
    QTest::addColumn<QString>("problem");
    QTest::newRow("missing") << "gone.nodalux" << qint64(-1) << "cannot be read";
    QTest::newRow("folder") << "folder.nodalux" << qint64(-2) << "folder";
    // A sparse file: 100 MB on paper, nothing on the disk.
    QTest::newRow("100 MB") << "huge.nodalux" << qint64(100) * 1024 * 1024 << "larger than 4 MB";
    // One byte over maxLessonBytes is refused. The bound itself is what is checked, not some round
    // figure.
    QTest::newRow("just too large") << "big.nodalux" << maxLessonBytes + 1 << "larger than";
    // resize fills the file with 1000 zero bytes, and these are not JSON.
    QTest::newRow("zeros") << "zeros.nodalux" << qint64(1000) << "not JSON";
}

void TestLessonFile::problemsNameTheFile() {
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // -2 makes a folder under the name, and -1 makes nothing. Any other size makes a file of that
    // length, which stays sparse on the disk.
    if (size == -2) {
        QVERIFY(QDir(dir.path()).mkdir(name));
    } else if (size >= 0) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(size));
    }
    const LessonRead read = readLesson(path);
    QVERIFY(!read.lesson);
    // Every file problem begins with the full path and ": ", before the part that names the
    // problem.
    QVERIFY2(read.problem.startsWith(path + ": "), qPrintable(read.problem));
    QVERIFY2(read.problem.contains(problem), qPrintable(read.problem));
}

void TestLessonFile::failedWriteLeavesTheOldLesson() {
    // Writing past a file size limit raises SIGXFSZ, whose default ends the process. The test
    // needs the write to fail and return instead.
    ignoreFileSizeSignal();
    QTemporaryDir dir;
    const QString path = dir.filePath("lesson.nodalux");
    QString error;
    QVERIFY(writeLesson(path, sampleViews(), error));
    // A lesson larger than the disk takes: made real by a limit on the size of files.
    Lesson longer = sampleViews();
    // Fifty more copies of the first view make the new JSON much larger than validFile plus the
    // 100 spare bytes the limit allows.
    for (int i = 0; i < 50; ++i) {
        longer.views.push_back(longer.views.front());
    }
    bool written = false;
    {
        // The limit lives only in this block. It is lifted before readLesson and the folder
        // listing run below.
        const testing::FileSizeLimit limit(static_cast<rlim_t>(validFile().size()) + 100);
        written = writeLesson(path, longer, error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(path), qPrintable(error));
    // The old lesson still reads back whole. The listing shows that no second file, such as a
    // part-written copy, is left beside it.
    QVERIFY(*readLesson(path).lesson == sampleViews());
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"lesson.nodalux"});
}

void TestLessonFile::viewNames() {
    const Lesson lesson = sampleViews();
    QCOMPARE(describeView(lesson.views[0].settings), std::string("1s, 2s, 3s; Z* = 1,2.5"));
    // The description is built from the settings, so it spells the function in plain ASCII
    // whatever the view's name is.
    QCOMPARE(describeView(lesson.views[1].settings), std::string("d x2-y2, bisector"));
    ViewSettings squared;
    squared.angular = true;
    squared.angview = 1;
    QCOMPARE(describeView(squared), std::string("s, xz plane, squared"));
    // A default ViewSettings ticks no radial orbital and has the charges "1".
    QCOMPARE(describeView(ViewSettings{}), std::string("no orbital; Z* = 1"));
    QCOMPARE(describeView(lesson.views[3].settings), std::string("5f xyz, Z* = 0.1, 65 %"));
    ViewSettings both;
    both.orbital = true;
    // An orbital view on its start values: 2p z, Z* 1, 90 % probability, shown as both surface and
    // the xz cut.
    QCOMPARE(describeView(both), std::string("2p z, Z* = 1, 90 % and xz cut"));
}

QTEST_GUILESS_MAIN(TestLessonFile)
#include "tst_lessonfile.moc"
