#include "windows/Placement.h"

#include "core/Conversions.h"

#include <algorithm>

namespace nodalux {

std::int64_t chooserLeft(double plotLeft, double plotWidth, double screenWidth, double ownWidth,
                         double gap) {
    return toInteger(std::min(plotLeft + plotWidth + gap, screenWidth - ownWidth));
}

std::int64_t introLeft(double plotLeft, double plotWidth, double ownWidth, std::int64_t bord) {
    return toInteger(std::max(plotLeft + plotWidth - ownWidth - static_cast<double>(bord), 0.0));
}

} // namespace nodalux
