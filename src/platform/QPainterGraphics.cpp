#include "platform/QPainterGraphics.h"

#include "platform/LineRasterizer.h"
#include "platform/VectorRegisters.h"

#include <QFontInfo>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// Text or points this far out cannot be on any surface (sides are at most 32767 pixels).
constexpr double farAway = 1e6;

// The rounding in the plot's mapping leaves the end of one line of a curve and the start
// of the next this far apart at most; such lines are joined.
constexpr double joinGap = 1e-3;

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The device as an image that lines can be stroked into directly, if it is one.
QImage* strokableImage(QPaintDevice* device) {
    if (device && device->devType() == QInternal::Image) {
        auto* image = static_cast<QImage*>(device);
        return canStrokeInto(*image) ? image : nullptr;
    }
    return nullptr;
}

// How far a merged line may stray from the lines it stands for. On an image 0.2 pixel does
// not show; a vector file or a page can be enlarged many times, and keeps the curve closer.
double mergeTolerance(QPaintDevice* device) {
    return device && device->devType() == QInternal::Image ? 0.2 : 0.02;
}

// Whether b goes on from a, both at one height, further to the right.
bool continuesLevel(const LineSegment& a, const LineSegment& b) {
    return b.y1 == a.y2 && b.y2 == a.y2 && b.x2 >= a.x2 && std::isfinite(b.x2) &&
           std::abs(b.x1 - a.x2) <= joinGap;
}

// The columns a curve is thinned to: half a pixel of the image.
double columnWidth(const QImage* image) {
    return image ? 0.5 / image->devicePixelRatio() : 0.5;
}

} // namespace

QColor toQColor(Color color) {
    return QColor(color.red, color.green, color.blue, 255 - color.alpha);
}

QPainterGraphics::QPainterGraphics(QPaintDevice& device)
    : m_device(&device), m_image(strokableImage(&device)), m_thinner(columnWidth(m_image)),
      m_merger(mergeTolerance(&device)) {
    m_font = fontOfSize(m_fontSize);
}

QPainterGraphics::QPainterGraphics(QPainter& painter)
    : m_device(painter.device()), m_painter(&painter), m_image(strokableImage(m_device)),
      m_thinner(columnWidth(m_image)), m_merger(mergeTolerance(m_device)) {
    m_font = fontOfSize(m_fontSize);
    m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    applyPen();
    m_painter->setFont(m_font);
}

QPainterGraphics::QPainterGraphics(QPainter& painter, const QFont& font)
    : QPainterGraphics(painter) {
    m_font = font;
    const double dpi = m_device->logicalDpiY() > 0 ? m_device->logicalDpiY() : 96.0;
    m_fontSize = static_cast<float>(QFontInfo(font).pointSizeF() * dpi / 72.0);
    m_painter->setFont(m_font);
}

QPainterGraphics::~QPainterGraphics() {
    finish();
}

void QPainterGraphics::finish() {
    flush();
    if (m_ownPainter) {
        m_ownPainter->end();
        clearUpperVectorHalves();
        m_ownPainter.reset();
        m_painter = nullptr;
    }
}

QPainter& QPainterGraphics::painter() {
    if (!m_painter) {
        m_ownPainter = std::make_unique<QPainter>(m_device);
        m_painter = m_ownPainter.get();
        m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        applyPen();
        m_painter->setFont(m_font);
    }
    return *m_painter;
}

void QPainterGraphics::applyPen() {
    // Round caps and joins close the seams where the short lines of a curve meet.
    const double width = std::isfinite(m_penSize) && m_penSize > 0 ? m_penSize : 0.0;
    QPen pen(toQColor(m_color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    m_painter->setPen(pen);
}

QFont QPainterGraphics::fontOfSize(float points) const {
    QFont font(QString::fromLatin1(defaultFontName));
    // The plot's letters look the same on every desktop and in every file, whatever the
    // desktop's hinting and subpixel settings: antialiased in grey, hinted only vertically
    // (Debian's own default). Two processes drawing the same plot then draw the same pixels;
    // only a desktop that switches antialiasing off altogether still has its way on screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    // One point of the surface is one device pixel, whatever the device's resolution.
    const double dpi = m_device->logicalDpiY() > 0 ? m_device->logicalDpiY() : 96.0;
    const double size = std::isfinite(points) && points > 0 ? points : 12.0;
    font.setPointSizeF(size * 72.0 / dpi);
    return font;
}

const QFontMetricsF& QPainterGraphics::metrics() const {
    if (!m_metrics) {
        m_metrics.emplace(m_font, m_device);
    }
    return *m_metrics;
}

void QPainterGraphics::ClearRectangle(double x, double y, double width, double height) {
    if (!finite(x, y, width, height)) {
        return;
    }
    flush();
    painter().fillRect(QRectF(x, y, width, height), Qt::white);
    clearUpperVectorHalves();
}

void QPainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2)) {
        return;
    }
    finishCurve();
    merge({x1, y1, x2, y2});
}

