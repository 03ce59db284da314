#pragma once

#include "core/PlotState.h"
#include "output/PlotView.h"
#include "platform/Desktop.h"

#include <QByteArray>
#include <QDateTime>

namespace nodalux {

// The plot the window shows, as a saved picture of the saving size "1" shows it, drawn as
// vectors: lines are lines, text is text. The time stamp of moment is on it when time
// stamps are on. Empty, with the reason in error, when it cannot be drawn.
QByteArray plotSvg(const PlotState& s, const PlotView& view, const QDateTime& moment,
                   QString& error);
// The same on a PDF page of the plot's size, one pixel of the window being 1/96 inch.
QByteArray plotPdf(const PlotState& s, const PlotView& view, const QDateTime& moment,
                   QString& error);

// Ask for a file and write the plot to it as SVG or PDF. A file that cannot be written is
// reported to the user and leaves nothing behind. Afterwards the window is asked to
// repaint.
void exportSvg(const PlotState& s, Desktop& desktop, PlotView& view);
void exportPdf(const PlotState& s, Desktop& desktop, PlotView& view);

// Puts the plot on the clipboard twice: as the picture that saving makes, at the saving
// factor, and as SVG. Whichever cannot be made is left out and reported.
void copyPlot(const PlotState& s, Desktop& desktop, PlotView& view);

} // namespace nodalux
