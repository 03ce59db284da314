/*
 * Builds the update window's texts for a version check, translated and with each line break
 * replaced by the state's CR. compareVersion turns the published version text into the comparison
 * message and decides whether a download is offered; the other functions give fixed texts for the
 * cases where no comparison is made.
 */
#include "update/UpdateCheck.h"

#include <QCoreApplication>

namespace nodalux {
namespace {

// A message of the update window in the program's language, its lines ended by CR.
QString message(const PlotState& s, const char* text) {
    // Translations are written with plain line breaks; the state's CR replaces each one after
    // translating.
    return QCoreApplication::translate("UpdateCheck", text)
        .replace(QLatin1Char('\n'), QString::fromStdString(s.CR));
}

} // namespace

UpdateResult compareVersion(const QString& published, const PlotState& s, bool darkMode) {
    const QString version = QString::fromStdString(s.version);
    // Checked before comparing, since an HTML reply would otherwise compare as some version text
    // and could be offered as newer.
    if (published.contains(QLatin1Char('<'))) {
        return linkProblem(s);
    }
    // Plain character order: published 1.8 against running 1.75 gives order > 0, since '8' sorts
    // after '7'.
    const int order = QString::compare(published, version, Qt::CaseSensitive);
    // Only this case sets newer, which makes the window show its Download button.
    if (order > 0) {
        return {message(s, QT_TRANSLATE_NOOP("UpdateCheck", "The newest version is %1.\n"
                                                            "You are running version %2.\n\n"
                                                            "Download latest version to desktop?"))
                    .arg(published, version),
                true};
    }
    if (order < 0) {
        return {message(s, QT_TRANSLATE_NOOP("UpdateCheck", "You are running version %1\n"
                                                            "which is newer than online %2."))
                    .arg(version, published),
                false};
    }
    QString text = message(s, QT_TRANSLATE_NOOP("UpdateCheck",
                                                "You are running version %1.\n\n"
                                                "This 64 bit version of Nodalux is up to date."))
                       .arg(version);
    // The dark-mode note is added only to the up-to-date message.
    if (darkMode) {
        text += QString::fromStdString(s.CR) +
                message(s, QT_TRANSLATE_NOOP("UpdateCheck", "Currently running in dark mode."));
    }
    return {text, false};
}

UpdateResult noConnection(const PlotState& s) {
    return {message(s, QT_TRANSLATE_NOOP("UpdateCheck",
                                         "Web connection was unsuccessful.\n"
                                         "Please check network or use a browser to access link.")),
            false};
}

UpdateResult linkProblem(const PlotState& s) {
    return {message(s, QT_TRANSLATE_NOOP("UpdateCheck", "There is a problem with the update link.\n"
                                                        "Please use a browser to access link.")),
            false};
}

UpdateResult packageManaged() {
    // Takes no state because the text has a single line and so needs no CR.
    return {QCoreApplication::translate("UpdateCheck",
                                        "This copy is updated by your system's package manager."),
            false};
}

QString checkingMessage() {
    return QCoreApplication::translate("UpdateCheck",
                                       "Checking the download site for a newer version...");
}

} // namespace nodalux
