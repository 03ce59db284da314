/*
 * Draws one plot by window title. It sets the pen and font, resets the margin and range fields of
 * PlotState, clears the canvas, then hands over to the radial, angular or orbital drawer. The
 * angular branch picks one of five fixed views by s.angview. Each view gives the caption, the axis
 * labels and which angle is swept, with the other held at a fixed value.
 */
#include "plot/Display.h"

#include "plot/Captions.h"
#include "plot/Geometry.h"
#include "plot/OrbitalPlot.h"
#include "plot/Polar.h"
#include "plot/RadialPlot.h"

#include <array>
#include <string>

namespace nodalux {
namespace {

struct View {
    const char* caption; // after the plane, before the angle
    bool captionIsTheta; // the angle named in the caption
    const char* angle;
    const char* topAxis;
    const char* rightAxis;
    bool sweepsPhi;
    Single fixedAngle;
};

// π/2 and π/4 as floats, the fixed angles in radians.
constexpr Single halfPi = 1.5707964f;
constexpr Single quarterPi = 0.7853982f;

constexpr std::array<View, 5> views{{
    {"z=0, ", true, "=90°", "y", "x", true, halfPi},
    {"y=0, ", false, "=0°", "z", "x", false, 0.0f},
    {"x=0, ", false, "=90°", "z", "y", false, halfPi},
    {"z>0, ", true, "=45°", "y", "x", true, quarterPi},
    {"x=y, ", false, "=45°", "z", "xy", false, quarterPi},
}};

void angularPlot(PlotState& s, Graphics& g) {
    s.res2 = 20;
    // aspect is the plot area's height over its width in pixels, taken from yh and xw at fractions
    // 0 and 1.
    const Single height = yh(s, 1) - yh(s, 0);
    const Single width = xw(s, 1) - xw(s, 0);
    s.aspect = static_cast<Single>(static_cast<double>(height) / static_cast<double>(width));
    s.node = 0;
    // An angview outside 0 to 4 leaves only the cleared canvas, though res2, aspect and node are
    // already set.
    if (s.angview < 0 || s.angview >= static_cast<Integer>(views.size())) {
        return;
    }
    const View& view = views[static_cast<std::size_t>(s.angview)];
    // For example, view 3 reads "z>0, " followed by the theta symbol and "=45°".
    const std::string caption = std::string(view.caption) +
                                (view.captionIsTheta ? s.symbol_theta : s.symbol_phi) + view.angle;
    label(s, g, caption, view.topAxis, view.rightAxis);
    if (view.sweepsPhi) {
        phi(s, g, view.fixedAngle);
    } else {
        theta(s, g, view.fixedAngle);
    }
}

} // namespace

void display(PlotState& s, Graphics& g, std::string_view title) {
    g.SetPenSize(static_cast<double>(s.linethickness) * static_cast<double>(s.pf));
    g.SetFontSize(static_cast<float>(s.textfontsize));
    // These fields are reset on every call, so values left by the previous plot do not carry over.
    // ibord 3 fixes the plot area's right margin in xw.
    s.ibord = 3;
    s.maxy = 0;
    s.miny = 0;
    g.ClearRectangle(0, 0, static_cast<double>(s.canvaswidth), static_cast<double>(s.canvasheight));
    s.w0 = s.canvaswidth;
    s.captionright = 0;
    if (title == radialTitle) {
        // A radius that is not a positive number leaves the plot empty.
        const Single maxx = plottableRadius(s.maxx);
        if (maxx > 0) {
            radialPlot(s, g, maxx);
        }
    } else if (title == angularTitle) {
        angularPlot(s, g);
    } else if (title == orbitalTitle) {
        orbitalPlot(s, g);
    }
}

} // namespace nodalux
