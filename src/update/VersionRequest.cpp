/*
 * Fetches the site's version file and answers once with the update window's result. The
 * constructor starts the request at once; the progress handler aborts it as soon as it grows past
 * maxVersionBytes; finished releases the reply and emits answered with resultOf, which sorts the
 * reply into too long, a failure, a web page, an empty file or a version to compare.
 */
#include "update/VersionRequest.h"

#include "platform/Desktop.h"
#include "platform/Internet.h"
#include "update/UpdateTrouble.h"

#include <QNetworkReply>

namespace nodalux {

VersionRequest::VersionRequest(const PlotState& s, Desktop& desktop, Internet& internet,
                               QObject* parent)
    : QObject(parent), m_state(s), m_desktop(desktop), m_internet(internet) {
    const QUrl url(QString::fromStdString(s.websource) + QStringLiteral("nodalux_version.txt"));
    // The deadline covers the whole request, so no separate idle limit is needed.
    m_reply = internet.get(url, std::chrono::milliseconds(0), internet.checkDeadline);
    // One byte over the limit fits in the buffer, so a reply that is too long can be told apart
    // from one exactly at the limit.
    m_reply->setReadBufferSize(maxVersionBytes + 1);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
        // Either the announced length or what has arrived may pass the limit; the flag is set
        // before abort so resultOf sees it when finished runs.
        if (received > maxVersionBytes || total > maxVersionBytes) {
            m_tooLong = true;
            m_reply->abort();
        }
    });
    connect(m_reply, &QNetworkReply::finished, this, &VersionRequest::finished);
}

VersionRequest::~VersionRequest() {
    if (m_reply) {
        m_reply->disconnect(this); // abandoned: its end is nobody's news
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void VersionRequest::finished() {
    QNetworkReply* reply = m_reply;
    // Cleared before the signal so the destructor, should a listener delete this object, does not
    // abort a reply that is already done; deleteLater keeps the reply readable for resultOf.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    emit answered(resultOf(reply));
}

UpdateResult VersionRequest::resultOf(QNetworkReply* reply) const {
    if (m_tooLong) {
        return linkProblem(m_state);
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A reply closed by abort has nothing to read; reading one byte past the limit matches the
    // buffer size.
    const QByteArray body = reply->isOpen() ? reply->read(maxVersionBytes + 1) : QByteArray();
    const std::optional<Trouble> trouble = troubleOf(reply->error(), status);
    if (trouble) {
        // A web page, such as an error page, means the link itself is wrong.
        const bool page = (*trouble == Trouble::NotFound || *trouble == Trouble::Refused ||
                           *trouble == Trouble::ServerError || *trouble == Trouble::OtherStatus) &&
                          body.contains('<');
        return page ? linkProblem(m_state)
                    : checkTrouble(m_state, *trouble, status, m_internet.checkDeadline);
    }
    const QString published = QString::fromUtf8(body);
    // Blank text counts as an empty file; the text itself goes to compareVersion untrimmed.
    if (published.trimmed().isEmpty()) {
        return emptyVersion(m_state);
    }
    return compareVersion(published, m_state, m_desktop.darkMode());
}

} // namespace nodalux
