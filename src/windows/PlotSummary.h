#pragma once

#include "core/PlotState.h"

#include <QString>

namespace nodalux {

// What the plot shows, in words, for a screen reader: "Radial distribution, 1s and 2s at
// Z* = 1, r from 0 to 25 Bohr radii; 2s has a node at 2.00", or the angular function, its
// plane and whether it is squared. title is the plot window's, which selects the plot. The
// angular plot's nodal plane is read from the last drawing (node), so the summary follows
// a display of the same state.
QString plotSummary(const PlotState& s, const QString& title);

} // namespace nodalux
