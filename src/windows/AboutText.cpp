#include "windows/AboutText.h"

namespace nodalux {

std::string aboutText(const PlotState& s) {
    const std::string& CR = s.CR;
    const std::string angularPart = s.symbol_theta_upper + "(" + s.symbol_theta + ")" +
                                    s.symbol_phi_upper + "(" + s.symbol_phi + ")";
    return "The Schroedinger equation can be factored into a" + CR +
           "radial part and an angular part when the equation" + CR +
           "is expressed in polar coordinates:" + CR + "           " + s.symbol_psi_upper +
           "(x,y,z) = " + s.symbol_psi_upper + "(r," + s.symbol_theta + "," + s.symbol_phi +
           ") = R(r) " + angularPart + "." + CR +
           "This program separately plots the radial part, R(r)," + CR +
           "that determines the orbital size and the angular" + CR + "part, " + angularPart +
           ", that determines the orbital shape." + CR + CR +
           "To save the picture use the Save Plot button or" + CR + "use menu File/Save Plot " +
           "or CTRL-S.";
}

std::string versionText(const PlotState& s, bool darkMode) {
    return "Nodalux, wave functions of hydrogen-like atoms" + s.CR + "Version " + s.version +
           " (64 bit) HiDPI" + (darkMode ? " dark mode" : "") + ".";
}

} // namespace nodalux
