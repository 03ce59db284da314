#include "FileSizeLimit.h"
#include "platform/Picture.h"
#include "platform/Process.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace nodalux;
using nodalux::testing::FileSizeLimit;

namespace {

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
    void initTestCase();
    void startUpTurnsAFileSizeLimitIntoAnError();
    void writesTheWholeFile();
    void aPipeIsWrittenThroughAndStaysAPipe();
    void aFileThatCannotGrowIsReportedAndLeavesTheOldOne_data();
    void aFileThatCannotGrowIsReportedAndLeavesTheOldOne();
};

void TestWholeFile::initTestCase() {
    // As the program does when it starts.
    ignoreFileSizeSignal();
}

void TestWholeFile::startUpTurnsAFileSizeLimitIntoAnError() {
    // A process of its own, where the signal starts with its default action (ending the
    // process) and the program's start-up alone turns it off.
    QTemporaryDir dir;
    const QString path = dir.filePath("plot");
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        ignoreFileSizeSignal();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        setrlimit(RLIMIT_FSIZE, &limit);
        QString error;
        const bool written = writeWholeFile(path, QByteArray(40000, 'x'), error);
        _exit(written ? 1 : error.contains(QStringLiteral("File too large")) ? 0 : 2);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(
        !WIFSIGNALED(status),
        qPrintable(
            QStringLiteral("ended by signal %1").arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)));
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0); // 1: written past the limit; 2: another reason given
    QVERIFY(!QFile::exists(path));
}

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

// A named pipe that a script reads the picture from: replacing it by a finished file would
// leave the reader waiting and the pipe gone.
void TestWholeFile::aPipeIsWrittenThroughAndStaysAPipe() {
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath("pipe"));
    QVERIFY(mkfifo(path.constData(), 0600) == 0);
    // Opened for reading and writing, the pipe never blocks its opening; the reader takes
    // what arrives for ten seconds at most, so a pipe wrongly replaced fails the test.
    const int end = open(path.constData(), O_RDWR | O_NONBLOCK);
    QVERIFY(end >= 0);
    const QByteArray data(300000, 'p'); // more than a pipe holds at once
    QByteArray received;
    std::thread reader([&] {
        pollfd wait{end, POLLIN, 0};
        char buffer[65536];
        while (received.size() < data.size() && poll(&wait, 1, 10000) > 0) {
            const ssize_t got = read(end, buffer, sizeof buffer);
            if (got > 0) {
                received.append(buffer, got);
            }
        }
    });
    QString error;
    const bool written = writeWholeFile(QFile::decodeName(path), data, error);
    reader.join();
    close(end);
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(received, data);
    struct stat status {};
    QVERIFY(lstat(path.constData(), &status) == 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden),
             QStringList{"pipe"});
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
