#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace nodalux {

// Writes the file at path so that it appears only complete: the data goes to a temporary
// file beside it, which takes the file's name once everything is written. On any failure
// the previous file of that name, if any, is untouched, nothing else is left behind, and
// `error` names the file and says why. A path that names a device, a pipe or a socket
// (/dev/stdout, say) is written straight through instead, and stays what it is.
//
// write puts the data on the device, or returns false with the reason in its second
// argument. The device is unbuffered: every write reaches the file at once, so a failing
// one is seen by the write that caused it.
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error);
bool writeWholeFile(const QString& path, const QByteArray& data, QString& error);

// Writes all of data to out, going on after a short write so that a device that fills up
// fails with its own reason (the disk is full, the file too large) in errorString().
bool writeAll(QIODevice& out, const char* data, qint64 size);

} // namespace nodalux
