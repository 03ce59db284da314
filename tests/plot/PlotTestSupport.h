#pragma once

// Shared set-up for the plot tests: the state of a freshly started program with its plot
// window at a given size, the orbital ticking the radial chooser does, and selectors over
// the calls a RecordingGraphics kept.

#include "RecordingGraphics.h"
#include "core/PlotState.h"
#include "orbitals/RadialOrbitals.h"
#include "plot/Geometry.h"

#include <QString>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace nodalux::testing {

using Op = RecordedCall::Op;

// The near-black of every plot line and plot text, and the two lobe colours.
inline constexpr Color ink = Color::RGB(1, 1, 1);
inline constexpr Color red = Color::RGB(255, 0, 0);
inline constexpr Color blue = Color::RGB(0, 0, 255);
inline constexpr Color grey = Color::RGB(100, 100, 100);

// The plot area of the 800 x 600 window: bord 30, so 2 x 30 to 800 - 30 across and 30 to
// 600 - 2 x 30 down, with text of size 15.
inline constexpr double areaLeft = 60;
inline constexpr double areaRight = 770;
inline constexpr double areaTop = 30;
inline constexpr double areaBottom = 540;
inline constexpr double centreX = 415;
inline constexpr double centreY = 285;
inline constexpr double fontSize = 15;

// The state as the program starts, with the plot window at width x height and the plot
// area as it is while a plot is drawn (ibord 3, legend aligned to the window's width).
inline PlotState windowState(Integer width = 800, Integer height = 600) {
    PlotState s;
    setStartValues(s);
    screen(s, width, height);
    s.ibord = 3;
    s.w0 = width;
    return s;
}

// Ticks the named radial orbitals the way the radial chooser does: n, L and name filled
// from position 1 on, in radial-orbital order whatever order the names come in.
inline void tickOrbitals(PlotState& s, std::initializer_list<std::string_view> names) {
    s.radchoice = {};
    for (const auto wanted : names) {
        for (const auto& orbital : radialOrbitals) {
            if (orbital.name == wanted) {
                s.radchoice[static_cast<std::size_t>(orbital.index)] = 1;
            }
        }
    }
    s.norbit = 0;
    for (const auto& orbital : radialOrbitals) {
        if (s.radchoice[static_cast<std::size_t>(orbital.index)] == 1) {
            const auto k = static_cast<std::size_t>(++s.norbit);
            s.n[k] = orbital.n;
            s.L[k] = orbital.l;
            s.name[k] = std::string(orbital.name);
        }
    }
}

// The Z* list the radial chooser makes of a typed text: the pieces between the commas,
// each kept as typed.
inline std::vector<std::string> charges(const std::string& text) {
    std::vector<std::string> entries(1);
    for (const char c : text) {
        if (c == ',') {
            entries.emplace_back();
        } else {
            entries.back() += c;
        }
    }
    return entries;
}

// The DrawText calls whose text is exactly `text`.
inline std::vector<RecordedCall> textsOf(const RecordingGraphics& g, const std::string& text) {
    std::vector<RecordedCall> found;
    for (const auto& call : g.calls(Op::DrawText)) {
        if (call.text == text) {
            found.push_back(call);
        }
    }
    return found;
}

// The DrawLine calls drawn in the given colour.
inline std::vector<RecordedCall> linesIn(const RecordingGraphics& g, Color color) {
    std::vector<RecordedCall> found;
    for (const auto& call : g.calls(Op::DrawLine)) {
        if (call.color == color) {
            found.push_back(call);
        }
    }
    return found;
}

// Whether every coordinate, size and shape position the surface was given is finite.
inline bool allFinite(const RecordingGraphics& g) {
    for (const auto& call : g.calls()) {
        for (const double value : call.args) {
            if (!std::isfinite(value)) {
                return false;
            }
        }
        if (call.op == Op::DrawObject &&
            (!std::isfinite(call.shape.X) || !std::isfinite(call.shape.Y))) {
            return false;
        }
    }
    return true;
}

inline QString describe(const RecordedCall& call) {
    QString text = QStringLiteral("op %1 (").arg(static_cast<int>(call.op));
    for (const double value : call.args) {
        text += QString::number(value, 'g', 9) + QLatin1Char(' ');
    }
    return text + QStringLiteral(") \"%1\"").arg(QString::fromStdString(call.text));
}

} // namespace nodalux::testing
