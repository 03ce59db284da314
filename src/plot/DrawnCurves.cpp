/*
 * Small helpers shared by the radial plot and its readouts: the curve list without piece indices,
 * the sampling rate, the plotted value and the curve label.
 */
#include "plot/DrawnCurves.h"

#include "core/Conversions.h"
#include "orbitals/radial.h"
#include "plot/ChargedCurves.h"

#include <algorithm>

namespace nodalux {

std::vector<DrawnCurve> drawnCurves(const PlotState& s) {
    std::vector<DrawnCurve> curves;
    for (const PlannedCurve& planned : plannedCurves(s)) {
        curves.push_back({planned.orbital, planned.Z, planned.charge});
    }
    return curves;
}

Integer radialResolution(Single maxx) {
    // For example, maxx 0.5 gives 1000 samples per unit, while a maxx past 500 would fall under 1
    // and is kept at 1 or more by the max.
    return std::max<Integer>(1, toInteger(500.0 / static_cast<double>(maxx)));
}

double plottedValue(const PlotState& s, const DrawnCurve& curve, double r) {
    const auto value = static_cast<double>(
        radial(s.n[curve.orbital], s.L[curve.orbital], curve.Z, static_cast<Single>(r)));
    return s.rfsquare ? value * value * r * r : value;
}

std::string curveName(const PlotState& s, const DrawnCurve& curve) {
    return s.name[curve.orbital] + ", Z* = " + curve.charge;
}

} // namespace nodalux
