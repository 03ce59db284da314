/*
 * Works out screen positions for the plot window and the windows placed beside it, as integer
 * pixels from double sizes.
 */
#include "windows/Placement.h"

#include "core/Conversions.h"

#include <algorithm>

namespace nodalux {

std::int64_t chooserLeft(double plotLeft, double plotWidth, double screenWidth, double ownWidth,
                         double gap) {
    // With plot left 100, width 800 and gap 5, the right edge gives 905; on a 1280-wide screen a
    // 400-wide window may start at most at 880, so 880 is used.
    return toInteger(std::min(plotLeft + plotWidth + gap, screenWidth - ownWidth));
}

std::int64_t introLeft(double plotLeft, double plotWidth, double ownWidth, std::int64_t bord) {
    return toInteger(std::max(plotLeft + plotWidth - ownWidth - static_cast<double>(bord), 0.0));
}

Corner plotWindowCorner(const DeskArea& desk, double plotWidth, double plotHeight, double toolWidth,
                        double toolHeight, double gap) {
    const double pair = plotWidth + gap + toolWidth;
    const double left = desk.left + std::max((desk.width - pair) / 2, 0.0);
    // Down, the lower of the two tops is used: centred or raised, whichever is higher on the
    // screen.
    const double centred = desk.top + std::max((desk.height - plotHeight) / 2, 0.0);
    const double raised = desk.top + std::max(desk.height - toolHeight, 0.0);
    return {toInteger(left), toInteger(std::min(centred, raised))};
}

} // namespace nodalux
