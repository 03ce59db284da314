#include "update/UpdateCheck.h"

namespace nodalux {

UpdateResult compareVersion(const QString& published, const PlotState& s, bool darkMode) {
    const QString CR = QString::fromStdString(s.CR);
    const QString version = QString::fromStdString(s.version);
    if (published.contains(QLatin1Char('<'))) {
        return linkProblem(s);
    }
    const int order = QString::compare(published, version, Qt::CaseSensitive);
    if (order > 0) {
        return {QStringLiteral("The newest version is ") + published + "." + CR +
                    "You are running version " + version + "." + CR + CR +
                    "Download latest version to desktop?",
                true};
    }
    if (order < 0) {
        return {QStringLiteral("You are running version ") + version + CR +
                    "which is newer than online " + published + ".",
                false};
    }
    QString message = QStringLiteral("You are running version ") + version + "." + CR + CR +
                      "This 64 bit version of Nodalux is up to date.";
    if (darkMode) {
        message += CR + "Currently running in dark mode.";
    }
    return {message, false};
}

UpdateResult noConnection(const PlotState& s) {
    return {QStringLiteral("Web connection was unsuccessful.") + QString::fromStdString(s.CR) +
                "Please check network or use a browser to access link.",
            false};
}

UpdateResult linkProblem(const PlotState& s) {
    return {QStringLiteral("There is a problem with the update link.") +
                QString::fromStdString(s.CR) + "Please use a browser to access link.",
            false};
}

UpdateResult packageManaged() {
    return {QStringLiteral("This copy is updated by your system's package manager."), false};
}

QString checkingMessage() {
    return QStringLiteral("Checking the download site for a newer version...");
}

} // namespace nodalux
