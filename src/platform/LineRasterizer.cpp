#include "platform/LineRasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

struct Span {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();

    void add(double a, double b) {
        low = std::min(low, a);
        high = std::max(high, b);
    }
};

// Where the row at height cy crosses the points within `inner` of the line from (x1, y1)
// to (x1 + dx, y1 + dy), of the given length and direction (ux, uy): the discs round its
// ends and the band between them. That shape is convex, so the three crossings make one
// stretch.
Span solidSpan(double x1, double y1, double dx, double dy, double length, double ux, double uy,
               double cy, double inner) {
    Span span;
    for (const auto& [ex, ey] : {std::pair{x1, y1}, std::pair{x1 + dx, y1 + dy}}) {
        const double h = cy - ey;
        if (std::abs(h) <= inner) {
            const double w = std::sqrt(inner * inner - h * h);
            span.add(ex - w, ex + w);
        }
    }
    if (length == 0) {
        return span;
    }
    const double py = cy - y1;
    // Across the line: |py ux - (x - x1) uy| <= inner; along it: 0 <= (x - x1) ux + py uy
    // <= length.
    double low = -std::numeric_limits<double>::infinity();
    double high = std::numeric_limits<double>::infinity();
    const auto within = [&](double slope, double offset, double from, double to) {
        // from <= offset + slope (x - x1) <= to
        if (slope == 0) {
            if (offset < from || offset > to) {
                low = std::numeric_limits<double>::infinity(); // nowhere on this row
                high = -low;
            }
            return;
        }
        const double a = x1 + (from - offset) / slope;
        const double b = x1 + (to - offset) / slope;
        low = std::max(low, std::min(a, b));
        high = std::min(high, std::max(a, b));
    };
    within(-uy, py * ux, -inner, inner);
    within(ux, py * uy, 0, length);
    if (low <= high) {
        span.add(low, high);
    }
    return span;
}

// One line being stroked, with what every row needs of it.
struct Stroke {
    double x1, y1, dx, dy, length, ux, uy;
    double reach; // pixels whose centre is nearer than this get some colour
    double inner; // pixels whose centre is nearer than this are wholly covered
    double scale; // weight of full coverage: 256 for a line of full strength
    bool full;    // whether wholly covered pixels are found and simply set
    QRgb opaque;

    // Columns from..to of the row at height cy, each by its distance from the line. Along
    // the row the position along the line and the signed distance across it change by
    // fixed steps; only beyond the ends is the distance to an end point needed.
    void paint(QRgb* pixels, double cy, int from, int to) const {
        const double py = cy - y1;
        double px = from + 0.5 - x1;
        double along = px * ux + py * uy;
        double across = py * ux - px * uy;
        for (int column = from; column <= to; ++column, px += 1, along += ux, across -= uy) {
            double distance = std::abs(across);
            if (along < 0) {
                distance = std::sqrt(px * px + py * py);
            } else if (along > length) {
                distance = std::sqrt((px - dx) * (px - dx) + (py - dy) * (py - dy));
            }
            const double coverage = std::min(reach - distance, 1.0);
            if (coverage > 0) {
                // Positive here, so adding a half rounds to nearest, without a call into libm
                // in the innermost loop.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                const auto weight = static_cast<unsigned>(coverage * scale + 0.5);
                if (weight >= 256) {
                    pixels[column] = opaque;
                } else if (weight > 0) {
                    blend(pixels[column], opaque, weight);
                }
            }
        }
    }

    // Columns first..last of the row; the middle of a wide line is set without measuring.
    void row(QRgb* pixels, double cy, int first, int last) const {
        const Span solid = full ? solidSpan(x1, y1, dx, dy, length, ux, uy, cy, inner) : Span{};
        const int solidFirst = std::max(first, static_cast<int>(std::ceil(solid.low - 0.5)));
        const int solidLast = std::min(last, static_cast<int>(std::floor(solid.high - 0.5)));
        if (solidFirst > solidLast) {
            paint(pixels, cy, first, last);
            return;
        }
        paint(pixels, cy, first, solidFirst - 1);
        std::fill(pixels + solidFirst, pixels + solidLast + 1, opaque);
        paint(pixels, cy, solidLast + 1, last);
    }
};

} // namespace

bool canStrokeInto(const QImage& image) {
    return image.format() == QImage::Format_RGB32;
}

void strokeLine(QImage& image, double x1, double y1, double x2, double y2, double width,
                QRgb color) {
    if (!canStrokeInto(image)) {
        return; // it would make every pixel it touches opaque
    }
    const double alpha = qAlpha(color) / 255.0;
    if (alpha <= 0) {
        return;
    }
    // Lines thinner than a pixel are drawn a pixel wide and fainter.
    const double radius = std::max(width, 1.0) / 2;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double length = std::hypot(dx, dy);
    Stroke stroke{x1, y1, dx, dy, length, length > 0 ? dx / length : 1.0,
                  length > 0 ? dy / length : 0.0, radius + 0.5,
                  // A hair less, so that rounding cannot let in a pixel not wholly covered.
                  radius - 0.5 - 1e-6, 256 * std::min(width, 1.0) * alpha, false,
                  color | 0xFF000000u};
    // Below three pixels wide the solid middle is too narrow to be worth finding.
    stroke.full = stroke.scale >= 256 && stroke.inner >= 1;

    const double reach = stroke.reach;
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
        stroke.row(reinterpret_cast<QRgb*>(bits + row * stride), cy, first, last);
    }
}

} // namespace nodalux
