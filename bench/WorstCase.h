#pragma once

#include "core/PlotState.h"
#include "orbitals/RadialOrbitals.h"
#include "plot/Geometry.h"

#include <string>

namespace nodalux::bench {

// The slowest radial plot to draw: all 21 orbitals at Z* 1, 2 and 3, mirrored, in a
// 1920 x 1080 window, saved at factor 5 (and drawn at 3840 x 2160 for a 4K projector).
inline PlotState worstCase() {
    PlotState s;
    setStartValues(s);
    for (const auto& orbital : radialOrbitals) {
        s.radchoice[static_cast<std::size_t>(orbital.index)] = 1;
        const auto k = static_cast<std::size_t>(++s.norbit);
        s.n[k] = orbital.n;
        s.L[k] = orbital.l;
        s.name[k] = std::string(orbital.name);
    }
    s.z = {"1", "2", "3"};
    s.zstore = "1,2,3";
    s.plusminus = true;
    s.ipf = 5;
    screen(s, 1920, 1080);
    return s;
}

} // namespace nodalux::bench
