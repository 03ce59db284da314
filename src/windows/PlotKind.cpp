/*
 * Maps a PlotKind to the English title that selects it, and translates such titles for display.
 */
#include "windows/PlotKind.h"

#include "plot/Display.h"

#include <QCoreApplication>

namespace nodalux {

QString plotTitle(PlotKind kind) {
    // Any kind other than radial or angular gives the orbital title.
    const std::string_view title = kind == PlotKind::radial    ? radialTitle
                                   : kind == PlotKind::angular ? angularTitle
                                                               : orbitalTitle;
    return QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
}

QString shownPlotTitle(const QString& title) {
    // The titles that select a plot, for the translations.
    static const char* const titles[] = {
        QT_TRANSLATE_NOOP("PlotTitle", "Radial Function"),
        QT_TRANSLATE_NOOP("PlotTitle", "Angular Function"),
        QT_TRANSLATE_NOOP("PlotTitle", "Orbital"),
        QT_TRANSLATE_NOOP("PlotTitle", "Radial Distribution Function"),
    };
    // Titles are compared with the untranslated English texts. A title not in the list is returned
    // unchanged. "Radial Distribution Function" is translated here although plotTitle never
    // returns it.
    for (const char* known : titles) {
        if (title == QLatin1String(known)) {
            return QCoreApplication::translate("PlotTitle", known);
        }
    }
    return title;
}

} // namespace nodalux
