#pragma once

#include "core/PlotState.h"
#include "platform/Desktop.h"

namespace nodalux {

// Asks for a file and writes the radial plot's curves to it as CSV, with the landmarks and
// the probability table after them where they are shown (see curvesCsv). The file appears
// whole or not at all; a failure, or a plot without curves, is told to the user.
void exportData(const PlotState& s, Desktop& desktop, bool tableShown);

} // namespace nodalux
