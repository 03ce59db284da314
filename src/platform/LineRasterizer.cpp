#include "platform/LineRasterizer.h"

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// Blends colour into a pixel with weight coverage (0 to 256).
inline void blend(QRgb& pixel, QRgb color, unsigned coverage) {
    const unsigned inverse = 256 - coverage;
    const QRgb rb =
        (((pixel & 0xFF00FF) * inverse + (color & 0xFF00FF) * coverage) >> 8) & 0xFF00FF;
    const QRgb g = (((pixel & 0x00FF00) * inverse + (color & 0x00FF00) * coverage) >> 8) & 0x00FF00;
    pixel = 0xFF000000u | rb | g;
}

} // namespace

bool canStrokeInto(const QImage& image) {
    return image.format() == QImage::Format_RGB32 ||
           image.format() == QImage::Format_ARGB32_Premultiplied;
}

void strokeLine(QImage& image, double x1, double y1, double x2, double y2, double width,
                QRgb color) {
    const double alpha = qAlpha(color) / 255.0;
    if (alpha <= 0) {
        return;
    }
    // Lines thinner than a pixel are drawn a pixel wide and fainter.
    const double radius = std::max(width, 1.0) / 2;
    const double strength = std::min(width, 1.0) * alpha;
    const QRgb opaque = color | 0xFF000000u;
    const double scale = 256 * strength;

    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    const double ux = length > 0 ? dx / length : 1.0;
    const double uy = length > 0 ? dy / length : 0.0;

    // Pixels whose centre lies within radius + 0.5 of the line get some colour.
    const double reach = radius + 0.5;
    const int top = std::max(0, static_cast<int>(std::floor(std::min(y1, y2) - reach)));
    const int bottom =
        std::min(image.height() - 1, static_cast<int>(std::ceil(std::max(y1, y2) + reach)));
    const int lastColumn = image.width() - 1;
    uchar* const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();

    for (int row = top; row <= bottom; ++row) {
        const double cy = row + 0.5;
        // The stretch of this row near the line: the part of the line within reach of the
        // row, widened by the reach on both sides.
        double t0 = 0;
        double t1 = 1;
        if (dy != 0) {
            t0 = std::clamp((cy - reach - y1) / dy, 0.0, 1.0);
            t1 = std::clamp((cy + reach - y1) / dy, 0.0, 1.0);
        }
        const double xa = x1 + t0 * dx;
        const double xb = x1 + t1 * dx;
        const double low = std::min(xa, xb) - reach;
        const double high = std::max(xa, xb) + reach;
        const int first = std::max(0, static_cast<int>(std::floor(low - 0.5)));
        const int last = std::min(lastColumn, static_cast<int>(std::ceil(high - 0.5)));
        auto* pixels = reinterpret_cast<QRgb*>(bits + row * stride);
        const auto paint = [&](int column, double distance) {
            const double coverage = std::min(reach - distance, 1.0);
            if (coverage > 0) {
                const auto weight = static_cast<unsigned>(coverage * scale + 0.5);
                if (weight >= 256) {
                    pixels[column] = opaque;
                } else if (weight > 0) {
                    blend(pixels[column], opaque, weight);
                }
            }
        };
        // Along the row the position along the line and the signed distance across it
        // change by fixed steps; only beyond the ends is the distance to an end point needed.
        const double py = cy - y1;
        double px = first + 0.5 - x1;
        double along = px * ux + py * uy;
        double across = py * ux - px * uy;
        for (int column = first; column <= last; ++column, px += 1, along += ux, across -= uy) {
            double distance = std::abs(across);
            if (along < 0) {
                distance = std::sqrt(px * px + py * py);
            } else if (along > length) {
                distance = std::sqrt((px - dx) * (px - dx) + (py - dy) * (py - dy));
            }
            paint(column, distance);
        }
    }
}

} // namespace nodalux
