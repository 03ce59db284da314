#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"
#include "orbitals/Landmarks.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace nodalux {

// The self-consistent curves of the radial plot (s.realorbitals), drawn dashed in the
// orbital's colour after the hydrogen-like ones.

// The colour index (into kolor, modulo 10) of real orbital i: that of the ticked
// hydrogen-like orbital with the same n and l, so that the two stand side by side in one
// colour; otherwise the colours after the ticked orbitals', in turn.
std::size_t realCurveColour(const PlotState& s, std::size_t i);

// "K 4s (SCF)".
std::string realCurveName(const RealOrbital& orbital);

// The plotted values of every real orbital at r = m / res, m = 0 .. lastSample: R, or
// R² r² in the R² r² plot. values[i][m].
std::vector<std::vector<Single>> sampleRealCurves(const PlotState& s, Integer lastSample);

// A polyline drawn as dashes through DrawLine, the pattern running on along the whole
// line; a point that is not finite breaks the line.
class DashedLine {
public:
    DashedLine(Graphics& g, double dash, double gap) : m_g(g), m_dash(dash), m_gap(gap) {}
    void to(double x, double y);

private:
    Graphics& m_g;
    double m_dash;
    double m_gap;
    double m_phase = 0; // how far into the current dash-and-gap period the pen is
    bool m_started = false;
    double m_x = 0;
    double m_y = 0;
};

// Draws the sampled curves: x(m) places sample m (negative m in the +/- mode, which reads
// the sample at |m|), y(value) places a value.
void drawRealCurves(const PlotState& s, Graphics& g,
                    const std::vector<std::vector<Single>>& samples, Integer firstSample,
                    const std::function<double(Integer m)>& x,
                    const std::function<double(Single value)>& y);

// Nodes (the first n - l - 1 sign changes, refined by bisection), the most probable radius
// (the largest R² r², refined) and the solver's <r> of a radial function known only by
// its values. Empty for an (n, l) with l >= n or a function that is nowhere non-zero.
RadialLandmarks sampledLandmarks(const std::function<double(double)>& R, Integer n, Integer l,
                                 double meanRadius);

// The landmark line of real orbital i for the list under the legend.
std::string realLandmarkText(const RealOrbital& orbital, const PlotCaptions& words = {});

// Its nodes as thin dotted verticals and its most probable radius as a cross on the curve
// of R² r² or a tall tick on the r axis under the curve of R, in the curve's colour,
// mirrored in the +/- mode; x(r) and y(value) place them.
void drawRealLandmarkMarks(const PlotState& s, Graphics& g,
                           const std::function<double(double r)>& x,
                           const std::function<double(Single value)>& y, double maxx);

} // namespace nodalux
