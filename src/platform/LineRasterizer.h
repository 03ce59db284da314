#pragma once

#include <QImage>
#include <QRgb>

namespace nodalux {

// Strokes the antialiased line from (x1, y1) to (x2, y2), width pixels wide with round
// ends, straight into a 32-bit image (RGB32 or premultiplied ARGB32), in image pixels.
// Each pixel takes the colour in proportion to how much of it the line covers, judged by
// the distance of its centre from the line. Far quicker than a painter's general stroker
// for the many short lines of a curve; the caller clips to the image beforehand.
void strokeLine(QImage& image, double x1, double y1, double x2, double y2, double width,
                QRgb color);

// Whether strokeLine can draw into this image.
bool canStrokeInto(const QImage& image);

} // namespace nodalux
