/*
 * Draws the name lines and captions of angular plots. drawForm splits a form at each caret into
 * runs and raises the one character after it. orbitalnames lays out the letter and both forms and
 * reports where the line ends. label places the captions around the frame and stores that end in
 * the plot state as captionright.
 */
#include "plot/Captions.h"

#include "core/Conversions.h"
#include "plot/Geometry.h"

namespace nodalux {
namespace {

// Draws a form run by run; each run starts after the measured width of all the text
// before it, so raised digits sit exactly where the baseline text leaves off.
void drawForm(Graphics& g, std::string_view form, double x, double y) {
    // Raised text is drawn at a smaller y, since y grows down the surface.
    const double raised = y - 0.25 * g.TextHeight();
    std::string before;
    std::size_t i = 0;
    while (i < form.size()) {
        std::string run;
        double baseline = y;
        if (form[i] == '^' && i + 1 < form.size()) {
            run = form.substr(i + 1, 1);
            baseline = raised;
            i += 2;
        } else {
            // Plain text runs up to the next caret or to the end. For example, "3cos^2(θ)-1" gives
            // "3cos", a raised "2", then "(θ)-1".
            const std::size_t end = form.find('^', i);
            const std::size_t stop = end == std::string_view::npos ? form.size() : end;
            run = form.substr(i, stop - i);
            i = stop;
        }
        g.DrawText(run, x + g.TextWidth(before), baseline);
        before += run;
    }
}

} // namespace

double orbitalnames(Graphics& g, Integer index, Integer x, Integer y, Integer cartesianOffset,
                    Integer polarOffset, std::string_view constant) {
    if (index < 0 || index >= static_cast<Integer>(nameLines.size())) {
        return static_cast<double>(x);
    }
    const NameLine& line = nameLines[static_cast<std::size_t>(index)];
    const auto baseline = static_cast<double>(y);
    g.DrawText(std::string(line.letter), static_cast<double>(x), baseline);
    // Only the s orbital's "constant" is a word; every other form is a formula.
    const auto form = [constant](std::string_view f) { return f == "constant" ? constant : f; };
    drawForm(g, form(line.cartesian), static_cast<double>(x + cartesianOffset), baseline);
    const std::string_view polar = form(line.polar);
    drawForm(g, polar, static_cast<double>(x + polarOffset), baseline);
    // The raised digits are in the same font and advance as far as plain ones, so the caret-free
    // text measures the polar form's whole width.
    std::string runs(polar);
    std::erase(runs, '^');
    return static_cast<double>(x + polarOffset) + g.TextWidth(runs);
}

void label(PlotState& s, Graphics& g, const std::string& caption, const std::string& topAxis,
           const std::string& rightAxis) {
    g.SetFontSize(static_cast<float>(s.textfontsize));
    const double H = g.TextHeight();
    const auto bord = static_cast<double>(s.bord);
    // The caption starts two borders left of the frame, and the right-hand texts end a space
    // before one border right of it.
    const double left = xw(s, 0) - 2 * bord;
    const double right = xw(s, 1) + bord;

    g.DrawText(" " + caption, left, H);
    g.DrawText(topAxis, xw(s, 0.5) - g.TextWidth(topAxis) / 2, H);
    g.DrawText(rightAxis, right - g.TextWidth(rightAxis + " "), yh(s, 0.5) + H / 2);
    if (s.afsquare) {
        const std::string& squared = s.captions.functionSquared;
        g.DrawText(squared, right - g.TextWidth(squared + " "), H);
    }
    const auto pf = static_cast<double>(s.pf);
    // The name line's baseline is half a line above two borders below the frame. Its letter starts
    // a space in, and the forms follow at 25 and 225 pixels scaled by pf.
    s.captionright = orbitalnames(g, s.angorbital, toInteger(left + g.TextWidth(" ")),
                                  toInteger(yh(s, 1) + 2 * bord - H / 2), toInteger(25 * pf),
                                  toInteger(225 * pf), s.captions.constant);
}

} // namespace nodalux
