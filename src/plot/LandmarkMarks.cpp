#include "plot/LandmarkMarks.h"

#include "core/CurveStyle.h"
#include "orbitals/Landmarks.h"
#include "orbitals/radial.h"
#include "plot/Axes.h"
#include "plot/ChargedCurves.h"
#include "plot/Geometry.h"
#include "plot/RealCurves.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>

namespace nodalux {
namespace {

// Whatever the locale: the plot reads the same on a German desktop.
std::string threeDecimals(double value) {
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    return error == std::errc{} ? std::string(buffer, end) : std::string("?");
}

void dashedVertical(const PlotState& s, Graphics& g, double x) {
    const double dash = 6.0 * static_cast<double>(s.pf);
    const double gap = 4.0 * static_cast<double>(s.pf);
    const double top = yh(s, 0);
    const double bottom = yh(s, 1);
    for (double y = top; y < bottom; y += dash + gap) {
        g.DrawLine(x, y, x, std::min(y + dash, bottom));
    }
}

} // namespace

void drawLandmarkMarks(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves,
                       const RadialMapping& map) {
    const double pf = static_cast<double>(s.pf);
    const double arm = 4.0 * pf;
    const std::vector<double> sides =
        s.plusminus ? std::vector<double>{1, -1} : std::vector<double>{1};
    // The dashed lines already drawn, by colour and quarter pixel. Out to a large radius
    // hundreds of nodes crowd into a few pixels; one drawn again within a quarter pixel in
    // the same colour would only cover the same pixels again, at the cost of a hundred
    // dashes, so it is left out.
    std::set<std::pair<std::uint32_t, std::int64_t>> dashed;
    for (const DrawnCurve& curve : curves) {
        const RadialLandmarks marks =
            radialLandmarks(s.n[curve.orbital], s.L[curve.orbital], curve.Z);
        const Color colour = curveColour(s, curve.orbital);
        g.SetDrawingColor(colour);
        g.SetPenSize(std::max(1.0, pf));
        for (const double node : marks.nodes) {
            if (node > map.maxx) {
                continue;
            }
            for (const double side : sides) {
                const double x = map.x(side * node);
                const auto quarter = static_cast<std::int64_t>(std::floor(x * 4));
                if (dashed.insert({colour.value(), quarter}).second) {
                    dashedVertical(s, g, x);
                }
            }
        }
        // The most probable radius: where R² r² is plotted, a cross on the curve at its
        // peak; where R is, a tall tick on the r axis, since on the curve of R it would
        // read as R's own maximum.
        const double r = marks.mostProbable;
        if (r > map.maxx) {
            continue;
        }
        g.SetPenSize(static_cast<double>(s.linethickness) * pf);
        if (!s.rfsquare) {
            const double axis = yh(s, 1);
            for (const double side : sides) {
                const double x = map.x(side * r);
                g.DrawLine(x, axis, x, axis - 4 * arm);
            }
            continue;
        }
        Single value =
            radial(s.n[curve.orbital], s.L[curve.orbital], curve.Z, static_cast<Single>(r));
        if (s.rfsquare) {
            value = static_cast<Single>(static_cast<double>(value * value) * r * r);
        }
        const double y = map.y(value);
        for (const double side : sides) {
            const double x = map.x(side * r);
            g.DrawLine(x - arm, y - arm, x + arm, y + arm);
            g.DrawLine(x - arm, y + arm, x + arm, y - arm);
        }
    }
}

namespace {

struct Box {
    double left, top, right, bottom;
    bool holds(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

// Whether the segment from (x1, y1) to (x2, y2) passes through the box: cut to the box's
// extent across, then compared down.
bool crosses(const Box& b, double x1, double y1, double x2, double y2) {
    if (x1 > x2) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    if (x2 < b.left || x1 > b.right) {
        return false;
    }
    const auto at = [&](double x) { return x2 == x1 ? y1 : y1 + (y2 - y1) * (x - x1) / (x2 - x1); };
    const double ya = at(std::max(x1, b.left));
    const double yb = x2 == x1 ? y2 : at(std::min(x2, b.right));
    return std::max(ya, yb) >= b.top && std::min(ya, yb) <= b.bottom;
}

// What the list must not cover, as segments: the curves as plotted, the node lines and
// the crosses or ticks of the most probable radius.
std::vector<std::array<double, 4>> obstacles(const PlotState& s,
                                             const std::vector<DrawnCurve>& curves) {
    std::vector<std::array<double, 4>> found;
    const Single maxx = plottableRadius(s.maxx);
    const Single span = s.maxy - s.miny;
    if (!(maxx > 0) || !std::isfinite(span) || !(span > 0)) {
        return found;
    }
    const auto X = [&](double r) {
        const double fraction = s.plusminus ? r / maxx / 2 + 0.5 : r / maxx;
        return static_cast<double>(xw(s, static_cast<Single>(fraction)));
    };
    const auto Y = [&](double v) {
        return static_cast<double>(yh(s, static_cast<Single>(1 - (v - s.miny) / span)));
    };
    constexpr int steps = 400;
    for (const DrawnCurve& curve : curves) {
        const auto n = s.n[curve.orbital];
        const auto l = s.L[curve.orbital];
        const double from = s.plusminus ? -static_cast<double>(maxx) : 0.0;
        double px = 0;
        double py = 0;
        for (int i = 0; i <= steps; ++i) {
            const double r = from + (maxx - from) * i / steps;
            double v = radial(n, l, curve.Z, static_cast<Single>(r));
            if (s.rfsquare) {
                v = v * v * r * r;
            }
            const double x = X(r);
            const double y = Y(v);
            if (i > 0 && std::isfinite(y) && std::isfinite(py)) {
                found.push_back({px, py, x, y});
            }
            px = x;
            py = y;
        }
        // The node lines run the frame's height; the cross at the peak of R² r² or the
        // tick on the axis is small.
        const RadialLandmarks marks = radialLandmarks(n, l, curve.Z);
        const double r = marks.mostProbable;
        double v = radial(n, l, curve.Z, static_cast<Single>(r));
        v = v * v * r * r;
        for (const double side : {1.0, -1.0}) {
            if (side < 0 && !s.plusminus) {
                continue;
            }
            for (const double node : marks.nodes) {
                if (node <= maxx) {
                    found.push_back({X(side * node), yh(s, 0), X(side * node), yh(s, 1)});
                }
            }
            if (r <= maxx) {
                const double x = X(side * r);
                const double y = s.rfsquare ? Y(v) : yh(s, 1) - 8;
                found.push_back({x - 8, y - 8, x + 8, y + 8});
            }
        }
    }
    for (const RealOrbital& orbital : s.realorbitals) {
        const double from = s.plusminus ? -static_cast<double>(maxx) : 0.0;
        double px = 0;
        double py = 0;
        for (int i = 0; i <= steps; ++i) {
            const double r = from + (maxx - from) * i / steps;
            const double R = orbital.R ? orbital.R(std::abs(r)) : 0.0;
            const double y = Y(s.rfsquare ? R * R * r * r : R);
            if (i > 0 && std::isfinite(y) && std::isfinite(py)) {
                found.push_back({px, py, X(r), y});
            }
            px = X(r);
            py = y;
        }
    }
    return found;
}

// The place for a list of this size inside the frame, clear of the frame, its ticks and
// the legend: the corner or edge middle that the fewest obstacles cross, none where it can.
struct Place {
    Box box;
    std::size_t hits;
};

Place freePlace(const PlotState& s, double width, double height, double legendBottom,
                const std::vector<std::array<double, 4>>& around) {
    const double margin = 8.0 * static_cast<double>(s.pf);
    const double left = xw(s, 0) + margin;
    const double right = xw(s, 1) - margin;
    const double top = std::max<double>(yh(s, 0), legendBottom) + margin;
    const double bottom = yh(s, 1) - margin;
    // The corners first, then places along a grid over the rest of the frame.
    std::vector<std::array<double, 2>> places{{right - width, top},
                                              {left, top},
                                              {right - width, bottom - height},
                                              {left, bottom - height}};
    constexpr int across = 8;
    constexpr int down = 6;
    for (int j = 0; j <= down; ++j) {
        for (int i = 0; i <= across; ++i) {
            places.push_back({left + (right - width - left) * i / across,
                              top + (bottom - height - top) * j / down});
        }
    }
    Box best{};
    std::size_t fewest = SIZE_MAX;
    for (const auto& [x, y] : places) {
        const Box box{x, y, x + width, y + height};
        std::size_t hits = 0;
        for (const auto& o : around) {
            hits += crosses(box, o[0], o[1], o[2], o[3]);
        }
        if (hits < fewest) {
            fewest = hits;
            best = box;
        }
        if (hits == 0) {
            break;
        }
    }
    return {best, fewest};
}

std::string listLine(const PlotState& s, const DrawnCurve& curve) {
    const RadialLandmarks marks = radialLandmarks(s.n[curve.orbital], s.L[curve.orbital], curve.Z);
    std::string nodes;
    for (const double node : marks.nodes) {
        nodes += (nodes.empty() ? "" : ", ") + threeDecimals(node);
    }
    return s.name[curve.orbital] + ", Z* = " + curve.charge + ": " + s.captions.nodes + " " +
           (nodes.empty() ? s.captions.none : nodes) + "; r max " +
           threeDecimals(marks.mostProbable) + "; <r> " + threeDecimals(marks.mean);
}

} // namespace

void drawLandmarkList(const PlotState& s, Graphics& g, const std::vector<DrawnCurve>& curves) {
    if (curves.empty() && s.realorbitals.empty()) {
        return;
    }
    // A boxed panel inside the frame, where no curve or mark passes if there is such a
    // place, in a smaller font where the lines would not fit into the frame.
    const float size = g.FontSize();
    const double legendBottom = nodalux::legendBottom(s, g);
    std::vector<std::string> lines;
    std::vector<std::size_t> colours;
    double widest = 0;
    for (const DrawnCurve& curve : curves) {
        lines.push_back(listLine(s, curve));
        colours.push_back(curve.orbital);
        widest = std::max(widest, g.TextWidth(lines.back()));
    }
    for (std::size_t i = 0; i < s.realorbitals.size(); ++i) {
        lines.push_back(realLandmarkText(s.realorbitals[i], s.captions));
        colours.push_back(realCurveColour(s, i));
        widest = std::max(widest, g.TextWidth(lines.back()));
    }
    const double pad = 4.0 * static_cast<double>(s.pf);
    const double roomAcross = xw(s, 1) - xw(s, 0) - 4 * pad;
    const double roomDown = yh(s, 1) - yh(s, 0) - 4 * pad;
    const double wanted = g.TextHeight() * (static_cast<double>(lines.size()) + 0.25);
    const double fits = std::min({1.0, roomAcross / widest, roomDown / wanted});
    // Where no place is free at that size, the list tries a little smaller, down to 70%.
    const auto around = obstacles(s, curves);
    Place place{};
    double H = 0;
    double width = 0;
    double height = 0;
    for (const double smaller : {1.0, 0.9, 0.8, 0.7}) {
        g.SetFontSize(static_cast<float>(std::max(4.0, size * fits * smaller)));
        widest = 0;
        for (const std::string& line : lines) {
            widest = std::max(widest, g.TextWidth(line));
        }
        H = g.TextHeight();
        width = widest + 2 * pad;
        height = H * (static_cast<double>(lines.size()) + 0.25) + 2 * pad;
        place = freePlace(s, width, height, legendBottom, around);
        if (place.hits == 0) {
            break;
        }
    }
    const Box& box = place.box;

    g.ClearRectangle(box.left, box.top, width, height);
    g.SetDrawingColor(plotInk);
    g.SetPenSize(static_cast<double>(s.pf));
    g.DrawLine(box.left, box.top, box.right, box.top);
    g.DrawLine(box.right, box.top, box.right, box.bottom);
    g.DrawLine(box.right, box.bottom, box.left, box.bottom);
    g.DrawLine(box.left, box.bottom, box.left, box.top);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        g.SetDrawingColor(curveColour(s, colours[i]));
        g.DrawText(lines[i], box.left + pad, box.top + pad + H * static_cast<double>(i + 1));
    }
    g.SetFontSize(size);
}

} // namespace nodalux