void QPainterGraphics::DrawLines(std::span<const LineSegment> lines) {
    // Thinning is judged by the pixels of the image; a painter that transforms or clips
    // draws the lines as they are.
    if (!m_image || !plain()) {
        Graphics::DrawLines(lines);
        return;
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineSegment& line = lines[i];
        if (!finite(line.x1, line.y1, line.x2, line.y2)) {
            continue;
        }
        // A level stretch running right, as the flat tail of a curve does: it goes on as
        // one line, which is what the merger would make of it, line by line.
        const bool levelRight = line.y2 == line.y1 && line.x2 >= line.x1;
        std::size_t last = i;
        while (levelRight && last + 1 < lines.size() &&
               continuesLevel(lines[last], lines[last + 1])) {
            ++last;
        }
        m_thinner.add({line.x1, line.y1, lines[last].x2, lines[last].y2}, m_thinned);
        i = last;
        for (const LineMerger::Line& thinned : m_thinned) {
            merge(thinned);
        }
        m_thinned.clear();
    }
}

void QPainterGraphics::merge(const LineMerger::Line& line) {
    if (const auto finished = m_merger.add(line)) {
        stroke(*finished);
    }
}

void QPainterGraphics::finishCurve() {
    m_thinner.finish(m_thinned);
    for (const LineMerger::Line& thinned : m_thinned) {
        merge(thinned);
    }
    m_thinned.clear();
}

bool QPainterGraphics::plain() const {
    return !m_painter || (m_painter->worldTransform().isIdentity() && !m_painter->hasClipping());
}

void QPainterGraphics::flush() {
    finishCurve();
    if (const auto line = m_merger.take()) {
        stroke(*line);
    }
    drawPolyline();
    m_dasher.restart();
}

void QPainterGraphics::drawPolyline() {
    if (m_polyline.size() < 2) {
        m_polyline.clear();
        return;
    }
    painter().drawPolyline(m_polyline.constData(), static_cast<int>(m_polyline.size()));
    clearUpperVectorHalves();
    m_polyline.clear();
}

void QPainterGraphics::stroke(const LineMerger::Line& line) {
    if (!plain()) {
        drawPolyline();
        m_pieces.clear();
        m_dasher.cut({line.x1, line.y1, line.x2, line.y2}, m_pieces);
        for (const LineSegment& piece : m_pieces) {
            painter().drawLine(QPointF(piece.x1, piece.y1), QPointF(piece.x2, piece.y2));
        }
        clearUpperVectorHalves();
        return;
    }
    // Liang-Barsky against the device, widened by the pen so that the ends stay whole.
    const double pen = std::isfinite(m_penSize) && m_penSize > 0 ? m_penSize : 1.0;
    const double margin = pen + 2;
    const double left = -margin;
    const double top = -margin;
    const double right = Width() + margin;
    const double bottom = Height() + margin;
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    double t0 = 0;
    double t1 = 1;
    const double edges[4][2] = {
        {-dx, line.x1 - left}, {dx, right - line.x1}, {-dy, line.y1 - top}, {dy, bottom - line.y1}};
    for (const auto& [q, r] : edges) {
        if (q == 0) {
            if (r < 0) {
                return;
            }
        } else if (q < 0) {
            t0 = std::max(t0, r / q);
        } else {
            t1 = std::min(t1, r / q);
        }
    }
    if (t0 > t1) {
        return;
    }
    // Clamped as well: with far-off ends the interpolation loses the digits that matter.
    const auto clipped = [&](double t) {
        return QPointF(std::clamp(line.x1 + t * dx, left, right),
                       std::clamp(line.y1 + t * dy, top, bottom));
    };
    const QPointF from = clipped(t0);
    const QPointF to = clipped(t1);
    if (m_dasher.solid()) {
        strokeClipped(from, to);
        return;
    }
    // Cut after clipping: a line far off the surface would otherwise make dashes without end.
    m_pieces.clear();
    m_dasher.cut({from.x(), from.y(), to.x(), to.y()}, m_pieces);
    for (const LineSegment& piece : m_pieces) {
        strokeClipped({piece.x1, piece.y1}, {piece.x2, piece.y2});
    }
}

