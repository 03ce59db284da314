#include "core/CurveStyle.h"

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// The patterns of the line styles in pen widths along the line's middle, dash and gap in
// turn. Every dash gets the round ends of any line, half a pen width each, so a dash of 0
// is a round dot and a gap of 2.5 shows 1.5 pen widths of paper.
constexpr std::size_t styleCount = 5;
const std::array<std::vector<double>, styleCount>& lineStyles() {
    static const std::array<std::vector<double>, styleCount> styles{{
        {},
        {0, 2.5},
        {5, 2.5, 0, 2.5},
        {5, 2.5, 0, 2.5, 0, 2.5},
        {10, 2.5, 3, 2.5},
    }};
    return styles;
}

} // namespace

Color curveColour(const PlotState& s, std::size_t k) {
    if (s.colours == colourBlindSafe) {
        return safeCurveColours[(k + safeCurveColours.size() - 1) % safeCurveColours.size()];
    }
    return s.kolor[k % 10];
}

Color lobeColour(const PlotState& s, bool positive) {
    if (s.colours == colourBlindSafe) {
        return positive ? safePositiveLobe : safeNegativeLobe;
    }
    return positive ? s.kolor[2] : s.kolor[1];
}

std::vector<double> curveDashes(const PlotState& s, std::size_t k, double pen) {
    if (!s.linestyles || k == 0) {
        return {};
    }
    // A pen thinner than a pixel is drawn a pixel wide: the pattern keeps to that.
    const double unit = std::isfinite(pen) ? std::max(pen, 1.0) : 1.0;
    std::vector<double> dashes = lineStyles()[(k - 1) % styleCount];
    for (double& length : dashes) {
        length *= unit;
    }
    return dashes;
}

std::vector<double> realCurveDashes(double pf) {
    return {9 * pf, 5 * pf};
}

} // namespace nodalux
