#include "platform/Picture.h"

#include <QCoreApplication>

#include "platform/PngWriter.h"
#include "platform/WholeFile.h"

namespace nodalux {

std::unique_ptr<Picture> Picture::create(std::int64_t width, std::int64_t height, QString& error) {
    if (!sizeAllowed(width, height)) {
        error = QCoreApplication::translate("Output",
                                            "A picture of %1 × %2 pixels cannot be made: each "
                                            "side must be 1 to %3 pixels.")
                    .arg(width)
                    .arg(height)
                    .arg(maxSide);
        return nullptr;
    }
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
    if (image.isNull()) {
        error = QCoreApplication::translate(
                    "Output", "There is not enough memory for a picture of %1 × %2 pixels.")
                    .arg(width)
                    .arg(height);
        return nullptr;
    }
    image.fill(Qt::white);
    return std::unique_ptr<Picture>(new Picture(std::move(image)));
}

Picture::Picture(QImage image) : m_image(std::move(image)), m_graphics(m_image) {}

const QImage& Picture::image() {
    m_graphics.finish();
    return m_image;
}

bool Picture::save(const QString& path, QString& error) {
    return writeWholeFile(
        path, [this](QIODevice& file, QString& reason) { return writePng(image(), file, reason); },
        error);
}

} // namespace nodalux
