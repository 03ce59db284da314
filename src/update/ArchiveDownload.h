#pragma once

#include "core/PlotState.h"
#include "update/UpdateTrouble.h"

#include <QFile>
#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace nodalux {

class Desktop;
class Internet;

// Downloads the archive into the desktop folder. What arrives goes straight to the disk,
// unbuffered, into a partial file of the download's own, so that a full disk is seen with
// its own reason at the write that meets it. The archive takes its name, a free one beside
// any file already there, only once it is complete; a failure or a cancel removes the
// partial file and leaves every other file as it was.
class ArchiveDownload : public QObject {
    Q_OBJECT

public:
    ArchiveDownload(const PlotState& s, Desktop& desktop, Internet& internet, QObject* parent);
    ~ArchiveDownload() override;

    // Starts the download; it ends with arrived or failed, which may come at once.
    void start();
    // Stops the download and removes what was written, with no signal.
    void cancel();

signals:
    void progressed(qint64 received, qint64 total);
    void arrived(const QString& path);
    void failed(const QString& message);

private:
    bool openPartial();
    void received();
    void finished();
    QString place();
    void fail(const QString& message);

    const PlotState& m_state;
    Desktop& m_desktop;
    Internet& m_internet;
    QString m_folder;
    QFile m_partial;
    bool m_ownPartial = false; // the partial file is this download's, made and not yet placed
    QPointer<QNetworkReply> m_reply;
    Progress m_progress;
};

} // namespace nodalux
