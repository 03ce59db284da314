#pragma once

#include "core/PlotState.h"
#include "output/PlotView.h"
#include "output/SavedPlot.h"
#include "platform/Desktop.h"

namespace nodalux {

// Saves the plot the window shows as a PNG picture, the window's size times the saving
// factor, with the date and time at its bottom right when time stamps are on. A picture
// that cannot be made or a file that cannot be written is reported to the user. The shared
// state is left as it is; the window is asked to repaint.
void saveplot(const PlotState& s, Desktop& desktop, PlotView& view);

// Prints the plot the window shows on one page, after the page setup and print dialogs:
// a portrait page carries it in its upper half, a landscape or square page whole. The
// accepted page setup is kept in psettings for the next print of the run; nothing else of
// the state changes. A page printed to a file appears there only whole; a page that
// cannot be printed or written is reported to the user. Afterwards the window is asked to
// repaint.
void printer(PlotState& s, Desktop& desktop, PlotView& view);

// The name the save dialogs suggest for the plot the view shows, with the given suffix:
// "radial.png", "angular.svg".
QString suggestedFileName(const PlotView& view, const QString& suffix);

} // namespace nodalux
