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

// Where the plot window starts, across and down, given as its frame's top left corner: the
// plot window and a tool window beside it, gap apart, centred as a pair on the desk (the
// screen less its panels), so that the tool window covers none of the plot. Where the pair
// is wider than the desk, the plot window stands at the desk's left edge, and the tool
// window, kept on the screen, covers as little of it as it can. Down, the plot window is
// centred, and raised where the taller tool window beside it would run off the desk.
struct DeskArea {
    double left;
    double top;
    double width;
    double height;
};
struct Corner {
    std::int64_t left;
    std::int64_t top;
};
Corner plotWindowCorner(const DeskArea& desk, double plotWidth, double plotHeight, double toolWidth,
                        double toolHeight, double gap = 5);

} // namespace nodalux
