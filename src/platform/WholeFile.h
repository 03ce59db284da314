#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

namespace nodalux {

// Writes the file at path so that it appears only complete: the data goes to a temporary
// file beside it, which takes the file's name once everything is written. On any failure
// the previous file of that name, if any, is untouched, nothing else is left behind, and
// `error` names the file and says why.
//
// write puts the data on the device, or returns false with the reason in its second
// argument.
bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error);
bool writeWholeFile(const QString& path, const QByteArray& data, QString& error);

} // namespace nodalux
