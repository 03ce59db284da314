#pragma once

#include <QImage>
#include <QRgb>

namespace nodalux {

// Strokes the antialiased line from (x1, y1) to (x2, y2), width pixels wide with round
// ends, straight into an opaque RGB32 image, in image pixels. Each pixel takes the colour
// in proportion to how much of it the line covers, judged by the distance of its centre
// from the line. Far quicker than a painter's general stroker for the many short lines of
// a curve; the caller clips to the image beforehand.
//
// Only opaque RGB32: every pixel it touches comes out with alpha 255, which on an image
// with transparency would turn the see-through edges of a line dark and solid. Any other
// format is left untouched; a caller draws on it with a painter instead.
void strokeLine(QImage& image, double x1, double y1, double x2, double y2, double width,
                QRgb color);

// Whether strokeLine can draw into this image: RGB32 only.
bool canStrokeInto(const QImage& image);

} // namespace nodalux
