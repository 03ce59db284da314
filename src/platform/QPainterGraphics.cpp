#include "platform/QPainterGraphics.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace nodalux {
namespace {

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
    painter().fillRect(QRectF(x, y, width, height), Qt::white);
}

void QPainterGraphics::DrawLine(double x1, double y1, double x2, double y2) {
    if (!finite(x1, y1, x2, y2)) {
        return;
    }
    painter().drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

void QPainterGraphics::DrawText(const std::string& text, double x, double y, double, bool) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    painter().drawText(QPointF(x, y), toQString(text));
}

void QPainterGraphics::DrawObject(const TextShape& shape, double x, double y) {
    const double ax = shape.X + x;
    const double ay = shape.Y + y;
    if (!finite(ax, ay, shape.Rotation, 0.0)) {
        return;
    }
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
    m_color = color;
    if (m_painter) {
        applyPen();
    }
}

void QPainterGraphics::SetPenSize(double width) {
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
