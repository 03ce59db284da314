/*
 * Turns a failed request to the download site into the user's message. troubleOf sorts a finished
 * reply's Qt network error and HTTP status into a Trouble; checkTrouble and downloadTrouble then
 * build the update window's text for a version check or a download from the table of reasons and
 * advice, the deadline or stall in seconds and, for a stalled download, how far it got. The
 * remaining functions build fixed messages for an empty version file, an unwritable folder, a
 * cancel and an archive no program opens.
 */
#include "update/UpdateTrouble.h"

#include <QCoreApplication>

#include <array>

namespace nodalux {
namespace {

// What the user is told to do next; Folder is in no table row and is chosen only for downloads
// that could not be saved.
enum class Advice { Browser, TryLater, Folder };

// One row per Trouble, with a reason for a version check and one for a download, which differ
// where they name the file that was expected.
struct TroubleText {
    Trouble trouble;
    const char* check;    // %1 is the HTTP status
    const char* download; // %1 is the HTTP status
    Advice advice;
};

// NoNetwork and TimedOut have no row: both callers give those their own messages before looking
// the table up.
constexpr std::array troubleTexts{
    TroubleText{
        Trouble::CutOff,
        QT_TRANSLATE_NOOP("UpdateTrouble", "the connection broke off before the version arrived"),
        QT_TRANSLATE_NOOP("UpdateTrouble",
                          "the connection broke off before the whole archive arrived"),
        Advice::TryLater},
    TroubleText{Trouble::NotFound,
                QT_TRANSLATE_NOOP("UpdateTrouble",
                                  "the download site has no version file (it answered %1)"),
                QT_TRANSLATE_NOOP("UpdateTrouble",
                                  "the download site does not have the archive (it answered %1)"),
                Advice::Browser},
    TroubleText{Trouble::Refused,
                QT_TRANSLATE_NOOP("UpdateTrouble",
                                  "the download site refused the request (it answered %1)"),
                QT_TRANSLATE_NOOP("UpdateTrouble",
                                  "the download site refused the request (it answered %1)"),
                Advice::Browser},
    TroubleText{
        Trouble::ServerError,
        QT_TRANSLATE_NOOP("UpdateTrouble", "the download site has a problem (it answered %1)"),
        QT_TRANSLATE_NOOP("UpdateTrouble", "the download site has a problem (it answered %1)"),
        Advice::TryLater},
    TroubleText{
        Trouble::OtherStatus,
        QT_TRANSLATE_NOOP("UpdateTrouble",
                          "the download site answered %1 instead of sending the version file"),
        QT_TRANSLATE_NOOP("UpdateTrouble",
                          "the download site answered %1 instead of sending the archive"),
        Advice::Browser},
    TroubleText{
        Trouble::InsecureRedirect,
        QT_TRANSLATE_NOOP("UpdateTrouble",
                          "the download site sent the request on to an unencrypted (http) address, "
                          "which is not followed"),
        QT_TRANSLATE_NOOP("UpdateTrouble",
                          "the download site sent the request on to an unencrypted (http) address, "
                          "which is not followed"),
        Advice::Browser},
    TroubleText{Trouble::NoSecureConnection,
                QT_TRANSLATE_NOOP("UpdateTrouble",
                                  "no secure connection to the download site could be made"),
                QT_TRANSLATE_NOOP("UpdateTrouble",
                                  "no secure connection to the download site could be made"),
                Advice::Browser},
    TroubleText{Trouble::Failed,
                QT_TRANSLATE_NOOP("UpdateTrouble", "the connection to the download site failed"),
                QT_TRANSLATE_NOOP("UpdateTrouble", "the connection to the download site failed"),
                Advice::TryLater},
};

// A linear search over the rows; a Trouble without a row falls to the last one, Failed.
const TroubleText& textOf(Trouble trouble) {
    for (const TroubleText& text : troubleTexts) {
        if (text.trouble == trouble) {
            return text;
        }
    }
    return troubleTexts.back();
}

// The text with the HTTP status put in, where it names one.
QString withStatus(const char* text, int status) {
    const QString line = QCoreApplication::translate("UpdateTrouble", text);
    // Only texts that name %1 get the status; the cut-off, secure-connection and failure lines are
    // kept as they are.
    return line.contains(QLatin1String("%1")) ? line.arg(status) : line;
}

QString advice(Advice advice) {
    switch (advice) {
    case Advice::TryLater:
        return QCoreApplication::translate(
            "UpdateTrouble", "Please try again later or use a browser to access link.");
    case Advice::Folder:
        return QCoreApplication::translate(
            "UpdateTrouble", "Please check the desktop folder or use a browser to access link.");
    case Advice::Browser:
        break;
    }
    return QCoreApplication::translate("UpdateTrouble", "Please use a browser to access link.");
}

QString seconds(std::chrono::milliseconds span) {
    const double value = static_cast<double>(span.count()) / 1000.0;
    // Whole seconds print without decimals: 30000 ms gives "30 seconds", 1000 gives "1 second",
    // 1500 gives "1.5 seconds".
    return (value == 1.0 ? QCoreApplication::translate("UpdateTrouble", "%1 second")
                         : QCoreApplication::translate("UpdateTrouble", "%1 seconds"))
        .arg(QString::number(value));
}

QString amount(qint64 bytes) {
    // Three ranges: 1,536 bytes gives "1 KB", in whole kilobytes rounded down, and 3,145,728 bytes
    // gives "3.0 MB".
    if (bytes < 1024) {
        return QCoreApplication::translate("UpdateTrouble", "%1 bytes").arg(bytes);
    }
    if (bytes < qint64{1024} * 1024) {
        return QCoreApplication::translate("UpdateTrouble", "%1 KB").arg(bytes / 1024);
    }
    return QCoreApplication::translate("UpdateTrouble", "%1 MB")
        .arg(static_cast<double>(bytes) / (1024.0 * 1024.0), 0, 'f', 1);
}

QString failedDownload(const PlotState& s, const QString& reason, Advice what) {
    // Every failed download ends with "Nothing was saved.", since ArchiveDownload removes its
    // partial file on any failure.
    return QCoreApplication::translate("UpdateTrouble", "The download failed: %1.").arg(reason) +
           QString::fromStdString(s.CR) +
           QCoreApplication::translate("UpdateTrouble", "Nothing was saved.") + " " + advice(what);
}

QString stalled(Progress progress, std::chrono::milliseconds stall) {
    // A stall before the first byte is told apart from one partway through.
    if (progress.received <= 0) {
        return QCoreApplication::translate("UpdateTrouble", "the download site sent nothing for %1")
            .arg(seconds(stall));
    }
    // With a known total the point is a percentage, so 300 of 1200 bytes gives "at 25%"; otherwise
    // it is the amount received, such as "after 512 bytes".
    const QString where = progress.total > 0
                              ? QCoreApplication::translate("UpdateTrouble", "at %1%")
                                    .arg(progress.received * 100 / progress.total)
                              : QCoreApplication::translate("UpdateTrouble", "after %1")
                                    .arg(amount(progress.received));
    return QCoreApplication::translate("UpdateTrouble",
                                       "it stopped %1 and nothing more arrived for %2")
        .arg(where, seconds(stall));
}

} // namespace

std::optional<Trouble> troubleOf(QNetworkReply::NetworkError error, int status) {
    // Errors of the connection come first: after a redirect the status is the redirect's.
    const bool connectionError = error > QNetworkReply::NoError && error < 100;
    // Status 0 means no HTTP answer came, so it falls to the error switch. Examples: 404 gives
    // NotFound, 403 Refused, 503 ServerError and 304 OtherStatus.
    if (!connectionError && status != 0 && (status < 200 || status > 299)) {
        if (status == 404 || status == 410) {
            return Trouble::NotFound;
        }
        if (status >= 400 && status <= 499) {
            return Trouble::Refused;
        }
        return status >= 500 && status <= 599 ? Trouble::ServerError : Trouble::OtherStatus;
    }
    switch (error) {
    case QNetworkReply::NoError:
        // No error with a 2xx status is success; no error with no status at all is not taken as
        // success.
        return status != 0 ? std::nullopt : std::optional(Trouble::Failed);
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError: // what an unreachable network comes as
        return Trouble::NoNetwork;
    case QNetworkReply::OperationCanceledError: // given up by a deadline: nobody else aborts
    case QNetworkReply::TimeoutError:
        return Trouble::TimedOut;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProtocolFailure:
        return Trouble::CutOff;
    case QNetworkReply::SslHandshakeFailedError:
        return Trouble::NoSecureConnection;
    case QNetworkReply::InsecureRedirectError:
        return Trouble::InsecureRedirect;
    // Any other error, such as a content error that came with a 2xx status, ends as Failed.
    default:
        return Trouble::Failed;
    }
}

UpdateResult checkTrouble(const PlotState& s, Trouble trouble, int status,
                          std::chrono::milliseconds deadline) {
    // No network gets the same message as a check that found no connection before it started.
    if (trouble == Trouble::NoNetwork) {
        return noConnection(s);
    }
    QString reason;
    Advice what = Advice::TryLater;
    // A timeout names the whole deadline instead of a table row, with TryLater kept as the advice.
    if (trouble == Trouble::TimedOut) {
        reason = QCoreApplication::translate("UpdateTrouble", "no answer came within %1")
                     .arg(seconds(deadline));
    } else {
        const TroubleText& text = textOf(trouble);
        reason = withStatus(text.check, status);
        what = text.advice;
    }
    return {
        QCoreApplication::translate("UpdateTrouble", "The update check failed: %1.").arg(reason) +
            QString::fromStdString(s.CR) + advice(what),
        false};
}

UpdateResult emptyVersion(const PlotState& s) {
    return {QCoreApplication::translate(
                "UpdateTrouble",
                "The update check failed: the version file on the download site is empty.") +
                QString::fromStdString(s.CR) + advice(Advice::Browser),
            false};
}

QString downloadTrouble(const PlotState& s, Trouble trouble, int status, Progress progress,
                        std::chrono::milliseconds stall) {
    if (trouble == Trouble::NoNetwork) {
        return noConnection(s).message;
    }
    // For a download a timeout means the stall limit ran out, so the message says how far it got.
    if (trouble == Trouble::TimedOut) {
        return failedDownload(s, stalled(progress, stall), Advice::TryLater);
    }
    const TroubleText& text = textOf(trouble);
    return failedDownload(s, withStatus(text.download, status), text.advice);
}

QString downloadUnsaved(const PlotState& s, const QString& folder, const QString& reason) {
    // The system's own reason is shown with the folder, and the advice points to that folder.
    return failedDownload(
        s,
        QCoreApplication::translate("UpdateTrouble", "it cannot be saved in %1: %2")
            .arg(folder, reason),
        Advice::Folder);
}

QString downloadCancelled(const PlotState& s) {
    // No advice follows, because the user chose to stop.
    return QCoreApplication::translate("UpdateTrouble", "The download was cancelled.") +
           QString::fromStdString(s.CR) +
           QCoreApplication::translate("UpdateTrouble", "Nothing was saved.");
}

QString downloadUnopened(const PlotState& s, const QString& fileName) {
    return QCoreApplication::translate("UpdateTrouble", "The archive is on the desktop as %1.")
               .arg(fileName) +
           QString::fromStdString(s.CR) +
           QCoreApplication::translate(
               "UpdateTrouble",
               "No program here opens it; please open it with an archive manager.");
}

} // namespace nodalux
