#pragma once

#include <QString>

namespace nodalux {

// The two plots the program draws; the plot window's title names the one it shows.
enum class PlotKind { radial, angular };

// The plot window's title that selects the plot: "Radial Function" or "Angular Function".
QString plotTitle(PlotKind kind);

} // namespace nodalux
