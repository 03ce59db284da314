// Export Mesh: the file holds the bytes of the core's writer for the format its name asks
// for, at the size chosen, and appears only whole.
#include "FakeDesktop.h"
#include "FileSizeLimit.h"
#include "output/MeshExport.h"
#include "platform/Process.h"
#include "volume/MeshExport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace nodalux;
using nodalux::testing::FakeDesktop;

namespace {

// 2p z at 90 %, on a small grid: two lobes, a few thousand triangles.
const Mesh& twoP() {
    // Built once on first use and shared by every test; initTestCase checks it has over 100
    // triangles, so each export writes real content.
    static const Mesh mesh = [] {
        const Orbital3D orbital{2, 1, 1.0};
        const VolumeGrid grid = sampleOrbital(orbital, 40);
        return extractSurface(grid, isoLevelFor(grid, 0.9));
    }();
    return mesh;
}

QByteArray bytes(const std::string& text) {
    // Copies the exact byte count, so zero bytes in binary STL output are kept.
    return {text.data(), static_cast<qsizetype>(text.size())};
}

QByteArray contents(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty, which never equals the non-empty expected
    // bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestMeshFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fileHoldsTheWritersBytes_data();
    void fileHoldsTheWritersBytes();
    void cancelledDialogWritesNothing();
    void emptySurfaceIsReported();
    void fullDiskLeavesTheOldFile();
};

void TestMeshFile::initTestCase() {
    // Lets a write past FileSizeLimit in fullDiskLeavesTheOldFile fail with an error instead of
    // ending the process.
    ignoreFileSizeSignal();
    QVERIFY(twoP().triangles.size() > 100);
}

void TestMeshFile::fileHoldsTheWritersBytes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("millimetres");
    QTest::addColumn<bool>("obj");
    QTest::addColumn<QString>("written");
    // The format follows the chosen file's suffix, in any case, and not the suggested name, which
    // every row passes as orbital-2pz.stl.
    QTest::newRow("STL in Bohr radii") << "2p.stl" << 0.0 << false << "2p.stl";
    QTest::newRow("STL, 60 mm") << "2p.stl" << 60.0 << false << "2p.stl";
    QTest::newRow("OBJ in Bohr radii") << "2p.obj" << 0.0 << true << "2p.obj";
    QTest::newRow("OBJ by an upper-case name, 25 mm") << "2P.OBJ" << 25.0 << true << "2P.OBJ";
    // The real dialog adds the default suffix to such a name; the writer takes STL.
    QTest::newRow("no suffix: STL") << "2p" << 0.0 << false << "2p";
}

void TestMeshFile::fileHoldsTheWritersBytes() {
    QFETCH(QString, name);
    QFETCH(double, millimetres);
    QFETCH(bool, obj);
    QFETCH(QString, written);
    QTemporaryDir dir;
    FakeDesktop desktop;
    desktop.saveFile = dir.filePath(name);
    exportMesh(twoP(), millimetres, desktop, QStringLiteral("orbital-2pz.stl"));
    QVERIFY2(desktop.problems.isEmpty(), qPrintable(desktop.problems.join('\n')));
    QCOMPARE(desktop.lastSuggestedName, QStringLiteral("orbital-2pz.stl"));
    QCOMPARE(desktop.lastDefaultSuffix, QStringLiteral("stl"));
    // A size of 0 mm means a scale of 1.0, so coordinates stay in Bohr radii; otherwise the scale
    // comes from millimetreScale, as the exported file's should.
    const double scale = millimetres > 0 ? millimetreScale(twoP(), millimetres) : 1.0;
    QVERIFY(scale > 0);
    const QByteArray expected = bytes(obj ? meshToObj(twoP(), scale) : meshToStl(twoP(), scale));
    QCOMPARE(contents(dir.filePath(written)), expected);
    // Nothing else beside it: the temporary file took the name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
}

void TestMeshFile::cancelledDialogWritesNothing() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    // With no chosen file, exportMesh must return without writing or reporting anything.
    desktop.saveFile.reset();
    exportMesh(twoP(), 0, desktop, QStringLiteral("orbital-2pz.stl"));
    QVERIFY(desktop.problems.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestMeshFile::emptySurfaceIsReported() {
    QTemporaryDir dir;
    FakeDesktop desktop;
    desktop.saveFile = dir.filePath("empty.stl");
    // An empty Mesh is refused before the save dialog opens, which is why lastSuggestedName stays
    // empty.
    exportMesh(Mesh{}, 0, desktop, QStringLiteral("orbital.stl"));
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY(desktop.lastSuggestedName.isEmpty()); // no dialog was shown
    QVERIFY(!QFile::exists(*desktop.saveFile));
}

void TestMeshFile::fullDiskLeavesTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("2p.stl");
    {
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the mesh of last week");
    }
    FakeDesktop desktop;
    desktop.saveFile = path;
    {
        // Far less than the STL of some thousand triangles at 50 bytes each.
        testing::FileSizeLimit limit(4096);
        // The export runs while the limit holds; the limit is lifted at the end of the block,
        // before the old contents are read back.
        exportMesh(twoP(), 0, desktop, QStringLiteral("orbital-2pz.stl"));
    }
    QCOMPARE(desktop.problems.size(), 1);
    QVERIFY2(desktop.problems[0].contains(QStringLiteral("not exported")),
             qPrintable(desktop.problems[0]));
    // The failed export neither replaced nor truncated the old file and left no other file in the
    // directory.
    QCOMPARE(contents(path), QByteArray("the mesh of last week"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"2p.stl"});
}

QTEST_MAIN(TestMeshFile)
#include "tst_meshfile.moc"
