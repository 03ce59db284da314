#include "platform/WholeFile.h"

#include <QSaveFile>

namespace nodalux {

bool writeWholeFile(const QString& path, const std::function<bool(QIODevice&, QString&)>& write,
                    QString& error) {
    QSaveFile file(path);
    const auto fail = [&](const QString& reason) {
        error = QStringLiteral("%1 cannot be written: %2").arg(path, reason);
        return false;
    };
    if (!file.open(QIODevice::WriteOnly)) {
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
            if (device.write(data) != data.size()) {
                reason = device.errorString();
                return false;
            }
            return true;
        },
        error);
}

} // namespace nodalux
