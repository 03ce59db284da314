#include "platform/Picture.h"

#include <QCoreApplication>

#include "platform/PngWriter.h"
#include "platform/WholeFile.h"

#include <cstdlib>

#include <sys/mman.h>

namespace nodalux {
namespace {

// The pixels of a large picture in huge pages where the system gives them: the picture is
// then taken in at one fault of 2 MiB, not five hundred of 4 KiB, which with filling it
// white cost close to a millisecond for 800 x 600. A null image where memory is short.
QImage blankImage(int width, int height) {
    constexpr std::size_t hugePage = std::size_t(2) << 20;
    const auto bytesPerLine = static_cast<qsizetype>(width) * 4;
    const std::size_t bytes =
        static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(height);
    if (bytes < hugePage / 2) {
        return {width, height, QImage::Format_RGB32};
    }
    const std::size_t reserved = (bytes + hugePage - 1) / hugePage * hugePage;
    void* const pixels = std::aligned_alloc(hugePage, reserved);
    if (pixels == nullptr) {
        return {};
    }
    madvise(pixels, reserved, MADV_HUGEPAGE); // only a hint: without it, small pages
    return {static_cast<uchar*>(pixels), width,     height, bytesPerLine,
            QImage::Format_RGB32,        std::free, pixels};
}

} // namespace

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
    QImage image = blankImage(static_cast<int>(width), static_cast<int>(height));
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
