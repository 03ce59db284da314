#pragma once

#include "core/PlotState.h"
#include "output/PlotView.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace nodalux {

// The plot the window shows, as a saved picture of the saving size "1" shows it, drawn as
// vectors: lines are lines, text is text. The time stamp of moment is on it when time
// stamps are on. Empty, with the reason in error, when it cannot be drawn.
QByteArray plotSvg(const PlotState& s, const PlotView& view, const QDateTime& moment,
                   QString& error);
// The same on a PDF page of the plot's size, one pixel of the window being 1/96 inch.
QByteArray plotPdf(const PlotState& s, const PlotView& view, const QDateTime& moment,
                   QString& error);

} // namespace nodalux
