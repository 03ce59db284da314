#pragma once

#include "core/PlotState.h"

#include <string>

namespace nodalux {

// The Z* text into z, as the radial chooser takes it on every change: a text of more than
// one character replaces z by its comma-separated pieces, stored exactly as typed; a
// shorter one only replaces the first entry, the others becoming "0". Returns whether the
// first value is a positive number, which is what lets the plot follow.
bool takeCharges(PlotState& s, const std::string& text);

// Whether the first Z* value is a positive number.
bool firstChargePositive(const PlotState& s);

// Rebuilds the ticked orbitals (norbit, n, L, name) from radchoice in orbital order, keeps
// the Z* text in zstore and, when the radius text is not empty, its value in maxx. Returns
// whether the plot window should repaint.
bool processRadial(PlotState& s, const std::string& chargesText, const std::string& radiusText);

} // namespace nodalux
