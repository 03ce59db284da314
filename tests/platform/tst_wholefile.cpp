#include "platform/Picture.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

using namespace nodalux;

namespace {

// Files in this process can grow to at most `bytes` while it lives, as on a full disk;
// writing past it fails with "File too large" instead of stopping the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Writer = std::function<bool(const QString& path, QString& error)>;

Writer bytes(qint64 size) {
    return [size](const QString& path, QString& error) {
        return writeWholeFile(path, QByteArray(size, 'x'), error);
    };
}

} // namespace

Q_DECLARE_METATYPE(Writer)

class TestWholeFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheWholeFile();
    void aFileThatCannotGrowIsReportedAndLeavesTheOldOne_data();
    void aFileThatCannotGrowIsReportedAndLeavesTheOldOne();
};

void TestWholeFile::writesTheWholeFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("plot");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QByteArray data(100000, '\0');
    for (int i = 0; i < data.size(); ++i) {
        data[i] = static_cast<char>(i * 7);
    }
    QString error;
    QVERIFY2(writeWholeFile(path, data, error), qPrintable(error));
    QCOMPARE(contents(path), data);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot"});
}

void TestWholeFile::aFileThatCannotGrowIsReportedAndLeavesTheOldOne_data() {
    QTest::addColumn<Writer>("writer");
    // Small writes wait in a buffer until the file is closed; large ones go at once.
    QTest::newRow("12 kB") << bytes(12000);
    QTest::newRow("40 kB") << bytes(40000);
    QTest::newRow("a PNG picture") << Writer([](const QString& path, QString& error) {
        QString reason;
        auto picture = Picture::create(400, 300, reason);
        picture->graphics().SetPenSize(3);
        for (int i = 0; i < 300; i += 7) {
            picture->graphics().DrawLine(0, i, 400, 300 - i);
        }
        return picture->save(path, error);
    });
}

void TestWholeFile::aFileThatCannotGrowIsReportedAndLeavesTheOldOne() {
    QFETCH(Writer, writer);
    QTemporaryDir dir;
    const QString path = dir.filePath("plot");
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QString error;
    bool written = true;
    {
        FileSizeLimit limit(4096);
        written = writer(path, error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains(path) && error.contains(QStringLiteral("File too large")),
             qPrintable(error));
    QCOMPARE(contents(path), QByteArray("old"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plot"});
}

QTEST_MAIN(TestWholeFile)
#include "tst_wholefile.moc"
