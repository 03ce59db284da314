/*
 * Checks the CSV data export in two ways. curvesCsv's text is written to a temporary file and read
 * back with Python's csv module, so an independent reader judges quoting, row counts and numbers.
 * exportData is driven through a FakeDesktop to check the save dialog's arguments, a cancel, an
 * empty plot and a failing write. Tests that need Python skip when python3 was not found by
 * initTestCase. initTestCase also calls ignoreFileSizeSignal before any test, so the FileSizeLimit
 * case sees a write error instead of the process ending.
 */
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "orbitals/radial.h"
#include "output/DataExport.h"
#include "platform/Process.h"
#include "plot/CurveData.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <locale>

using namespace nodalux;
using namespace nodalux::testing;

namespace {

// Rows as Python's csv module reads the file: a list of lists of strings.
QJsonArray readWithPython(const QString& path) {
    // Looks python3 up on its own; every caller has already skipped when m_python is empty.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    QProcess process;
    // The script opens the file with newline='' as the csv module expects, so quoted fields and
    // CR/LF endings are parsed by the reader itself, and prints all rows as one JSON array on
    // standard output.
    process.start(python,
                  {QStringLiteral("-c"),
                   QStringLiteral("import csv, json, sys\n"
                                  "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                  "    print(json.dumps(list(csv.reader(f))))\n"),
                   path});
    // On a 30 s timeout or a non-zero exit, stderr goes to the test log and an empty array comes
    // back, so the later comparisons fail instead of the test hanging.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return {};
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).array();
}

// QJsonArray::at gives an undefined value past the end, whose toArray is empty, so a missing row
// compares as an empty list.
QStringList row(const QJsonArray& rows, int i) {
    QStringList cells;
    for (const auto& cell : rows.at(i).toArray()) {
        cells << cell.toString();
    }
    return cells;
}

// A locale that writes "2,5" for 2.5, as a German desktop does.
struct CommaDecimals : std::numpunct<char> {
    // Only the decimal point is overridden; the other numpunct members keep the base class's
    // values.
    char do_decimal_point() const override { return ','; }
};

} // namespace

// All tests share m_dir for the whole run, so files from earlier tests stay in it; each test uses
// its own file name.
class TestDataExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pythonReadsTheCurvesBack_data();
    void pythonReadsTheCurvesBack();
    void landmarksAndTableAfterABlankLine();
    void namesThatNeedQuotes();
    void savedWhereTheUserChose();
    void cancelWritesNothing();
    void nothingToExportIsSaid();
    void aFullDiskLeavesTheOldFile();

private:
    QTemporaryDir m_dir;
    QString m_python;
};

void TestDataExport::initTestCase() {
    // Must run before any FileSizeLimit is set, because the default action of the file-size signal
    // ends the process.
    ignoreFileSizeSignal();
    QVERIFY(m_dir.isValid());
    m_python = QStandardPaths::findExecutable(QStringLiteral("python3"));
}

void TestDataExport::pythonReadsTheCurvesBack_data() {
    QTest::addColumn<bool>("square");
    QTest::addColumn<bool>("plusMinus");
    // Three modes: R squared times r squared, R alone, and R over negative as well as positive r.
    QTest::newRow("R^2r^2") << true << false;
    QTest::newRow("R") << false << false;
    QTest::newRow("R, +/-") << false << true;
}

