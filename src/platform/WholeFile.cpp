#include "platform/WholeFile.h"

#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QSaveFile>

namespace nodalux {

namespace {

// A device, a pipe or a socket: /dev/stdout, a FIFO a script reads from, the terminal.
bool isStream(const QString& path) {
    const QFileInfo target(path); // the link's target, for a link
    return target.exists() && !target.isFile() && !target.isDir();
}

} // namespace

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error) {
    const auto fail = [&](const QString& reason) {
        error = QCoreApplication::translate("Output", "%1 cannot be written: %2").arg(path, reason);
        return false;
    };
    // A stream is written straight through, as it comes: a file renamed over it would take
    // its place (the pipe's reader would wait in vain, a device would be gone).
    if (isStream(path)) {
        QFile stream(path);
        if (!stream.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            return fail(stream.errorString());
        }
        QString reason;
        return write(stream, reason) || fail(reason);
    }
    QSaveFile file(path);
    // Buffered, the last writes would reach the disk only on commit, which renames the file
    // even when they fail.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return fail(file.errorString());
    }
    QString reason;
    if (!write(file, reason)) {
        file.cancelWriting();
        return fail(reason);
    }
    if (!file.commit()) {
        return fail(file.errorString());
    }
    return true;
}

bool writeWholeFile(const QString& path, const QByteArray& data, QString& error) {
    return writeWholeFile(
        path,
        [&data](QIODevice& device, QString& reason) {
            if (!writeAll(device, data.constData(), data.size())) {
                reason = device.errorString();
                return false;
            }
            return true;
        },
        error);
}

bool writeAll(QIODevice& out, const char* data, qint64 size) {
    while (size > 0) {
        const qint64 written = out.write(data, size);
        if (written <= 0) {
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

} // namespace nodalux