void QPainterGraphics::strokeClipped(const QPointF& from, const QPointF& to) {
    const double pen = std::isfinite(m_penSize) && m_penSize > 0 ? m_penSize : 1.0;
    if (m_image) {
        const double ratio = m_image->devicePixelRatio();
        strokeLine(*m_image, from.x() * ratio, from.y() * ratio, to.x() * ratio, to.y() * ratio,
                   pen * ratio, toQColor(m_color).rgba());
        return;
    }
    if (!m_polyline.isEmpty() && std::abs(m_polyline.last().x() - from.x()) <= joinGap &&
        std::abs(m_polyline.last().y() - from.y()) <= joinGap) {
        m_polyline.append(to);
        return;
    }
    drawPolyline();
    m_polyline = {from, to};
}

void QPainterGraphics::DrawText(const std::string& text, double x, double y) {
    if (!(std::abs(x) < farAway && std::abs(y) < farAway)) {
        return;
    }
    flush();
    painter().drawText(QPointF(x, y), toQString(text));
    clearUpperVectorHalves();
}

void QPainterGraphics::DrawObject(const TextShape& shape, double x, double y) {
    const double ax = shape.X + x;
    const double ay = shape.Y + y;
    if (!(std::abs(ax) < farAway && std::abs(ay) < farAway && std::isfinite(shape.Rotation))) {
        return;
    }
    flush();
    QPainter& p = painter();
    const QFont font = fontOfSize(shape.FontSize);
    const QString text = toQString(shape.Value);
    const double width = QFontMetricsF(font, m_device).horizontalAdvance(text);
    p.save();
    p.setFont(font);
    p.translate(ax, ay);
    p.rotate(shape.Rotation * 180.0 / 3.14159265358979323846);
    p.drawText(QPointF(-width / 2, 0), text);
    p.restore();
    clearUpperVectorHalves();
}

void QPainterGraphics::DrawImage(const RgbImage& image, double x, double y, double width,
                                 double height) {
    if (!image.valid() || !finite(x, y, width, height) || !(width > 0 && height > 0) ||
        std::abs(x) > farAway || std::abs(y) > farAway) {
        return;
    }
    flush();
    const QImage pixels(image.rgb.data(), image.width, image.height,
                        static_cast<qsizetype>(image.width) * 3, QImage::Format_RGB888);
    QPainter& p = painter();
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(x, y, width, height), pixels);
    p.restore();
    clearUpperVectorHalves();
}

double QPainterGraphics::TextWidth(const std::string& text) const {
    return metrics().horizontalAdvance(toQString(text));
}

double QPainterGraphics::TextHeight() const {
    return metrics().height();
}

double QPainterGraphics::FontAscent() const {
    return metrics().ascent();
}

void QPainterGraphics::SetDrawingColor(Color color) {
    if (color == m_color) {
        return;
    }
    flush();
    m_color = color;
    if (m_painter) {
        applyPen();
    }
}

void QPainterGraphics::SetPenSize(double width) {
    if (width == m_penSize) {
        return;
    }
    flush();
    m_penSize = width;
    if (m_painter) {
        applyPen();
    }
}

void QPainterGraphics::SetLineDashes(const std::vector<double>& dashes) {
    if (dashes == m_dashes) {
        return;
    }
    flush();
    m_dashes = dashes;
    m_dasher = Dasher(dashes);
}

void QPainterGraphics::SetFontSize(float points) {
    m_fontSize = points;
    m_font = fontOfSize(points);
    m_metrics.reset();
    if (m_painter) {
        m_painter->setFont(m_font);
    }
}

// In the coordinates drawn in: an image for a high-density screen has more pixels.
double QPainterGraphics::Width() const {
    return m_image ? m_image->deviceIndependentSize().width() : m_device->width();
}

double QPainterGraphics::Height() const {
    return m_image ? m_image->deviceIndependentSize().height() : m_device->height();
}

} // namespace nodalux
