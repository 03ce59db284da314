#pragma once

#include "core/PlotState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace nodalux {

// One view of a lesson: everything of the plot state that the user sets, and nothing that
// the program works out from it. The radial and the angular settings are both kept, so a
// view brings back the other plot's chooser as it was too.
struct ViewSettings {
    bool angular = false; // which plot the view shows
    bool orbital = false; // the whole orbital; angular then says nothing

    // The radial plot.
    std::array<bool, 21> orbitals{}; // ticked radial orbitals, in the chooser's order
    std::string charges = "1";       // the Z* text as typed
    Single maxx = 25.0f;             // largest r, in Bohr radii
    bool distribution = true;        // R^2 r^2 rather than R
    bool plusminus = false;
    bool landmarks = false;

    // The angular plot.
    Integer angorbital = 0; // 0 to 15
    Integer angview = 0;    // 0 to 4
    bool squared = true;

    // The whole orbital.
    Integer orbitaln = 2;
    Integer orbitalang = 1;     // 0 to 15, its l below orbitaln
    Single orbitalz = 1.0f;     // above 0, at most maxOrbitalZ
    Single orbitalprob = 90.0f; // percent, 5 to 99
    Integer orbitalview = 2;    // 0 surface, 1 cut, 2 both
    Integer orbitalplane = 1;   // 0 xy, 1 xz, 2 yz, 3 x = y

    // The preferences.
    Integer linethickness = 2; // 1 to 5
    Integer ifont = 0;         // -4, -2, 0, 2, 4
    Integer ipf = 4;           // 0 to 5
    bool stamp = true;
    Integer colours = 0;     // 0 classic, 1 colour-blind safe
    bool linestyles = false; // each orbital its own dash pattern

    bool operator==(const ViewSettings&) const = default;
};

// A view as a lesson holds it, with its name.
struct LessonView {
    std::string name;
    ViewSettings settings;
    bool operator==(const LessonView&) const = default;
};

// The limits a view's values must keep; a view outside them is refused whole.
inline constexpr std::size_t maxChargesLength = 1000;
inline constexpr std::size_t maxViewNameLength = 200;
inline constexpr Single maxRadius = 1.0e6f;
inline constexpr Single maxOrbitalZ = 1000.0f;

// What the orbital plot shows and the planes of its cut, as lesson files name them.
inline constexpr std::array<std::string_view, 3> orbitalViewNames{"surface", "cut", "both"};
inline constexpr std::array<std::string_view, 4> cutPlaneNames{"xy", "xz", "yz", "bisector"};

// The plane or cone of each angular orientation, as the command line names it.
inline constexpr std::array<std::string_view, 5> orientationNames{"xy", "xz", "yz", "cone",
                                                                  "bisector"};
// The 16 angular orbitals by short name: the letter and the Cartesian factor.
inline constexpr std::array<std::string_view, 16> angularNames{
    "s",    "p z",  "p x",   "p y",   "d z2",  "d xz",       "d yz",        "d x2-y2",
    "d xy", "f z3", "f xz2", "f yz2", "f xyz", "f z(x2-y2)", "f x(x2-3y2)", "f y(3x2-y2)"};

// The "Colours" choices as a lesson file names them, in the order of their values.
inline constexpr std::array<std::string_view, 2> colourNames{"classic", "colour-blind safe"};

// The index of a radial orbital ("3d") or an angular one ("d z2"), or nothing.
std::optional<Integer> radialIndexOf(std::string_view name);
std::optional<Integer> angularIndexOf(std::string_view name);
std::optional<Integer> orientationIndexOf(std::string_view name);
std::optional<Integer> orbitalViewIndexOf(std::string_view name);
std::optional<Integer> cutPlaneIndexOf(std::string_view name);
std::optional<Integer> colourIndexOf(std::string_view name);

// The view of what the state holds; angular or orbital is the plot it shows.
ViewSettings captureView(const PlotState& s, bool angular, bool orbital = false);

// What is wrong with the view's values, or an empty text when every one is in range.
std::string checkView(const ViewSettings& v);

// A short name for the view: "1s, 2s; Z* = 1,2" or "d z2, xz plane".
std::string describeView(const ViewSettings& v);

} // namespace nodalux
