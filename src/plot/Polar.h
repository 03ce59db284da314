#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

namespace nodalux {

// The polar diagram of the angular function of orbital angorbital: every sampled
// direction draws a diameter through the centre of the frame, as long as the function is
// large, coloured by lobe. phi sweeps the azimuth at the polar angle theta0; theta sweeps
// the polar angle in the vertical plane at the azimuth phi0. Both need res2, aspect and
// node (0) set just before, and write "Nodal plane!" when the function vanishes on the
// whole plane or cone.
void phi(PlotState& s, Graphics& g, Single theta0);
void theta(PlotState& s, Graphics& g, Single phi0);

} // namespace nodalux
