#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

#include <string_view>

namespace nodalux {

// The titles of the plot window that select what display draws.
inline constexpr std::string_view radialTitle = "Radial Function";
inline constexpr std::string_view angularTitle = "Angular Function";
// The whole orbital: its surface, its cut through the nucleus, or both.
inline constexpr std::string_view orbitalTitle = "Orbital";

// Only the first this many Z* values are drawn: each is drawn a pixel wider than the one
// before, and a few dozen already cover the plot.
inline constexpr std::size_t maxDrawnCharges = 21;

// Draws one whole plot on g, sized by the state's canvas geometry: the radial plot when
// title is "Radial Function", the angular plot when it is "Angular Function", the whole
// orbital when it is "Orbital", and for any other title only the cleared surface.
void display(PlotState& s, Graphics& g, std::string_view title);

} // namespace nodalux
