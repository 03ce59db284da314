#pragma once

#include "core/PlotState.h"
#include "output/PlotView.h"
#include "output/VectorFiles.h"
#include "platform/Desktop.h"

#include <QByteArray>
#include <QDateTime>

namespace nodalux {

// Ask for a file and write the plot to it as SVG or PDF. A file that cannot be written is
// reported to the user and leaves nothing behind. Afterwards the window is asked to
// repaint.
void exportSvg(const PlotState& s, Desktop& desktop, PlotView& view);
void exportPdf(const PlotState& s, Desktop& desktop, PlotView& view);

// Puts the plot on the clipboard twice: as the picture that saving makes, at the saving
// factor, and as SVG. Whichever cannot be made is left out and reported.
void copyPlot(const PlotState& s, Desktop& desktop, PlotView& view);

} // namespace nodalux
