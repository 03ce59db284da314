#pragma once

#include <cstdint>

namespace nodalux {

// Where a tool window stands: gap points right of the plot window (5 for the choosers), but
// never past the right edge of the main screen (a very narrow screen can make it negative).
std::int64_t chooserLeft(double plotLeft, double plotWidth, double screenWidth, double ownWidth,
                         double gap = 5);

// Where the introduction stands: its right edge one margin unit inside the plot window's
// right edge, and never left of the screen's left edge.
std::int64_t introLeft(double plotLeft, double plotWidth, double ownWidth, std::int64_t bord);

} // namespace nodalux
