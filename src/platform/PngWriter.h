#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace nodalux {

// Writes an opaque 32-bit image (RGB32 or ARGB32) as an 8-bit RGB PNG. Plots are mostly
// white with thin lines, so every row is stored as its difference from the row above and
// compressed quickly, on all cores: many times faster than a general PNG writer trying
// every filter on every row, for a file of about the same size.
bool writePng(const QImage& image, QIODevice& out, QString& error);

} // namespace nodalux
