#pragma once

#include "core/PlotState.h"
#include "lessons/ViewSettings.h"

namespace nodalux {

// Puts a view into the state as the choosers and the preferences would: the ticked
// orbitals, Z* and radius through the radial chooser's own steps, the font size through
// the preferences' own step, so z, norbit, n, L, name and the text size follow.
void applyView(PlotState& s, const ViewSettings& v);

} // namespace nodalux
