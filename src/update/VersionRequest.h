#pragma once

#include "core/PlotState.h"
#include "update/UpdateCheck.h"

#include <QObject>
#include <QPointer>

class QNetworkReply;

namespace nodalux {

class Desktop;
class Internet;

// Asks the download site for its version file and tells the result once, within the
// internet's check deadline whatever the server does. Nothing waits for it: the answer
// comes as a signal on the event thread. Deleting the request abandons it without a word.
class VersionRequest : public QObject {
    Q_OBJECT

public:
    VersionRequest(const PlotState& s, Desktop& desktop, Internet& internet, QObject* parent);
    ~VersionRequest() override;

    // The most a version file may hold; a longer reply is not one.
    static constexpr qint64 maxVersionBytes = 4096;

signals:
    void answered(const nodalux::UpdateResult& result);

private:
    void finished();
    UpdateResult resultOf(QNetworkReply* reply) const;

    const PlotState& m_state;
    Desktop& m_desktop;
    Internet& m_internet;
    QPointer<QNetworkReply> m_reply;
    bool m_tooLong = false;
};

} // namespace nodalux
