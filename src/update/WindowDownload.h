#pragma once

#include "core/PlotState.h"
#include "platform/Desktop.h"
#include "update/UpdateCheck.h"

#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace nodalux {

class ArchiveDownload;
class Internet;
class VersionRequest;

// Tells whether a newer version is published on the download site and downloads its
// archive to the desktop. The window shows at once and says that it is checking; the check
// and the download run in the background, and the archive appears on the desktop only
// complete, under a free name.
class WindowDownload : public QWidget {
    Q_OBJECT

public:
    WindowDownload(PlotState& s, Desktop& desktop, Internet& internet, QWidget* plotWindow);
    ~WindowDownload() override;

    // Asks the download site for its version and returns at once; the result shows in the
    // window when it is in (checked), and the program shows a busy cursor until then. A
    // copy built without a download site, or a computer offline, asks nothing.
    void check();
    bool checking() const { return m_check != nullptr; }
    bool downloading() const { return m_job != nullptr; }

signals:
    // The result of the check is shown.
    void checked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showResult(const UpdateResult& result);
    void closeOrCancel();
    void download();
    void downloadProgressed(qint64 received, qint64 total);
    void downloadArrived(const QString& path);
    void downloadEnded(const QString& message);
    void stopCheck();
    void stopDownload();

    PlotState& m_state;
    Desktop& m_desktop;
    Internet& m_internet;
    QLabel* m_message;
    QPushButton* m_close;
    QPushButton* m_download;
    QLabel* m_downloadNote;
    QProgressBar* m_progress;
    QLineEdit* m_link;
    VersionRequest* m_check = nullptr; // children of the window, while they run
    ArchiveDownload* m_job = nullptr;
    std::optional<BusyCursor> m_busy; // while the check runs
};

} // namespace nodalux
