#pragma once

#include "core/Color.h"
#include "core/PlotCaptions.h"
#include "core/RgbImage.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace nodalux {

using Integer = std::int64_t;
using Single = float;

// A subshell of a real, many-electron atom, solved self-consistently, drawn dashed beside
// the hydrogen-like curves. Its radial function comes as an evaluator so that the plot
// needs no solver: it is a finished, converged result, shared by every copy of the state.
struct RealOrbital {
    std::string element; // the element's symbol, "K"
    Integer n = 0;
    Integer L = 0;
    double meanRadius = 0;             // <r> in Bohr radii, from the solver
    std::function<double(double r)> R; // R(r), positive near the nucleus; 0 far out
};

// What display works out while it draws a plot: it writes ibord, w0, maxy and miny at
// every call, and res for a radial plot or res2, aspect and node for an angular one; an
// angular or orbital plot writes captionright, display clears it.
// Nothing else writes them. The drawing itself reads them back (xw reads ibord, the axes
// maxy, miny and w0, the sweeps add to node), the output routines align the time stamp
// to w0 and keep it off captionright, and the tests read them to check a plot.
struct PlotResults {
    Integer ibord = 0;  // margin units the horizontal mapping takes off the width: 3
    Integer w0 = 0;     // canvaswidth at the last plot; the legend is aligned to it
    Single maxy = 0.0f; // largest and smallest value of the current radial plot
    Single miny = 0.0f;
    Integer res = 0;         // samples per Bohr radius of the current radial plot
    Integer res2 = 0;        // samples per radian of the angular sweeps
    Single aspect = 0.0f;    // plot area height over width, for the angular plot
    Single node = 0.0f;      // running sum of squared radii: detects a nodal plane
    double captionright = 0; // right end of the orbital's name line along the bottom, 0 if none
};

// Every setting that decides what is plotted and how, shared by the windows that write it
// and the routines that draw and print it, plus (from PlotResults) what the last drawing
// worked out. One instance lives for the whole run; the members carry the names the whole
// program uses for them. A default-constructed state holds zeros and empty texts;
// setStartValues gives it the values a run starts with.
//
// The members declared here are the inputs: windows, preferences, screen() and the output
// routines write them, and display only reads them.
struct PlotState : PlotResults {
    // Radial plot selection.
    std::array<Integer, 21> radchoice{}; // 1 where radial orbital i is ticked
    Integer norbit = 0;                  // number of ticked radial orbitals
    std::array<Integer, 22> n{};         // entries 1..norbit: n of the ticked orbitals
    std::array<Integer, 22> L{};         // entries 1..norbit: l of the ticked orbitals
    std::array<std::string, 22> name{};  // entries 1..norbit: "1s" ... "6h"
    std::vector<std::string> z = std::vector<std::string>(21); // Z* values as typed
    std::string zstore;                                        // the Z* text exactly as typed
    Single maxx = 0.0f;                                        // largest r plotted, in Bohr radii
    bool rfsquare = false;                                     // plot R^2 r^2 rather than R
    bool plusminus = false;                                    // r axis from -maxx to +maxx
    bool landmarks = false;                // an addition: mark nodes and radii of the radial curves
    std::vector<RealOrbital> realorbitals; // an addition: self-consistent curves, dashed

    // Angular plot selection.
    Integer angorbital = 0; // 0 to 15
    Integer angview = 0;    // orientation 0 to 4
    bool afsquare = false;  // plot the square of the angular function

    // The whole orbital, psi = R(r) times the angular function (an addition).
    Integer orbitaln = 0;      // principal quantum number 1 to 6
    Integer orbitalang = 0;    // angular function 0 to 15, as angorbital; its l is below n
    Single orbitalz = 0.0f;    // effective nuclear charge Z*
    Single orbitalprob = 0.0f; // percent of the electron that the surface encloses
    Integer orbitalview = 0;   // 0 the surface, 1 the cut, 2 both side by side
    Integer orbitalplane = 0;  // the cut: 0 xy, 1 xz, 2 yz, 3 the plane x = y
    Integer orbitalmm = 0;     // an exported mesh's largest side in mm; 0: in Bohr radii
    // The surface as the 3-D view shows it, rendered at an output's size; only the outputs'
    // copies of the state carry it, for display to place beside or instead of the cut.
    std::shared_ptr<const RgbImage> orbitalpicture;

    // Plot geometry of the surface being drawn on: screen() sets it for the window, and
    // printing and saving for their page or picture before they call display.
    Integer canvaswidth = 0;
    Integer canvasheight = 0;
    Integer bord = 0; // margin unit: min(canvaswidth, canvasheight) / 20
    Single x0 = 0.0f; // origin offsets of the plot area, never changed
    Single y0 = 0.0f;
    Integer textfontsize = 0; // point size of all plot text
    Single pf = 0.0f;         // pixel factor: 1 on screen, more while printing or saving

    // Preferences.
    Integer linethickness = 0; // base pen width 1 to 5
    Integer ifont = 0;         // font-size adjustment in points
    Integer ipf = 0;           // size choice for the saved picture
    Integer istamp = 0;        // 1: printed and saved plots carry a time stamp
    std::string psettings;     // printer setup of the last print in this run
    Integer colours = 0;       // an addition: 0 the classic colours, 1 colour-blind safe
    bool linestyles = false;   // an addition: each orbital's curve dashed in a pattern of its own

    // Texts.
    std::string CR;
    std::string appname;
    std::string version;
    std::string websource;
    std::string symbol_theta;
    std::string symbol_phi;
    std::string symbol_theta_upper;
    std::string symbol_phi_upper;
    std::string symbol_psi_upper;
    PlotCaptions captions; // the plot's words, English until the program translates them

    // Curve colours: the k-th ticked orbital is drawn in kolor[k % 10]; the angular plot
    // draws positive lobes in kolor[2] and negative ones in kolor[1].
    std::array<Color, 11> kolor{};
};

// The colour table, in index order.
inline constexpr std::array<Color, 11> startColors{{
    Color::RGB(100, 100, 100),
    Color::RGB(0, 0, 255),
    Color::RGB(255, 0, 0),
    Color::RGB(0, 175, 0),
    Color::RGB(125, 0, 125),
    Color::RGB(0, 125, 125),
    Color::RGB(0, 255, 0),
    Color::RGB(125, 125, 0),
    Color::RGB(0, 0, 125),
    Color::RGB(125, 0, 0),
    Color::RGB(255, 255, 0),
}};

// The values every run starts with, set in this order; the plot geometry is left to
// screen() and the version and download site to the about text.
void setStartValues(PlotState& state);

// A one-character UTF-8 text of the code point.
std::string fromCodePoint(char32_t codePoint);

} // namespace nodalux
