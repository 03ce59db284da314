/*
 * Implements a drawing surface that draws nothing and logs each drawing and state-setting call in
 * order. Every call goes through record, which copies the current colour, pen size, font size and
 * dash pattern into the new entry. The setters therefore store the new value first, so their own
 * entry already shows it. TextWidth measures text with codePoints, so widths follow the font size
 * and character count exactly. calls(op) filters the log by kind.
 */
#include "RecordingGraphics.h"

#include <algorithm>

namespace nodalux::testing {

// Counts every byte that is not a UTF-8 continuation byte. For example "é" is C3 A9: C3 has top
// bits 11 and is counted, A9 has top bits 10 and is not, giving 1. An empty text gives 0.
std::size_t codePoints(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

RecordingGraphics::RecordingGraphics(double width, double height)
    : m_width(width), m_height(height) {}

// The returned reference points into m_calls and stays valid only until the next push_back, so
// callers fill in text, shape or image right away.
RecordedCall& RecordingGraphics::record(RecordedCall::Op op, std::vector<double> args) {
    // Aggregate order: text, shape and image start empty, and the last four fields take the
    // surface state at this moment.
    RecordedCall call{op, std::move(args), {}, {}, {}, m_color, m_penSize, m_fontSize, m_dashes};
    m_calls.push_back(std::move(call));
    return m_calls.back();
}

void RecordingGraphics::ClearRectangle(double x, double y, double width, double height) {
    record(RecordedCall::Op::ClearRectangle, {x, y, width, height});
}

void RecordingGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    record(RecordedCall::Op::DrawLine, {x1, y1, x2, y2});
}

void RecordingGraphics::DrawText(const std::string& text, double x, double y) {
    // The text is set through the reference after recording, so args hold only the position.
    record(RecordedCall::Op::DrawText, {x, y}).text = text;
}

void RecordingGraphics::DrawObject(const TextShape& shape, double x, double y) {
    RecordedCall& call = record(RecordedCall::Op::DrawObject, {x, y});
    // The shape's value is copied into text as well, so tests can read both kinds of text call the
    // same way.
    call.text = shape.Value;
    call.shape = shape;
}

void RecordingGraphics::DrawImage(const RgbImage& image, double x, double y, double width,
                                  double height) {
    record(RecordedCall::Op::DrawImage, {x, y, width, height}).image = image;
}

// For example, a 12-point font and "abc" give 0.5 * 12 * 3 = 18.
double RecordingGraphics::TextWidth(const std::string& text) const {
    return 0.5 * m_fontSize * static_cast<double>(codePoints(text));
}

void RecordingGraphics::SetDrawingColor(Color color) {
    // The state is set before record so that this entry's snapshot already holds the new colour.
    m_color = color;
    // The colour is kept in args as its numeric value converted to double.
    record(RecordedCall::Op::SetDrawingColor, {static_cast<double>(color.value())});
}

void RecordingGraphics::SetPenSize(double width) {
    m_penSize = width;
    record(RecordedCall::Op::SetPenSize, {width});
}

void RecordingGraphics::SetLineDashes(const std::vector<double>& dashes) {
    // An empty pattern is stored and recorded like any other.
    m_dashes = dashes;
    record(RecordedCall::Op::SetLineDashes, dashes);
}

void RecordingGraphics::SetFontSize(float points) {
    m_fontSize = points;
    // The float size is widened to double to fit args.
    record(RecordedCall::Op::SetFontSize, {points});
}

// Returns copies of the matching entries, keeping their order in the log. Nothing matches on an
// empty log.
std::vector<RecordedCall> RecordingGraphics::calls(RecordedCall::Op op) const {
    std::vector<RecordedCall> selected;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(selected),
                 [op](const RecordedCall& call) { return call.op == op; });
    return selected;
}

} // namespace nodalux::testing
