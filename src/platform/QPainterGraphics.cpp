#include "platform/QPainterGraphics.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

// How far the merged points may lie from the line drawn in their place, and how close an
// end must be to the next start for the two lines to count as joined, in pixels.
constexpr double mergeTolerance = 0.05;
constexpr double joinTolerance = 1e-3;

// Text or points this far out cannot be on any surface (sides are at most 32767 pixels).
constexpr double farAway = 1e6;

bool finite(double a, double b, double c, double d) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

QColor toQColor(Color color) {
    return QColor(color.red, color.green, color.blue, 255 - color.alpha);
}

QPainterGraphics::QPainterGraphics(QPaintDevice& device) : m_device(&device) {
    m_font = fontOfSize(m_fontSize);
}

QPainterGraphics::QPainterGraphics(QPainter& painter)
    : m_device(painter.device()), m_painter(&painter) {
    m_font = fontOfSize(m_fontSize);
    m_painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    applyPen();
    m_painter->setFont(m_font);
}

QPainterGraphics::~QPainterGraphics() {
    finish();
}

void QPainterGraphics::finish() {
    flush();
    if (m_ownPainter) {
        m_ownPainter->end();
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
    // One point of the surface is one device pixel, whatever the device's resolution.
    const double dpi = m_device->logicalDpiY() > 0 ? m_device->logicalDpiY() : 96.0;
    const double size = std::isfinite(points) && points > 0 ? points : 12.0;
    font.setPointSizeF(size * 72.0 / dpi);
    return font;
}

const QFontMetricsF& QPainterGraphics::metrics() {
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
}

void QPainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2)) {
        return;
    }
    if (!extendPending(x1, y1, x2, y2)) {
        flush();
        beginPending(x1, y1, x2, y2);
    }
}

void QPainterGraphics::beginPending(double x1, double y1, double x2, double y2) {
    PendingLine& p = m_pending;
    p.active = true;
    p.startX = x1;
    p.startY = y1;
    p.endX = x2;
    p.endY = y2;
    p.length = std::hypot(x2 - x1, y2 - y1);
    if (p.length <= mergeTolerance) {
        // A point: any direction from here keeps it on the line.
        p.direction = 0;
        p.low = -std::numbers::pi;
        p.high = std::numbers::pi;
    } else {
        const double spread = std::asin(mergeTolerance / p.length);
        p.direction = std::atan2(y2 - y1, x2 - x1);
        p.low = -spread;
        p.high = spread;
    }
}

bool QPainterGraphics::extendPending(double x1, double y1, double x2, double y2) {
    PendingLine& p = m_pending;
    if (!p.active || std::abs(x1 - p.endX) > joinTolerance ||
        std::abs(y1 - p.endY) > joinTolerance) {
        return false;
    }
    // The new end must lie ahead of the old one, in a direction from the start that keeps
    // every point merged so far within the tolerance of the one line.
    const double length = std::hypot(x2 - p.startX, y2 - p.startY);
    if (length < p.length) {
        return false;
    }
    double turn = 0;
    double spread = std::numbers::pi;
    if (length > mergeTolerance) {
        turn = std::remainder(std::atan2(y2 - p.startY, x2 - p.startX) - p.direction,
                              2 * std::numbers::pi);
        spread = std::asin(mergeTolerance / length);
    }
    if (turn < p.low || turn > p.high) {
        return false;
    }
    p.endX = x2;
    p.endY = y2;
    p.length = length;
    p.low = std::max(p.low, turn - spread);
    p.high = std::min(p.high, turn + spread);
    return true;
}

void QPainterGraphics::flush() {
    if (m_pending.active) {
        m_pending.active = false;
        strokeClipped(m_pending.startX, m_pending.startY, m_pending.endX, m_pending.endY);
    }
}

void QPainterGraphics::strokeClipped(double x1, double y1, double x2, double y2) {
    QPainter& p = painter();
    if (p.worldMatrixEnabled() && !p.worldTransform().isIdentity()) {
        p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
        return;
    }
    // Liang-Barsky against the device, widened by the pen so that caps stay whole.
    const double margin = (std::isfinite(m_penSize) ? std::max(m_penSize, 1.0) : 1.0) + 2;
    const double left = -margin;
    const double top = -margin;
    const double right = m_device->width() + margin;
    const double bottom = m_device->height() + margin;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    double t0 = 0;
    double t1 = 1;
    const double edges[4][2] = {
        {-dx, x1 - left}, {dx, right - x1}, {-dy, y1 - top}, {dy, bottom - y1}};
    for (const auto& [q, r] : edges) {
        if (q == 0) {
            if (r < 0) {
                return;
            }
        } else {
            const double t = r / q;
            if (q < 0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
        }
    }
    if (t0 > t1) {
        return;
    }
    p.drawLine(QPointF(x1 + t0 * dx, y1 + t0 * dy), QPointF(x1 + t1 * dx, y1 + t1 * dy));
}

void QPainterGraphics::DrawText(const std::string& text, double x, double y, double, bool) {
    if (!(std::abs(x) < farAway && std::abs(y) < farAway)) {
        return;
    }
    flush();
    painter().drawText(QPointF(x, y), toQString(text));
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
}

double QPainterGraphics::TextWidth(const std::string& text) {
    return metrics().horizontalAdvance(toQString(text));
}

double QPainterGraphics::TextHeight() {
    return metrics().height();
}

double QPainterGraphics::FontAscent() {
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

void QPainterGraphics::SetFontSize(float points) {
    m_fontSize = points;
    m_font = fontOfSize(points);
    m_metrics.reset();
    if (m_painter) {
        m_painter->setFont(m_font);
    }
}

double QPainterGraphics::Width() const {
    return m_device->width();
}

double QPainterGraphics::Height() const {
    return m_device->height();
}

} // namespace nodalux
