#pragma once

#include <QString>

namespace nodalux {

// The plots the program draws; the plot window's title names the one it shows.
enum class PlotKind { radial, angular, orbital };

// The plot window's title that selects the plot: "Radial Function", "Angular Function" or
// "Orbital".
QString plotTitle(PlotKind kind);

// A plot-selecting title as the window shows it: in the program's language.
QString shownPlotTitle(const QString& title);

} // namespace nodalux
