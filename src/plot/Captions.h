#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

#include <array>
#include <string>
#include <string_view>

namespace nodalux {

// One angular orbital's name line: its letter, then its function in Cartesian and in
// polar form. In the forms a '^' marks the next character (always the digit 2 or 3) as
// raised: it is drawn in the same font, a quarter of a line higher.
struct NameLine {
    std::string_view letter;
    std::string_view cartesian;
    std::string_view polar;
};

inline constexpr std::array<NameLine, 16> nameLines{{
    {"s", "constant", "constant"},
    {"p", "z/r", "cos(θ)"},
    {"p", "x/r", "sin(θ) cos(φ)"},
    {"p", "y/r", "sin(θ) sin(φ)"},
    {"d", "(2z^2-x^2-y^2)/r^2", "3cos^2(θ)-1"},
    {"d", "xz/r^2", "sin(θ) cos(θ) cos(φ)"},
    {"d", "yz/r^2", "sin(θ) cos(θ) sin(φ)"},
    {"d", "(x^2-y^2)/r^2", "sin^2(θ) cos(2φ)"},
    {"d", "xy/r^2", "sin^2(θ) sin(2φ)"},
    {"f", "z(2z^2-3x^2-3y^2)/r^3", "5cos^3(θ)-3cos(θ)"},
    {"f", "x(4z^2-x^2-y^2)/r^3", "sin(θ) [5cos^2(θ)-1] cos(φ)"},
    {"f", "y(4z^2-x^2-y^2)/r^3", "sin(θ) [5cos^2(θ)-1] sin(φ)"},
    {"f", "xyz/r^3", "sin^2(θ) cos(θ) sin(2φ)"},
    {"f", "z(x^2-y^2)/r^3", "sin^2(θ) cos(θ) cos(2φ)"},
    {"f", "x(x^2-3y^2)/r^3", "sin^3(θ) [cos^3(φ)-3sin^2(φ) cos(φ)]"},
    {"f", "y(3x^2-y^2)/r^3", "sin^3(θ) [sin^3(φ)-3sin(φ) cos^2(φ)]"},
}};

// Draws the name line of angular orbital `index` with its baseline at y: the letter at x,
// the Cartesian form at x + cartesianOffset, the polar form at x + polarOffset, in the
// surface's current font and colour, with constant as the s orbital's word. An index outside
// 0 to 15 draws nothing. Returns where the line ends on the right (x when nothing is drawn).
double orbitalnames(Graphics& g, Integer index, Integer x, Integer y, Integer cartesianOffset,
                    Integer polarOffset, std::string_view constant = "constant");

// The caption of an angular plot: the plane at top left, the two axis names, "function
// squared" when the square is plotted, and the orbital's name line along the bottom.
void label(PlotState& s, Graphics& g, const std::string& caption, const std::string& topAxis,
           const std::string& rightAxis);

} // namespace nodalux
