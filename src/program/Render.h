#pragma once

#include "core/PlotState.h"
#include "lessons/ViewSettings.h"
#include "program/CommandLine.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace nodalux {

// The state a view is drawn from: the start values with the view put in, at the plot
// size, saved at the size itself (saving factor 1) and stamped only when asked.
PlotState renderState(const ViewSettings& v, int width, int height, bool stamp);

// The file of one view in the request's format: the same picture, SVG or PDF that saving
// or exporting makes of that state in a window of the request's size. Empty, with the
// reason in error, when it cannot be drawn.
QByteArray renderView(const ViewSettings& v, const RenderRequest& request, const QDateTime& moment,
                      QString& error);

// Draws every view and writes its file; all files or none: a file that cannot be written
// takes the ones already written with it. Returns false with one line in error.
bool render(const RenderRequest& request, QString& error);

// `nodalux render ...` as a whole: its exit code, with any error on standard error as one
// line. Needs a QGuiApplication.
int renderMain(const QStringList& arguments);

} // namespace nodalux
