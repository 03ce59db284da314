#pragma once

#include "core/PlotState.h"

#include <QString>

namespace nodalux {

// What the update window says after its check, and whether it offers the download.
struct UpdateResult {
    QString message;
    bool newer = false;
};

// The published version text compared with the running one, as text: a text that sorts
// after the running version is newer (1.100 sorts before 1.75), nothing is trimmed, and a
// reply holding "<" is a web page, not the version file.
UpdateResult compareVersion(const QString& published, const PlotState& s, bool darkMode);

// The computer has no network connection.
UpdateResult noConnection(const PlotState& s);

// The version reply was not a version file.
UpdateResult linkProblem(const PlotState& s);

// A copy built without a download site: it is updated by the system, not by itself.
UpdateResult packageManaged();

// What the window says while it waits for the download site.
QString checkingMessage();

// The archive's name on the desktop: name.zip, or "name (2).zip", "name (3).zip", ... for
// the first that does not exist yet (taken tells).
template <typename Taken> QString freeArchiveName(const QString& name, Taken taken) {
    QString candidate = name + QStringLiteral(".zip");
    for (int i = 2; taken(candidate); ++i) {
        candidate = QStringLiteral("%1 (%2).zip").arg(name).arg(i);
    }
    return candidate;
}

} // namespace nodalux
