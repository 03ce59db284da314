#pragma once

#include <array>
#include <string>

namespace nodalux {

// The words a plot writes, in the language the program shows. They start in English; the
// program fills them from its translations, so that the screen, the printed page, saved
// and exported pictures and the command line's pictures all read alike. Symbols, orbital
// names and numbers are the same in every language and are not here.
struct PlotCaptions {
    std::string radialFunction = "Radial function";                     // vertical axis, R(r)
    std::string radialDistribution = "Probability per radial distance"; // vertical axis, R²r²
    std::string functionSquared = "function squared";                   // angular, squared
    std::string nodalPlane = "Nodal plane!";                            // angular, vanishing
    std::string constant = "constant";                                  // the s orbital's form
    std::string nodes = "nodes";                                        // landmark lines
    std::string none = "none";                                          // no node
    std::string readoutProbability = "and P(r′ < r):";                  // readout's second line
    // The orbital's cut: the plane at top left, in the order of the plane choices.
    std::array<std::string, 4> cutPlanes{"xy plane, z=0", "xz plane, y=0", "yz plane, x=0",
                                         "plane x=y"};
};

} // namespace nodalux
