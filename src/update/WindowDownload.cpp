#include "update/WindowDownload.h"

#include "platform/Desktop.h"
#include "platform/EnterKey.h"
#include "platform/Internet.h"
#include "update/UpdateCheck.h"

#include <QCloseEvent>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryFile>

namespace nodalux {
namespace {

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

// Why a request failed, in plain words: a request given up for silence was not cancelled by
// anyone, it timed out.
QString failureReason(const QNetworkReply* reply, std::chrono::milliseconds timeout) {
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        return QStringLiteral("no answer came within %1 seconds")
            .arg(static_cast<double>(timeout.count()) / 1000.0);
    }
    return reply->errorString();
}

// The HTTP status of a reply, or 0 when none arrived.
int httpStatus(const QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

WindowDownload::WindowDownload(PlotState& s, Desktop& desktop, Internet& internet,
                               QWidget* plotWindow)
    : QWidget(plotWindow,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_state(s), m_desktop(desktop), m_internet(internet) {
    setObjectName(QStringLiteral("WindowDownload"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(370, 200);

    QLabel* heading =
        plainLabel(this, "StaticText3", QStringLiteral("Update check"), {17, 13, 100, 20});
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    QLabel* credit =
        plainLabel(this, "Label1", QStringLiteral("Nodalux\nby its authors"), {280, 4, 88, 38});
    QFont small = credit->font();
    small.setPixelSize(12);
    credit->setFont(small);
    m_message = plainLabel(this, "StaticText1", QStringLiteral("You are running version"),
                           {17, 43, 341, 75});
    m_message->setWordWrap(true);
    m_close =
        place(new QPushButton(QStringLiteral("Close"), this), "PushButton1", {192, 119, 80, 30});
    m_download =
        place(new QPushButton(QStringLiteral("Download"), this), "PushButton2", {278, 119, 80, 30});
    m_download->setVisible(false);
    m_downloadNote = plainLabel(
        this, "StaticText2",
        QStringLiteral("Downloading to desktop...\nThis window will close when finished."),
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

    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_download, &QPushButton::clicked, this, &WindowDownload::download);

    if (plotWindow) {
        const QRect plot = plotWindow->geometry();
        move(plot.x() + static_cast<int>(s.bord), plot.y() + static_cast<int>(s.bord));
    }
}

bool WindowDownload::downloading() const {
    return m_reply != nullptr;
}

WindowDownload::~WindowDownload() {
    stopDownload();
}

void WindowDownload::check() {
    if (!m_internet.isConnected()) {
        const UpdateResult result = noConnection(m_state);
        showResult(result.message, result.newer);
        return;
    }
    m_checking = true;
    const QUrl url(QString::fromStdString(m_state.websource) +
                   QStringLiteral("nodalux_version.txt"));
    QNetworkReply* reply = m_internet.get(url, m_internet.versionTimeout);
    reply->setReadBufferSize(maxVersionBytes + 1);
    bool tooLong = false;
    QEventLoop wait;
    connect(reply, &QNetworkReply::downloadProgress, &wait, [&](qint64 received, qint64 total) {
        if (received > maxVersionBytes || total > maxVersionBytes) {
            tooLong = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    if (!reply->isFinished()) {
        // Repaints go on; clicks and keys wait until the answer is in.
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    m_checking = false;
    if (!reply->isFinished()) {
        reply->abort(); // the program is ending
    }

    UpdateResult result;
    const int status = httpStatus(reply);
    const bool answered = status != 0;
    if (tooLong) {
        result = linkProblem(m_state);
    } else if (answered && (status < 200 || status > 299)) {
        // An error page is a problem of the link; a plain error is told as it is.
        result = reply->read(maxVersionBytes + 1).contains('<')
                     ? linkProblem(m_state)
                     : checkFailed(m_state, QStringLiteral("the server answered %1").arg(status));
    } else if (!answered || reply->error() != QNetworkReply::NoError) {
        // No answer, or one cut off or stalled: not a version text.
        result = checkFailed(m_state, failureReason(reply, m_internet.versionTimeout));
    } else {
        result = compareVersion(QString::fromUtf8(reply->read(maxVersionBytes + 1)), m_state,
                                m_desktop.darkMode());
    }
    reply->deleteLater();
    showResult(result.message, result.newer);
}

void WindowDownload::showResult(const QString& message, bool newer) {
    m_message->setText(message);
    if (newer) {
        m_close->setText(QStringLiteral("Later"));
        m_download->setVisible(true);
        m_download->setFocus();
    }
}

void WindowDownload::keyPressEvent(QKeyEvent* event) {
    if (!pressForEnter(event, this, m_download)) {
        QWidget::keyPressEvent(event);
    }
}

void WindowDownload::download() {
    if (m_reply) {
        return; // one download at a time
    }
    const QString folder = m_desktop.desktopFolder();
    const QString name = QString::fromStdString(m_state.appname);
    m_partial = std::make_unique<QTemporaryFile>(QDir(folder).filePath(name + ".XXXXXX.part"));
    if (!m_partial->open()) {
        downloadFailed(
            QStringLiteral("%1 cannot be written: %2").arg(folder, m_partial->errorString()));
        return;
    }
    m_downloadNote->setVisible(true);
    m_progress->setVisible(true);
    m_progress->setValue(0);
    m_download->setEnabled(false);
    m_close->raise();
    m_download->raise();

    const QUrl url(QString::fromStdString(m_state.websource) + name + QStringLiteral(".zip"));
    m_reply = m_internet.get(url, m_internet.downloadTimeout);
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        const QByteArray received = m_reply->readAll();
        if (m_partial->write(received) != received.size()) {
            downloadFailed(
                QStringLiteral("the file cannot be written: %1").arg(m_partial->errorString()));
        }
    });
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        if (total > 0) {
            m_progress->setMaximum(static_cast<int>(std::min<qint64>(total, INT_MAX)));
            m_progress->setValue(static_cast<int>(std::min<qint64>(received, INT_MAX)));
        } else {
            m_progress->setRange(0, 0); // no length announced: show that it is busy
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &WindowDownload::downloadFinished);
}

void WindowDownload::downloadFinished() {
    if (!m_reply) {
        return;
    }
    const int status = httpStatus(m_reply);
    const qint64 announced =
        m_reply->header(QNetworkRequest::ContentLengthHeader).isValid()
            ? m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong()
            : -1;
    if (m_reply->error() != QNetworkReply::NoError) {
        downloadFailed(failureReason(m_reply, m_internet.downloadTimeout));
        return;
    }
    if (status < 200 || status > 299) {
        downloadFailed(QStringLiteral("the server answered %1").arg(status));
        return;
    }
    m_partial->write(m_reply->readAll());
    if (!m_partial->flush() || (announced >= 0 && m_partial->size() != announced)) {
        downloadFailed(QStringLiteral("the archive arrived incomplete"));
        return;
    }
    // Into place under a free name, never over a file already there.
    const QDir folder(m_desktop.desktopFolder());
    m_partial->close();
    QString target;
    bool moved = false;
    for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
        target = folder.filePath(
            freeArchiveName(QString::fromStdString(m_state.appname),
                            [&](const QString& name) { return folder.exists(name); }));
        moved = m_partial->rename(target); // refuses to replace an existing file
    }
    if (moved) {
        // An ordinary file for its owner and readable by others, not a private temporary one.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }
    if (!moved) {
        downloadFailed(QStringLiteral("%1 cannot be written").arg(target));
        return;
    }
    m_partial->setAutoRemove(false);
    m_partial.reset();
    m_reply->deleteLater();
    m_reply = nullptr;
    m_desktop.openFile(target);
    close();
}

void WindowDownload::downloadFailed(const QString& reason) {
    stopDownload();
    m_downloadNote->setVisible(false);
    m_progress->setVisible(false);
    m_download->setEnabled(true);
    m_message->setText(QStringLiteral("The download failed: %1.").arg(reason) +
                       QString::fromStdString(m_state.CR) +
                       QStringLiteral("Nothing was saved. Please use a browser to access link."));
}

void WindowDownload::stopDownload() {
    if (m_reply) {
        QNetworkReply* reply = m_reply;
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_partial.reset(); // removes the partial file
}

void WindowDownload::closeEvent(QCloseEvent* event) {
    stopDownload();
    QWidget::closeEvent(event);
}

} // namespace nodalux
