/*
 * Runs the update window, a fixed-size tool window over the plot window that checks the download
 * site's version and, when a newer one is offered, downloads the archive. check starts a
 * VersionRequest whose answer goes to showResult; download starts an ArchiveDownload whose
 * progress, arrival or failure update the bar, the message and the buttons. m_check and m_job hold
 * the running request and download, and stopCheck and stopDownload release them; both run on close
 * and on destruction so neither outlives the window.
 */
#include "update/WindowDownload.h"

#include "platform/EnterKey.h"
#include "platform/FontFit.h"
#include "platform/Internet.h"
#include "update/ArchiveDownload.h"
#include "update/UpdateTrouble.h"
#include "update/VersionRequest.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <climits>

namespace nodalux {
namespace {

// Sets a control's object name and fixed geometry and returns it, so creating and placing a
// control fit one expression.
template <typename Control>
Control* place(Control* control, const char* name, const QRect& geometry) {
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(geometry);
    return control;
}

QLabel* plainLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* label = place(new QLabel(text, parent), name, geometry);
    label->setTextFormat(Qt::PlainText); // what the server sent is shown as text, never markup
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

int clamped(qint64 value) {
    // QProgressBar takes int, so a length over INT_MAX, such as 3 GB, is held at INT_MAX instead
    // of wrapping.
    return static_cast<int>(std::min<qint64>(value, INT_MAX));
}

} // namespace

WindowDownload::WindowDownload(PlotState& s, Desktop& desktop, Internet& internet,
                               QWidget* plotWindow)
    : QWidget(plotWindow,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_state(s), m_desktop(desktop), m_internet(internet) {
    setObjectName(QStringLiteral("WindowDownload"));
    // Closing the window deletes it, which runs the destructor's cleanup.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Update"));
    setFixedSize(370, 200);

    QLabel* heading = plainLabel(this, "StaticText3", tr("Update check"), {17, 13, 100, 20});
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    plainLabel(this, "Label1", tr("Nodalux\nby its authors"), {280, 4, 88, 38});
    m_message = plainLabel(this, "StaticText1", tr("You are running version"), {17, 43, 341, 75});
    m_message->setWordWrap(true);
    m_close = place(new QPushButton(tr("Close"), this), "PushButton1", {192, 119, 80, 30});
    m_download = place(new QPushButton(tr("Download"), this), "PushButton2", {278, 119, 80, 30});
    // Hidden until a check offers a newer version.
    m_download->setVisible(false);
    m_downloadNote = plainLabel(
        this, "StaticText2", tr("Downloading to desktop...\nThis window will close when finished."),
        {18, 124, 248, 35});
    m_downloadNote->setVisible(false);
    // The note's place overlaps the buttons': clicks go through to them.
    m_downloadNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_progress = place(new QProgressBar(this), "ProgressBar1", {18, 155, 335, 20});
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    m_progress->setVisible(false);
    m_link = place(new QLineEdit(QString::fromStdString(s.websource), this), "EditField1",
                   {14, 173, 342, 22});
    m_link->setFrame(false);

    // Grown where the desktop's font needs more room than the design gives.
    fitToFont(*this);

    connect(m_close, &QPushButton::clicked, this, &WindowDownload::closeOrCancel);
    closeOnEscape(*this, [this] { closeOrCancel(); });
    connect(m_download, &QPushButton::clicked, this, &WindowDownload::download);

    if (plotWindow) {
        const QRect plot = plotWindow->geometry();
        // Placed at the plot window's corner, offset by s.bord on both axes.
        move(plot.x() + static_cast<int>(s.bord), plot.y() + static_cast<int>(s.bord));
    }
}

WindowDownload::~WindowDownload() {
    stopCheck();
    stopDownload();
}

void WindowDownload::check() {
    if (checking()) {
        return;
    }
    // With no download site there is nothing to check, and the window says so.
    if (m_state.websource.empty()) {
        m_link->setVisible(false); // no link to copy
        showResult(packageManaged());
        return;
    }
    if (!m_internet.isConnected()) {
        showResult(noConnection(m_state));
        return;
    }
    m_message->setText(checkingMessage());
    // Released in stopCheck, whether the check answered or the window closed.
    m_busy.emplace(m_desktop); // the other windows stay in use meanwhile
    m_check = new VersionRequest(m_state, m_desktop, m_internet, this);
    connect(m_check, &VersionRequest::answered, this, [this](const UpdateResult& result) {
        // The request is released before its result is shown.
        stopCheck();
        showResult(result);
    });
}

void WindowDownload::stopCheck() {
    if (m_check) {
        m_check->disconnect(this);
        m_check->deleteLater(); // it may be telling its answer just now
        m_check = nullptr;
    }
    m_busy.reset();
}

void WindowDownload::showResult(const UpdateResult& result) {
    m_message->setText(result.message);
    // Only a newer version changes the buttons; the Download button takes the focus.
    if (result.newer) {
        m_close->setText(tr("Later"));
        m_download->setVisible(true);
        m_download->setFocus();
    }
    emit checked();
}

void WindowDownload::keyPressEvent(QKeyEvent* event) {
    if (!pressForEnter(event, this, m_download)) {
        QWidget::keyPressEvent(event);
    }
}

void WindowDownload::closeOrCancel() {
    if (!m_job) {
        close();
        return;
    }
    // While downloading, the button cancels: the window stays open with the cancel message.
    downloadEnded(downloadCancelled(m_state));
}

void WindowDownload::download() {
    if (m_job) {
        return; // one download at a time
    }
    m_job = new ArchiveDownload(m_state, m_desktop, m_internet, this);
    connect(m_job, &ArchiveDownload::progressed, this, &WindowDownload::downloadProgressed);
    connect(m_job, &ArchiveDownload::arrived, this, &WindowDownload::downloadArrived);
    connect(m_job, &ArchiveDownload::failed, this, &WindowDownload::downloadEnded);
    m_downloadNote->setVisible(true);
    m_progress->setVisible(true);
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    // Disabled rather than hidden, so a failed download can be tried again once downloadEnded
    // enables it.
    m_download->setEnabled(false);
    m_close->setText(tr("Cancel"));
    // Raised above the note, whose area overlaps theirs.
    m_close->raise();
    m_download->raise();
    m_job->start();
}

void WindowDownload::downloadProgressed(qint64 received, qint64 total) {
    // A length is shown only when known and not passed: 500,000 of 2,000,000 bytes sets maximum
    // 2,000,000 and value 500,000, a quarter full.
    if (total > 0 && received <= total) {
        m_progress->setMaximum(clamped(total));
        m_progress->setValue(clamped(received));
    } else {
        m_progress->setRange(0, 0); // no length known: show that it is busy
    }
}

void WindowDownload::downloadArrived(const QString& path) {
    // The archive is already placed and no longer the job's, so cancelling the job here removes
    // nothing.
    stopDownload();
    if (m_desktop.openFile(path)) {
        close();
        return;
    }
    m_downloadNote->setVisible(false);
    m_progress->setVisible(false);
    m_download->setVisible(false); // the archive is there: nothing more to download
    m_close->setText(tr("Close"));
    m_message->setText(downloadUnopened(m_state, QFileInfo(path).fileName()));
}

void WindowDownload::downloadEnded(const QString& message) {
    // Reached both for failures and for a cancel by the user; stopDownload removes any partial
    // file before the message is shown.
    stopDownload();
    m_downloadNote->setVisible(false);
    m_progress->setVisible(false);
    m_download->setEnabled(true);
    m_close->setText(tr("Later"));
    m_message->setText(message);
}

void WindowDownload::stopDownload() {
    if (m_job) {
        // Disconnected first so that no late signal of the job reaches this window.
        m_job->disconnect(this);
        m_job->cancel(); // the partial file goes now, not when the event loop gets to it
        m_job->deleteLater();
        m_job = nullptr;
    }
}

void WindowDownload::closeEvent(QCloseEvent* event) {
    // Both stop on any close, including the title bar's close button, before the window is
    // deleted.
    stopCheck();
    stopDownload();
    QWidget::closeEvent(event);
}

} // namespace nodalux
