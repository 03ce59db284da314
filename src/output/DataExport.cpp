/*
 * Saves the drawn radial curves as a CSV file. It refuses with a message when no curve is drawn or
 * the plottable radius is not positive. The CSV text is built before the file dialog opens, a
 * cancelled dialog returns quietly, and a failed write reports the writer's error text.
 */
#include "output/DataExport.h"

#include <QCoreApplication>

#include "platform/WholeFile.h"
#include "plot/CurveData.h"
#include "plot/DrawnCurves.h"
#include "plot/Geometry.h"

#include <QByteArray>

namespace nodalux {

void exportData(const PlotState& s, Desktop& desktop, bool tableShown) {
    const QString title = QCoreApplication::translate("Output", "Export Data");
    if (drawnCurves(s).empty() || plottableRadius(s.maxx) <= 0) {
        desktop.showProblem(title, QCoreApplication::translate(
                                       "Output", "There is no radial curve to export.\nTick an "
                                                 "orbital and give a Z* and a radius in the "
                                                 "radial function window."));
        return;
    }
    const std::string text = curvesCsv(s, s.landmarks, tableShown);
    const auto file = desktop.chooseSaveFile(QStringLiteral("text/csv"),
                                             QStringLiteral("radial.csv"), QStringLiteral("csv"));
    if (!file) {
        return;
    }
    QString error;
    bool written = false;
    {
        // The block ends the BusyCursor as soon as the write returns, before any problem message
        // is shown.
        BusyCursor busy(desktop);
        written = writeWholeFile(*file, QByteArray::fromStdString(text), error);
    }
    if (!written) {
        desktop.showProblem(
            title,
            QCoreApplication::translate("Output", "The data were not exported.\n%1").arg(error));
    }
}

} // namespace nodalux
