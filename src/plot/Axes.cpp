#include "plot/Axes.h"

#include "core/Conversions.h"
#include "core/CurveStyle.h"
#include "plot/ChargedCurves.h"
#include "plot/Geometry.h"

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

constexpr double quarterTurn = -1.570795; // reads from bottom to top

struct TickContext {
    PlotState& s;
    Graphics& g;
    double tick;
    double H;
};

// Two marks at x, one up from the bottom edge of the frame and one down from its top.
void horizontalTick(const TickContext& c, Single x) {
    const double bottom = yh(c.s, 1);
    const double top = yh(c.s, 0);
    c.g.DrawLine(x, bottom, x, bottom - c.tick);
    c.g.DrawLine(x, top, x, top + c.tick);
}

// A number centred under the frame at x.
void tickNumber(const TickContext& c, Single x, const std::string& text) {
    c.g.DrawText(text, x - c.g.TextWidth(text) / 2, yh(c.s, 1) + c.H);
}

void horizontalTicks(const TickContext& c, TextShape& turned, Single maxx) {
    const double range = maxx;
    const double s = tickStep(range);
    // Where a value of r stands: the axis runs from -maxx or from 0 to maxx.
    const auto place = [&](double value) {
        const double fraction = c.s.plusminus ? value / range / 2 + 0.5 : value / range;
        return xw(c.s, static_cast<Single>(fraction));
    };
    // Numbers are turned only in the +/- mode, where they would otherwise crowd.
    const bool upright = !c.s.plusminus || range / s < 16;
    const double first = c.s.plusminus ? static_cast<double>(toInteger(-range)) : 0.0;
    for (double f = first; f <= range; f += s) {
        const Single x = place(f);
        horizontalTick(c, x);
        if (maxx < 5) {
            // A half tick after every whole one, the last one past maxx included.
            const double h = f + 0.5;
            const Single xh = place(h);
            horizontalTick(c, xh);
            tickNumber(c, xh, doubleToText(h));
        }
        if (upright) {
            tickNumber(c, x, integerToText(toInteger(f)));
        } else {
            turned.X = x + c.g.FontAscent() / 2;
            turned.Y = yh(c.s, 1) + c.H;
            turned.Value = integerToText(toInteger(f));
            c.g.DrawObject(turned, 0, 0);
        }
    }
}

// The vertical tick values are counted in units of 1/q.
double labelFactor(Single maxy) {
    double q = 1;
    if (maxy < 2) {
        q = 10;
    }
    if (maxy < 0.2) {
        q = 100;
    }
    if (maxy < 0.02) {
        q = 1000;
    }
    return q;
}

// The width of the widest vertical tick number with the space after it.
double widestVerticalNumber(const PlotState& s, Graphics& g) {
    const double t = tickStep(s.maxy);
    const double q = labelFactor(s.maxy);
    double widest = 0;
    for (double v = 0; v <= static_cast<double>(s.maxy) * q; v += t) {
        widest = std::max(widest, g.TextWidth(doubleToText(v / q) + " "));
    }
    return widest;
}

void verticalTicks(const TickContext& c) {
    const PlotState& s = c.s;
    const double t = tickStep(s.maxy);
    const double q = labelFactor(s.maxy);
    const Single span = s.maxy - s.miny;
    const double top = static_cast<double>(s.maxy) * q;
    for (double v = 0; v <= top; v += t) {
        const auto fy = static_cast<Single>(1 - (v - static_cast<double>(s.miny) * q) / span / q);
        const Single y = yh(s, fy);
        c.g.DrawLine(xw(s, 0), y, xw(s, 0) + c.tick, y);
        c.g.DrawLine(xw(s, 1), y, xw(s, 1) - c.tick, y);
        const std::string text = doubleToText(v / q);
        c.g.DrawText(text, xw(s, 0) - c.g.TextWidth(text + " "), y + c.H / 4);
    }
}

// With line styles on, how much room the stretch of pattern before each legend line takes,
// a space after it included; none otherwise.
double sampleRoom(const PlotState& s, const Graphics& g) {
    return s.linestyles ? g.TextWidth("MMM ") : 0.0;
}

// A stretch of the entry's curve, in its pattern, ending a space before x, at the height of
// the middle of the small letters.
void legendSample(const PlotState& s, Graphics& g, const LegendEntry& entry, double x,
                  double baseline) {
    const double pf = static_cast<double>(s.pf);
    const double pen = static_cast<double>(s.linethickness) * pf;
    const double y = baseline - g.FontAscent() / 3;
    g.SetPenSize(pen);
    g.SetLineDashes(entry.real ? realCurveDashes(pf) : curveDashes(s, entry.orbital, pen));
    g.DrawLine(x - sampleRoom(s, g), y, x - g.TextWidth(" "), y);
    g.SetLineDashes({});
}

