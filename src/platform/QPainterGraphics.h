#pragma once

#include "core/Dasher.h"
#include "core/Graphics.h"
#include "platform/CurveThinner.h"
#include "platform/LineMerger.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QList>
#include <QPointF>

#include <memory>
#include <optional>
#include <vector>

class QImage;
class QPainter;
class QPaintDevice;

namespace nodalux {

// The drawing surface on a QPainter: antialiased lines and text, fonts sized so that one
// point is one pixel of the device.
//
// Lines that continue one another almost straight are merged and stroked as one, and every
// line is clipped to the device first, so far-off coordinates cost nothing. On an RGB32
// image the lines are stroked by a rasterizer of their own, several times quicker than the
// painter's for the short wide lines of a curve, and a curve given by DrawLines is first
// thinned to what the image's columns can show; elsewhere (a printer, a vector file, an
// image with transparency) the painter strokes every line with round ends, which look the
// same. Dashed lines are cut into their dashes here, after merging, so that the pattern
// runs on along a curve and looks the same on every surface.
class QPainterGraphics final : public Graphics {
public:
    // The family every surface draws in; DejaVu Sans has all the Greek the plots use.
    static constexpr const char* defaultFontName = "DejaVu Sans";

    // Draws on device with a painter of its own, begun on first use and ended by finish().
    explicit QPainterGraphics(QPaintDevice& device);
    // Draws through a painter that the caller owns and has begun (a paint event, a page).
    explicit QPainterGraphics(QPainter& painter);
    // The same, writing in the given font (a window's own) until the font size is set.
    QPainterGraphics(QPainter& painter, const QFont& font);
    ~QPainterGraphics() override;

    QPainterGraphics(const QPainterGraphics&) = delete;
    QPainterGraphics& operator=(const QPainterGraphics&) = delete;

    // Ends a painter of its own so that the device can be read; drawing again begins anew
    // with the same colour, pen and font.
    void finish();

    void ClearRectangle(double x, double y, double width, double height) override;
    void DrawLine(double x1, double y1, double x2, double y2) override;
    void DrawLines(std::span<const LineSegment> lines) override;
    void DrawText(const std::string& text, double x, double y) override;
    void DrawObject(const TextShape& shape, double x, double y) override;
    void DrawImage(const RgbImage& image, double x, double y, double width, double height) override;

    double TextWidth(const std::string& text) const override;
    double TextHeight() const override;
    double FontAscent() const override;

    Color DrawingColor() const override { return m_color; }
    void SetDrawingColor(Color color) override;
    double PenSize() const override { return m_penSize; }
    void SetPenSize(double width) override;
    const std::vector<double>& LineDashes() const override { return m_dashes; }
    void SetLineDashes(const std::vector<double>& dashes) override;
    float FontSize() const override { return m_fontSize; }
    void SetFontSize(float points) override;
    std::string FontName() const override { return defaultFontName; }

    double Width() const override;
    double Height() const override;

private:
    void flush();
    void finishCurve();
    void merge(const LineMerger::Line& line);
    void stroke(const LineMerger::Line& line);
    void strokeClipped(const QPointF& from, const QPointF& to);
    bool plain() const;
    void drawPolyline();

    QPainter& painter();
    void applyPen();
    QFont fontOfSize(float points) const;
    const QFontMetricsF& metrics() const;

    QPaintDevice* m_device;
    std::unique_ptr<QPainter> m_ownPainter;
    QPainter* m_painter = nullptr;
    QImage* m_image = nullptr; // the device, when lines can be stroked straight into it

    Color m_color = Color::RGB(0, 0, 0);
    double m_penSize = 1.0;
    std::vector<double> m_dashes;
    Dasher m_dasher;
    std::vector<LineSegment> m_pieces; // dashes cut from a line, on their way to be stroked
    float m_fontSize = 12.0f;
    QFont m_font;
    mutable std::optional<QFontMetricsF> m_metrics; // of m_font, made when first asked
    CurveThinner m_thinner;
    std::vector<LineMerger::Line> m_thinned; // from the thinner, on their way to the merger
    LineMerger m_merger;
    QList<QPointF> m_polyline; // joined lines not yet given to the painter
};

QColor toQColor(Color color);

} // namespace nodalux
