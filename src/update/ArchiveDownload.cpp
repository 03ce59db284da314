/*
 * Streams the update archive from the download site into a partial file of its own in the desktop
 * folder, then renames it to a free archive name once it is complete. start opens the partial file
 * and sends the request; received writes each chunk as it comes and reports progress; finished
 * checks the reply, flushes the last bytes, checks the length and hands over to place. Every
 * failure goes through fail, which cancels first, so the reply is aborted and an unplaced partial
 * file is deleted before failed is emitted.
 */
#include "update/ArchiveDownload.h"

#include "platform/Desktop.h"
#include "platform/Internet.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QNetworkReply>
#include <QRandomGenerator>

namespace nodalux {

ArchiveDownload::ArchiveDownload(const PlotState& s, Desktop& desktop, Internet& internet,
                                 QObject* parent)
    : QObject(parent), m_state(s), m_desktop(desktop), m_internet(internet) {}

ArchiveDownload::~ArchiveDownload() {
    // A reply still running is aborted and a partial file not yet placed is deleted, so destroying
    // the object in the middle of a download leaves nothing behind.
    cancel();
}

void ArchiveDownload::start() {
    m_folder = m_desktop.desktopFolder();
    m_progress = Progress{};
    if (!openPartial()) {
        fail(downloadUnsaved(m_state, m_folder, m_partial.errorString()));
        return;
    }
    // The archive's address is the site's base text with the program's name and .zip appended,
    // with no separator added between them.
    const QUrl url(QString::fromStdString(m_state.websource) +
                   QString::fromStdString(m_state.appname) + QStringLiteral(".zip"));
    m_reply = m_internet.get(url, m_internet.downloadStall);
    connect(m_reply, &QNetworkReply::readyRead, this, &ArchiveDownload::received);
    connect(m_reply, &QNetworkReply::finished, this, &ArchiveDownload::finished);
}

bool ArchiveDownload::openPartial() {
    const QDir folder(m_folder);
    const QString name = QString::fromStdString(m_state.appname);
    // A name of its own: a part left by another download is never written into.
    for (int attempt = 0; attempt < 8; ++attempt) {
        // The tag is written as eight hexadecimal digits, so tag 0x1a2b gives name.00001a2b.part;
        // NewOnly makes the open fail rather than reuse a file that already exists.
        const quint32 tag = QRandomGenerator::global()->generate();
        m_partial.setFileName(
            folder.filePath(QStringLiteral("%1.%2.part").arg(name).arg(tag, 8, 16, QChar(u'0'))));
        if (m_partial.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
            m_ownPartial = true;
            return true;
        }
        // A failed open of a name that does not exist is no name clash but a problem of the folder
        // itself, so further tags would fail the same way.
        if (!m_partial.exists()) {
            return false;
        }
    }
    return false;
}

void ArchiveDownload::received() {
    const QByteArray data = m_reply->readAll();
    if (!writeAll(m_partial, data.constData(), data.size())) {
        fail(downloadUnsaved(m_state, m_folder, m_partial.errorString()));
        return;
    }
    m_progress.received += data.size();
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // Content-Length is read again at each chunk; without it total stays -1, which turns off the
    // length check in finished.
    m_progress.total = length.isValid() ? length.toLongLong() : -1;
    // The reply's own progress signal is held back to a few a second and can miss the
    // bytes before a stall; counting here shows what really arrived.
    emit progressed(m_progress.received, m_progress.total);
}

void ArchiveDownload::finished() {
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Network and HTTP trouble are judged before any bytes are flushed, so a failed reply never
    // reaches place.
    if (const std::optional<Trouble> trouble = troubleOf(m_reply->error(), status)) {
        fail(downloadTrouble(m_state, *trouble, status, m_progress, m_internet.downloadStall));
        return;
    }
    // Bytes still buffered since the last readyRead are written now; a failed write goes through
    // fail, which clears m_reply.
    received();
    if (!m_reply) {
        return; // the last bytes could not be written
    }
    // Only a known length is checked: with total 5,000,000 and 4,800,000 received, the download
    // counts as cut off.
    if (m_progress.total >= 0 && m_progress.received != m_progress.total) {
        fail(downloadTrouble(m_state, Trouble::CutOff, status, m_progress,
                             m_internet.downloadStall));
        return;
    }
    // The finished reply is released before placing, so a later cancel does not abort it.
    m_reply->disconnect(this);
    m_reply->deleteLater();
    m_reply = nullptr;
    const QString target = place();
    if (target.isEmpty()) {
        fail(downloadUnsaved(m_state, m_folder, m_partial.errorString()));
        return;
    }
    emit arrived(target);
}

QString ArchiveDownload::place() {
    const QDir folder(m_folder);
    m_partial.close();
    // Another file can take the free name between the exists check and the rename, so the name is
    // looked up again, up to three times.
    for (int attempt = 0; attempt < 3; ++attempt) {
        QString target = folder.filePath(
            freeArchiveName(QString::fromStdString(m_state.appname),
                            [&](const QString& name) { return folder.exists(name); }));
        if (m_partial.rename(target)) { // refuses to replace a file already there
            // Cleared at once so that cancel never deletes the placed archive.
            m_ownPartial = false;
            // An ordinary file of its owner's, readable by others, as a browser saves one.
            QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther);
            return target;
        }
    }
    // The partial file stays owned here, so the fail that follows removes it.
    return {};
}

void ArchiveDownload::fail(const QString& message) {
    // Cancel comes before the signal, so listeners never see a reply still running or a partial
    // file still on disk.
    cancel();
    emit failed(message);
}

void ArchiveDownload::cancel() {
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        // The pointer is cleared and the reply disconnected before abort, because abort can end
        // the reply with its finished signal, which must not run this object's finished again.
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    if (m_ownPartial) {
        m_ownPartial = false;
        m_partial.close();
        m_partial.remove();
    }
}

} // namespace nodalux
