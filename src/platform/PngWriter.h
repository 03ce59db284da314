#pragma once

#include <QImage>
#include <QString>

class QIODevice;

namespace nodalux {

// Writes an opaque 32-bit image (RGB32 or ARGB32) as an 8-bit RGB PNG. Plots are mostly
// white with thin lines, so every row is stored as its difference from the row above and
// compressed quickly, on all cores: many times faster than a general PNG writer trying
// every filter on every row, for a file of about the same size.
//
// bands is the number of pieces the rows are compressed in, each on a thread of its own;
// 0 leaves it to the picture's size and the machine's cores.
bool writePng(const QImage& image, QIODevice& out, QString& error, int bands = 0);

} // namespace nodalux
