#pragma once

#include "core/PlotState.h"
#include "plot/Display.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nodalux {

// One piece of the Z* text, between two commas. A plain piece is read as its leading
// number and applies to every ticked orbital without a charge of its own; "4s=2.2" or
// "4s:2.2" (blanks allowed around both halves, the orbital written as the chooser writes
// it) binds the charge to that orbital alone. A piece that tries to bind and fails
// ("4x=2", "4s=", "4s=abc", "4s=0"), or that does not begin with a number ("abc"), is
// unread: it draws nothing, and the chooser says so. A blank piece is plain and empty.
struct ChargePiece {
    enum class Kind { plain, bound, unread };
    Kind kind = Kind::plain;
    std::optional<std::size_t> orbital; // radial orbital index 0 to 20, when bound
    Single Z = 0;                       // the charge drawn; 0 when nothing is drawn
    std::string charge;                 // the charge as typed (for a binding, its right half)
};
ChargePiece readChargePiece(std::string_view piece);

// Whether two pieces say the same: the same orbital at the same charge, or the same text.
bool sameCharge(const ChargePiece& a, const ChargePiece& b);

// A curve of the radial plot: ticked orbital k (1 to norbit) at charge Z, asked for by
// Z* piece `piece` (its position in z, which also sets the pen: one pixel wider per piece).
struct PlannedCurve {
    std::size_t orbital;
    Single Z;
    std::size_t piece;
    std::string charge;
};

// The curves the radial plot draws, in drawing order: piece by piece, and within a plain
// piece orbital by orbital. Only the first maxDrawnCharges pieces take part, bindings
// included; an orbital with a bound charge among them is drawn at its bound charges only.
std::vector<PlannedCurve> plannedCurves(const PlotState& s);

// The radial orbital indices bound by the pieces that take part, in piece order.
std::vector<std::size_t> boundOrbitals(const std::vector<std::string>& z);

// One line of the legend: its text, in the colour of ticked orbital k.
struct LegendEntry {
    std::size_t orbital;
    std::string text;
    bool real = false; // a self-consistent curve, drawn in even dashes
};

// The radial plot's legend. With at most one charge among the curves, the name of every
// ticked orbital; with more, a line per orbital and charge drawn ("4s, Z* = 2.2"), orbital
// by orbital, each charge once. Then a line per self-consistent curve, "K 4s (SCF)"; the
// index of those lines is their colour's, which may pass norbit.
std::vector<LegendEntry> legendEntries(const PlotState& s);

} // namespace nodalux
