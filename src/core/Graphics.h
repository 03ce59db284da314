#pragma once

#include "core/Color.h"
#include "core/RgbImage.h"
#include "core/TextShape.h"

#include <span>
#include <string>
#include <vector>

namespace nodalux {

// A straight line from (x1, y1) to (x2, y2).
struct LineSegment {
    double x1, y1, x2, y2;
};

// A drawing surface: the window, a printed page or an off-screen picture. Coordinates are
// pixels of the surface, origin top left, y downwards. Font sizes are in points of the
// surface, one point being one pixel, so text keeps its size relative to the plot on
// every surface.
class Graphics {
public:
    virtual ~Graphics() = default;

    virtual void ClearRectangle(double x, double y, double width, double height) = 0;
    // In DrawingColor, PenSize wide.
    virtual void DrawLine(double x1, double y1, double x2, double y2) = 0;
    // The lines in order, as DrawLine draws them one by one, which is what this does unless
    // a surface knows better. A curve comes this way as the lines between its samples,
    // most starting where the one before ended; a surface may join them and leave out what
    // cannot show at its resolution.
    virtual void DrawLines(std::span<const LineSegment> lines) {
        for (const LineSegment& line : lines) {
            DrawLine(line.x1, line.y1, line.x2, line.y2);
        }
    }
    // One line of text, left end at x, baseline at y.
    virtual void DrawText(const std::string& text, double x, double y) = 0;
    // Draws the shape moved by (x, y).
    virtual void DrawObject(const TextShape& shape, double x, double y) = 0;
    // The picture stretched over the rectangle at (x, y), width x height wide, its pixels
    // smoothed where it is enlarged; a vector surface keeps it as one embedded image.
    virtual void DrawImage(const RgbImage& image, double x, double y, double width,
                           double height) = 0;

    // Measures of the current font.
    virtual double TextWidth(const std::string& text) const = 0;
    virtual double TextHeight() const = 0;
    virtual double FontAscent() const = 0;

    virtual Color DrawingColor() const = 0;
    virtual void SetDrawingColor(Color color) = 0;
    virtual double PenSize() const = 0;
    virtual void SetPenSize(double width) = 0;
    // The dash pattern of the lines drawn: lengths along the line in pixels of the
    // surface, dash and gap in turn; empty draws solid lines. Each dash is drawn as a line
    // of its own, with the ends any line has, so a dash of length 0 is a dot. The pattern
    // runs on along lines that start where the one before ended, and starts afresh
    // elsewhere and whenever colour, pen or pattern change.
    virtual const std::vector<double>& LineDashes() const = 0;
    virtual void SetLineDashes(const std::vector<double>& dashes) = 0;
    virtual float FontSize() const = 0;
    virtual void SetFontSize(float points) = 0;
    virtual std::string FontName() const = 0;

    virtual double Width() const = 0;
    virtual double Height() const = 0;

protected:
    Graphics() = default;
    Graphics(const Graphics&) = default;
    Graphics& operator=(const Graphics&) = default;
};

} // namespace nodalux
