#pragma once

#include "platform/Graphics.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>

#include <memory>
#include <optional>

class QPainter;
class QPaintDevice;

namespace nodalux {

// The drawing surface on a QPainter: antialiased lines and text, fonts sized so that one
// point is one pixel of the device.
//
// A curve arrives as hundreds of short lines, most of them continuing the one before in
// nearly the same direction. Lines that join end to start and stay within a twentieth of a
// pixel of one straight line are drawn as that one line, which looks the same and is
// several times faster with wide antialiased pens. Lines are clipped to the device (with
// room for the pen) before they reach the painter, so far-off coordinates cost nothing.
class QPainterGraphics final : public Graphics {
public:
    // The family every surface draws in; DejaVu Sans has all the Greek the plots use.
    static constexpr const char* defaultFontName = "DejaVu Sans";

    // Draws on device with a painter of its own, begun on first use and ended by finish().
    explicit QPainterGraphics(QPaintDevice& device);
    // Draws through a painter that the caller owns and has begun (a paint event, a page).
    explicit QPainterGraphics(QPainter& painter);
    ~QPainterGraphics() override;

    QPainterGraphics(const QPainterGraphics&) = delete;
    QPainterGraphics& operator=(const QPainterGraphics&) = delete;

    // Ends a painter of its own so that the device can be read; drawing again begins anew
    // with the same colour, pen and font.
    void finish();

    void ClearRectangle(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawText(const std::string& text, double x, double y, double wrapWidth = 0,
                  bool condense = false) override;
    void DrawObject(const TextShape& shape, double x, double y) override;

    double TextWidth(const std::string& text) override;
    double TextHeight() override;
    double FontAscent() override;

    Color DrawingColor() const override { return m_color; }
    void SetDrawingColor(Color color) override;
    double PenSize() const override { return m_penSize; }
    void SetPenSize(double width) override;
    float FontSize() const override { return m_fontSize; }
    void SetFontSize(float points) override;
    std::string FontName() const override { return defaultFontName; }

    double Width() const override;
    double Height() const override;

private:
    // A run of joined lines that is still being extended, drawn as the line start-end.
    struct PendingLine {
        bool active = false;
        double startX = 0, startY = 0, endX = 0, endY = 0;
        double length = 0;    // from start to end
        double direction = 0; // of the first line, radians
        double low = 0;       // allowed turn of the end's direction from it, radians
        double high = 0;
    };

    void beginPending(double x1, double y1, double x2, double y2);
    bool extendPending(double x1, double y1, double x2, double y2);
    void flush();
    void strokeClipped(double x1, double y1, double x2, double y2);

    QPainter& painter();
    void applyPen();
    QFont fontOfSize(float points) const;
    const QFontMetricsF& metrics();

    QPaintDevice* m_device;
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;

    Color m_color = Color::RGB(0, 0, 0);
    double m_penSize = 1.0;
    float m_fontSize = 12.0f;
    QFont m_font;
    std::optional<QFontMetricsF> m_metrics;
    PendingLine m_pending;
};

QColor toQColor(Color color);

} // namespace nodalux
