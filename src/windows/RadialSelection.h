#pragma once

#include "core/PlotState.h"

#include <string>
#include <vector>

namespace nodalux {

// The Z* text into z, as the radial chooser takes it on every change: a text of more than
// one character replaces z by its comma-separated pieces, stored exactly as typed; a
// shorter one only replaces the first entry, the others becoming "0". Returns whether the
// first value is a positive number, which is what lets the plot follow.
bool takeCharges(PlotState& s, const std::string& text);

// Whether the first Z* value is a positive number, or a charge bound to an orbital.
bool firstChargePositive(const PlotState& s);

// The pieces of z that were not understood (see ChargePiece), each once, in field order;
// the first 20 of them.
std::vector<std::string> unreadPieces(const PlotState& s);

// The Z* text after adding piece: the piece alone when the text is empty or still the
// start value "1", the text unchanged when it already has a piece that says the same, and
// otherwise the text, a comma and the piece.
std::string withChargePiece(const std::string& text, const std::string& piece);

// Rebuilds the ticked orbitals (norbit, n, L, name) from radchoice in orbital order, keeps
// the Z* text in zstore and, when the radius text is not empty, its value in maxx. Returns
// whether the plot window should repaint.
bool processRadial(PlotState& s, const std::string& chargesText, const std::string& radiusText);

} // namespace nodalux
