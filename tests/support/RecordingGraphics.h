#pragma once

#include "core/Graphics.h"

#include <string>
#include <vector>

namespace nodalux::testing {

// One call on the surface, with the surface's colour, pen and font size at that moment.
struct RecordedCall {
    enum class Op {
        ClearRectangle,
        DrawLine,
        DrawText,
        DrawObject,
        DrawImage,
        SetDrawingColor,
        SetPenSize,
        SetFontSize,
        SetLineDashes
    };

    Op op;
    std::vector<double> args; // coordinates, or the new pen or font size, or dash pattern
    std::string text;         // DrawText's text, DrawObject's shape value
    TextShape shape;          // DrawObject only
    RgbImage image;           // DrawImage only
    Color color;
    double penSize = 0.0;
    float fontSize = 0.0f;
    std::vector<double> dashes; // the dash pattern at the call
};

// A surface that draws nothing and keeps every call. Text is measured by a fixed rule, so
// that positions derived from it can be checked exactly: every character (code point) is
// half the font size wide, a line is the font size high, and the ascent is three quarters
// of it.
class RecordingGraphics final : public Graphics {
public:
    RecordingGraphics(double width = 800, double height = 600);

    void ClearRectangle(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawText(const std::string& text, double x, double y) override;
    void DrawObject(const TextShape& shape, double x, double y) override;
    // Keeps the rectangle in args and the picture in image.
    void DrawImage(const RgbImage& image, double x, double y, double width, double height) override;

    double TextWidth(const std::string& text) const override;
    double TextHeight() const override { return m_fontSize; }
    double FontAscent() const override { return 0.75 * m_fontSize; }

    Color DrawingColor() const override { return m_color; }
    void SetDrawingColor(Color color) override;
    double PenSize() const override { return m_penSize; }
    void SetPenSize(double width) override;
    const std::vector<double>& LineDashes() const override { return m_dashes; }
    void SetLineDashes(const std::vector<double>& dashes) override;
    float FontSize() const override { return m_fontSize; }
    void SetFontSize(float points) override;
    std::string FontName() const override { return "Recorder"; }

    double Width() const override { return m_width; }
    double Height() const override { return m_height; }

    const std::vector<RecordedCall>& calls() const { return m_calls; }
    // The calls of one kind, in order.
    std::vector<RecordedCall> calls(RecordedCall::Op op) const;
    void clear() { m_calls.clear(); }

private:
    RecordedCall& record(RecordedCall::Op op, std::vector<double> args);

    double m_width;
    double m_height;
    Color m_color = Color::RGB(0, 0, 0);
    double m_penSize = 1.0;
    std::vector<double> m_dashes;
    float m_fontSize = 12.0f;
    std::vector<RecordedCall> m_calls;
};

// The number of code points in a UTF-8 text.
std::size_t codePoints(const std::string& text);

} // namespace nodalux::testing
