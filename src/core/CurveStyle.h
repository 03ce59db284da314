#pragma once

#include "core/Color.h"
#include "core/PlotState.h"

#include <array>
#include <vector>

namespace nodalux {

// How curves and lobes are told apart: by the colour table kolor (the classic colours) or
// by colours that readers with any kind of colour blindness tell apart, and, when line
// styles are on, by a dash pattern of each orbital's own as well, for a page printed in
// black and white.

// The choices of the "Colours" preference (PlotState::colours).
inline constexpr Integer classicColours = 0;
inline constexpr Integer colourBlindSafe = 1;

// The curve colours of the colour-blind-safe choice, in turn: the Okabe-Ito colours without
// their black, which is the frame's and the text's, and without their yellow, which hardly
// shows on white; a mid grey, as safe as any grey, takes the place of black.
inline constexpr std::array<Color, 7> safeCurveColours{{
    Color::fromValue(0x0072B2), // blue
    Color::fromValue(0xD55E00), // vermillion
    Color::fromValue(0x009E73), // bluish green
    Color::fromValue(0xCC79A7), // reddish purple
    Color::fromValue(0xE69F00), // orange
    Color::fromValue(0x56B4E9), // sky blue
    Color::fromValue(0x999999), // grey
}};

// The lobes of the colour-blind-safe choice: warm for positive as the classic red is,
// blue for negative; the pair that every kind of colour blindness keeps apart.
inline constexpr Color safePositiveLobe = Color::fromValue(0xD55E00);
inline constexpr Color safeNegativeLobe = Color::fromValue(0x0072B2);

// The colour of the k-th ticked orbital's curve (k from 1; a real atom's curve takes the
// k of its hydrogen-like partner). Classic: kolor[k mod 10].
Color curveColour(const PlotState& s, std::size_t k);

// The colour of a lobe of the angular plot. Classic: kolor[2] positive, kolor[1] negative.
Color lobeColour(const PlotState& s, bool positive);

// The dash pattern (for Graphics::SetLineDashes) of the k-th ticked orbital's curve drawn
// with a pen this wide: solid unless line styles are on; then, in turn, solid, dotted,
// dash-dot, dash-dot-dot and long-short dashes, scaled with the pen. Even dashes of one
// length are left to the real atom's curves (realCurveDashes).
std::vector<double> curveDashes(const PlotState& s, std::size_t k, double pen);

// The even dashes of the real atom's curves, at the pixel factor pf.
std::vector<double> realCurveDashes(double pf);

} // namespace nodalux
