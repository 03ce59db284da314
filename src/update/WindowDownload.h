#pragma once

#include "core/PlotState.h"

#include <QNetworkReply>
#include <QPointer>
#include <QWidget>

#include <memory>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTemporaryFile;

namespace nodalux {

class Desktop;
class Internet;

// Tells whether a newer version is published on the download site and downloads its
// archive to the desktop. The check runs before the window shows; the download runs in the
// background, and the archive appears on the desktop only complete, under a free name.
class WindowDownload : public QWidget {
    Q_OBJECT

public:
    WindowDownload(PlotState& s, Desktop& desktop, Internet& internet, QWidget* plotWindow);
    ~WindowDownload() override;

    // Asks the download site for its version and shows the result in the window. Other
    // windows keep repainting while it waits; it returns when the answer is in.
    void check();
    bool checking() const { return m_checking; }
    bool downloading() const;

    // The most a version file may hold; a longer reply is not one.
    static constexpr qint64 maxVersionBytes = 4096;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void showResult(const QString& message, bool newer);
    void download();
    void downloadFinished();
    void downloadFailed(const QString& reason);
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
    bool m_checking = false;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_partial;
};

} // namespace nodalux
