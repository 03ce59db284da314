#pragma once

#include "core/PlotState.h"
#include "update/UpdateCheck.h"

#include <QNetworkReply>
#include <QString>

#include <chrono>
#include <optional>

namespace nodalux {

// How a request to the download site went wrong, told the way the user can act on it.
enum class Trouble {
    NoNetwork,          // no way to the site: no network, no such host, nothing listening
    TimedOut,           // given up: the deadline passed, or nothing arrived for too long
    CutOff,             // the connection ended before the whole answer was in
    NotFound,           // the site has no such file (404, 410)
    Refused,            // the site refused the request (another 4xx)
    ServerError,        // the site failed (5xx)
    OtherStatus,        // any other answer that is not the file
    InsecureRedirect,   // sent on from https to http, which is not followed
    NoSecureConnection, // no TLS connection, such as for a certificate not trusted
    Failed,             // anything else
};

// The trouble of a finished reply with this error and HTTP status (0 when no answer
// came), or nothing for a reply that brought its file.
std::optional<Trouble> troubleOf(QNetworkReply::NetworkError error, int status);

// How much of a download had arrived; total is -1 when the site did not say.
struct Progress {
    qint64 received = 0;
    qint64 total = -1;
};

// The update window's message for a version check that failed this way; deadline is the
// check's whole allowance.
UpdateResult checkTrouble(const PlotState& s, Trouble trouble, int status,
                          std::chrono::milliseconds deadline);

// The version file was there but held nothing but blanks.
UpdateResult emptyVersion(const PlotState& s);

// The update window's message for a download that failed this way; stall is how long it
// may go without a byte.
QString downloadTrouble(const PlotState& s, Trouble trouble, int status, Progress progress,
                        std::chrono::milliseconds stall);

// The archive could not be written into folder; reason is the system's own.
QString downloadUnsaved(const PlotState& s, const QString& folder, const QString& reason);

// The user stopped the download.
QString downloadCancelled(const PlotState& s);

// The archive arrived as fileName, but the desktop has no program to open it.
QString downloadUnopened(const PlotState& s, const QString& fileName);

} // namespace nodalux
