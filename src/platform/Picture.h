#pragma once

#include "platform/QPainterGraphics.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <memory>

namespace nodalux {

// An off-screen picture, white when made, with a drawing surface and PNG writing.
class Picture {
public:
    static constexpr std::int64_t maxSide = 32767;

    // A picture of width x height pixels, each side 1 to maxSide. Returns nullptr, with
    // the reason in `error`, for any other size or when memory cannot be had for it.
    static std::unique_ptr<Picture> create(std::int64_t width, std::int64_t height, QString& error);
    // Whether create accepts the size (memory aside).
    static bool sizeAllowed(std::int64_t width, std::int64_t height) {
        return width >= 1 && height >= 1 && width <= maxSide && height <= maxSide;
    }

    // The same surface on every call.
    Graphics& graphics() { return m_graphics; }

    std::int64_t width() const { return m_image.width(); }
    std::int64_t height() const { return m_image.height(); }

    // The pixels drawn so far.
    const QImage& image();

    // Writes the picture as a PNG file. The file appears only complete: on any failure
    // the previous file of that name, if any, is untouched and `error` says why.
    bool save(const QString& path, QString& error);

private:
    explicit Picture(QImage image);

    QImage m_image;
    QPainterGraphics m_graphics;
};

} // namespace nodalux