// The legend: right-aligned in the margin where its lines fit there, else inside the
// frame's top right corner, each line on a cleared band.
void legend(const PlotState& s, Graphics& g, double H) {
    const std::vector<LegendEntry> entries = legendEntries(s);
    const bool inMargin = legendFitsMargin(s, g);
    const double right = inMargin ? static_cast<double>(s.w0) : static_cast<double>(xw(s, 1));
    const double top = inMargin ? 0.0 : static_cast<double>(yh(s, 0));
    for (std::size_t line = 1; line <= entries.size(); ++line) {
        const LegendEntry& entry = entries[line - 1];
        const double x = right - g.TextWidth(entry.text + " ");
        const double baseline = top + H * static_cast<double>(line);
        if (!inMargin) {
            // Half a space either side: clear of the frame's edge a space to the right.
            const double space = g.TextWidth(" ");
            const double sample = sampleRoom(s, g);
            g.ClearRectangle(x - sample - space / 2, baseline - g.FontAscent(),
                             g.TextWidth(entry.text) + sample + space, H);
        }
        g.SetDrawingColor(curveColour(s, entry.orbital));
        if (s.linestyles) {
            legendSample(s, g, entry, x, baseline);
        }
        g.DrawText(entry.text, x, baseline);
    }
}

} // namespace

void axes(PlotState& s, Graphics& g, const std::string& xtitle, const std::string& ytitle) {
    TextShape turned;
    turned.FontName = g.FontName();
    turned.FontSize = static_cast<float>(s.textfontsize);
    turned.Rotation = quarterTurn;

    const double tick = 5.0 * static_cast<double>(s.pf);
    g.SetDrawingColor(plotInk);
    g.SetPenSize(static_cast<double>(s.linethickness) * static_cast<double>(s.pf) / 2);

    // Frame.
    g.DrawLine(xw(s, 0), yh(s, 0), xw(s, 0), yh(s, 1));
    g.DrawLine(xw(s, 0), yh(s, 1), xw(s, 1), yh(s, 1));
    g.DrawLine(xw(s, 1), yh(s, 1), xw(s, 1), yh(s, 0));
    g.DrawLine(xw(s, 1), yh(s, 0), xw(s, 0), yh(s, 0));

    // Without a finite, non-empty value range nothing has a vertical place.
    const Single span = s.maxy - s.miny;
    const bool scaled = std::isfinite(span) && span > 0;
    if (!s.rfsquare && scaled) {
        const double zero = 1 + static_cast<double>(s.miny) / span;
        const Single y = yh(s, static_cast<Single>(zero));
        g.DrawLine(xw(s, 0), y, xw(s, 1), y);
    }

    g.SetFontSize(static_cast<float>(s.textfontsize));
    const double H = g.TextHeight();
    const TickContext context{s, g, tick, H};

    g.DrawText("Z* = " + s.zstore, xw(s, 0.5) - g.TextWidth(s.zstore) / 2, H);

    const double xtitleWidth = g.TextWidth(xtitle);
    g.DrawText(xtitle, xw(s, 0.5) - xtitleWidth / 2, yh(s, 1) + static_cast<double>(s.bord) + H);
    if (xtitle == "r/a") {
        // A lowered o: the distance in Bohr radii, r/a with subscript o.
        g.DrawText("o", xw(s, 0.5) + xtitleWidth / 2,
                   yh(s, 1) + static_cast<double>(s.bord) + 1.3 * H);
    }

    const Single maxx = plottableRadius(s.maxx);
    if (maxx > 0) {
        horizontalTicks(context, turned, maxx);
    }

    // The title's letters stand left of its baseline by the ascent and right of it by the
    // descent, the title against the surface's left edge. There it can move no further
    // left: where long numbers (such as 0.003, or a larger font) reach into it, the title
    // alone is set smaller, just clear of the widest of them, down to 60% of its size.
    turned.X = static_cast<double>(s.x0) + g.FontAscent();
    if (scaled) {
        const double room = xw(s, 0) - widestVerticalNumber(s, g) - static_cast<double>(s.x0);
        if (room < H) {
            const double size = static_cast<double>(s.textfontsize);
            turned.FontSize = static_cast<float>(size * std::max(0.6, room / H));
            g.SetFontSize(turned.FontSize);
            turned.X = static_cast<double>(s.x0) + g.FontAscent();
            g.SetFontSize(static_cast<float>(s.textfontsize));
        }
    }
    turned.Y = yh(s, 0.5);
    turned.Value = ytitle;
    g.DrawObject(turned, 0, 0);

    if (scaled) {
        verticalTicks(context);
    }

    legend(s, g, H);
}

bool legendFitsMargin(const PlotState& s, const Graphics& g) {
    const double room = static_cast<double>(s.w0) - static_cast<double>(xw(s, 1));
    if (room <= 0) {
        return true; // aligned to a w0 left of the frame by the caller: the legend keeps to it
    }
    for (const LegendEntry& entry : legendEntries(s)) {
        if (g.TextWidth(entry.text + " ") + sampleRoom(s, g) > room) {
            return false;
        }
    }
    return true;
}

double legendBottom(const PlotState& s, const Graphics& g) {
    const double lines = g.TextHeight() * (static_cast<double>(legendEntries(s).size()) + 0.25);
    return legendFitsMargin(s, g) ? lines : static_cast<double>(yh(s, 0)) + lines;
}

} // namespace nodalux