void TestDataExport::pythonReadsTheCurvesBack() {
    if (m_python.isEmpty()) {
        QSKIP("python3 is not installed");
    }
    QFETCH(bool, square);
    QFETCH(bool, plusMinus);
    // Two orbitals at two charges give four curve columns, ordered by charge first and orbital
    // second, as the header check below expects.
    PlotState s = radialPlot({"2s", "3d"}, "1,2.5", QSize(800, 600));
    s.rfsquare = square;
    s.plusminus = plusMinus;
    s.maxx = 20;
    // Whatever the program's locale, the decimal sign stays a point.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    // The two false arguments leave out the landmarks and the table, so the file holds only the
    // header and the sample rows.
    const std::string text = curvesCsv(s, false, false);
    std::locale::global(before);
    const QString path = m_dir.filePath(QStringLiteral("curves.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();

    const QJsonArray rows = readWithPython(path);
    const QString f = square ? QStringLiteral("R^2r^2") : QStringLiteral("R");
    QCOMPARE(row(rows, 0), QStringList({"r", "2s Z*=1 " + f, "3d Z*=1 " + f, "2s Z*=2.5 " + f,
                                        "3d Z*=2.5 " + f}));
    // 25 samples per Bohr radius to 20, from -20 in the +/- mode.
    QCOMPARE(rows.size(), 1 + 501 * (plusMinus ? 2 : 1) - (plusMinus ? 1 : 0));
    // Column c + 1 belongs to charge charges[c] (1 meaning Z*=1, 2 meaning 2.5), with n from ns[c]
    // and l from ls[c], matching the header order 2s, 3d, 2s, 3d.
    const int charges[] = {1, 1, 2, 2};
    const int ns[] = {2, 3, 2, 3};
    const int ls[] = {0, 2, 0, 2};
    // Expected row count: the header plus 501 rows for r from 0 to 20, or 1001 rows from -20 to
    // 20, r = 0 once. Every 37th row is checked; row i holds r = start + (i - 1)/25, so in the +/-
    // mode row 38 is -20 + 37/25 = -18.52.
    for (int i = 1; i < rows.size(); i += 37) {
        const QStringList cells = row(rows, i);
        QCOMPARE(cells.size(), 5);
        bool ok = false;
        const double r = cells[0].toDouble(&ok);
        QVERIFY(ok);
        QCOMPARE(r, (plusMinus ? -20.0 : 0.0) + (i - 1) / 25.0);
        for (int c = 0; c < 4; ++c) {
            const double Z = charges[c] == 1 ? 1.0 : 2.5;
            // radial gets |r|, so in the +/- mode a negative r takes the value at the matching
            // positive r; R*R*r*r does not depend on the sign either.
            const double R =
                radial(ns[c], ls[c], static_cast<float>(Z), static_cast<float>(std::abs(r)));
            // The tolerance is relative with a floor of 1e-6: for an expected 0.3 the allowed
            // error is 1.3e-6.
            const double expected = square ? R * R * r * r : R;
            // Single precision, written so that it reads back as the same single.
            QVERIFY2(std::abs(cells[c + 1].toDouble(&ok) - expected) <=
                             1e-6 * (1 + std::abs(expected)) &&
                         ok,
                     qPrintable(cells.join(',')));
        }
    }
}

void TestDataExport::landmarksAndTableAfterABlankLine() {
    if (m_python.isEmpty()) {
        QSKIP("python3 is not installed");
    }
    PlotState s = radialPlot({"1s", "3s"}, "1", QSize(800, 600));
    s.maxx = 2;
    const QString path = m_dir.filePath(QStringLiteral("table.csv"));
    // Both with and without the probability table; the landmarks (second argument true) are asked
    // for each time.
    for (const bool table : {false, true}) {
        const std::string text = curvesCsv(s, true, table);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        const QJsonArray rows = readWithPython(path);
        // blank is the index of the empty row: header at 0, then 2*250 + 1 sample rows. After it
        // come the landmark header and one row per orbital, hence blank + 4 rows.
        const int blank = 1 + 2 * 250 + 1;
        QCOMPARE(rows.size(), blank + 4);
        // Python's csv reader returns an empty line as an empty list.
        QVERIFY(rows.at(blank).toArray().isEmpty());
        QStringList header{"Curve", "Nodes", "r max", "<r>"};
        if (table) {
            header << "P inside first node"
                   << "P inside r max"
                   << "P inside <r>"
                   << "r for 50 %"
                   << "r for 90 %";
        }
        QCOMPARE(row(rows, blank + 1), header);
        const QStringList oneS = row(rows, blank + 2);
        // 1s has no radial node, so its Nodes cell is empty.
        QCOMPARE(oneS.mid(0, 2), QStringList({"1s, Z* = 1", ""}));
        // r max is found numerically, <r> in closed form.
        QVERIFY(std::abs(oneS[2].toDouble() - 1) < 1e-6);
        // For 1s at Z*=1, <r> is exactly 3/2 and must be written as 1.5 with no trailing digits.
        QCOMPARE(oneS[3], QStringLiteral("1.5"));
        const QStringList threeS = row(rows, blank + 3);
        const QStringList nodes = threeS[1].split(' ');
        QCOMPARE(nodes.size(), 2);
        // The first 3s node at Z*=1 lies at (9 - 3√3)/2 ≈ 1.902. Both nodes are listed, although
        // the second, (9 + 3√3)/2 ≈ 7.10, lies beyond maxx 2.
        QVERIFY(std::abs(nodes[0].toDouble() - (9 - 3 * std::sqrt(3.0)) / 2) < 1e-9);
        if (table) {
            QCOMPARE(oneS.size(), 9);
            QCOMPARE(oneS[4], QString()); // no node, no probability inside it
            // For 1s the probability inside r is 1 - e^(-2r)(1 + 2r + 2r²); at <r> = 1.5 that is 1
            // - e^(-3)(1 + 3 + 4.5) ≈ 0.577.
            QVERIFY(std::abs(oneS[6].toDouble() - (1 - std::exp(-3.0) * (1 + 3 + 4.5))) < 1e-12);
            // For 3s, the radius that holds 90 % must lie past the one that holds 50 %.
            QVERIFY(threeS[8].toDouble() > threeS[7].toDouble());
        }
    }
}

void TestDataExport::namesThatNeedQuotes() {
    // csvField leaves a name with no comma or quote as it is, quotes one that has a comma, and
    // doubles each inner quote inside the added quotes.
    QCOMPARE(csvField("2s Z*=1 R"), std::string("2s Z*=1 R"));
    QCOMPARE(csvField("a,b"), std::string("\"a,b\""));
    QCOMPARE(csvField("say \"1\""), std::string("\"say \"\"1\"\"\""));
    if (m_python.isEmpty()) {
        QSKIP("python3 is not installed");
    }
    // A Z* typed with a quote and a non-ASCII character is kept as typed.
    PlotState s = radialPlot({"1s"}, "2\"é", QSize(800, 600));
    s.maxx = 1;
    const std::string text = curvesCsv(s, false, false);
    const QString path = m_dir.filePath(QStringLiteral("quoted.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    // Python decodes the UTF-8 and undoes the doubled quote, giving back the characters as typed.
    QCOMPARE(row(readWithPython(path), 0), QStringList({"r", QStringLiteral("1s Z*=2\"é R^2r^2")}));
}

void TestDataExport::savedWhereTheUserChose() {
    FakeDesktop desktop;
    desktop.saveFile = m_dir.filePath(QStringLiteral("saved.csv"));
    PlotState s = radialPlot({"3s"}, "1", QSize(800, 600));
    // The last argument true asks for the table, so the saved file must equal curvesCsv with
    // landmarks off and table on.
    exportData(s, desktop, true);
    QVERIFY(desktop.problems.isEmpty());
    QCOMPARE(desktop.lastFileType, QStringLiteral("text/csv"));
    QCOMPARE(desktop.lastSuggestedName, QStringLiteral("radial.csv"));
    QCOMPARE(desktop.lastDefaultSuffix, QStringLiteral("csv"));
    QFile file(*desktop.saveFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The table is shown, the landmarks not: the table follows the curves.
    QCOMPARE(file.readAll().toStdString(), curvesCsv(s, false, true));
    QCOMPARE(desktop.busy, 0);
}

void TestDataExport::cancelWritesNothing() {
    FakeDesktop desktop;
    PlotState s = radialPlot({"3s"}, "1", QSize(800, 600));
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    // No saveFile is set here; the test expects m_dir's listing unchanged and no problem reported.
    exportData(s, desktop, false);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
    QVERIFY(desktop.problems.isEmpty());
}

void TestDataExport::nothingToExportIsSaid() {
    FakeDesktop desktop;
    desktop.saveFile = m_dir.filePath(QStringLiteral("none.csv"));
    // No orbitals at all: exactly one problem is reported and the chosen file is never created.
    PlotState s = radialPlot({}, "1", QSize(800, 600));
    exportData(s, desktop, false);
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(!QFile::exists(*desktop.saveFile));
}

void TestDataExport::aFullDiskLeavesTheOldFile() {
    FakeDesktop desktop;
    desktop.saveFile = m_dir.filePath(QStringLiteral("old.csv"));
    {
        QFile old(*desktop.saveFile);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
    }
    // 6h at three charges is expected to give far more than the 1000 bytes allowed below.
    PlotState s = radialPlot({"6h"}, "1,2,3", QSize(800, 600));
    {
        // The destructor lifts the limit when this block ends, before the checks reopen the file.
        FileSizeLimit limit(1000);
        exportData(s, desktop, false);
    }
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(desktop.problems[0].contains(QStringLiteral("not exported")));
    QFile old(*desktop.saveFile);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old"));
    // Only one name matches old.csv*, so no partly written file named after it is left beside it.
    QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("old.csv*")}, QDir::Files).size(), 1);
}

QTEST_GUILESS_MAIN(TestDataExport)
#include "tst_dataexport.moc"
