// The PNG writer: whatever the picture, the file it writes decodes back to the same pixels.
#include "FuzzSupport.h"
#include "platform/PngWriter.h"

#include <QBuffer>
#include <QImage>

#include <fuzzer/FuzzedDataProvider.h>

using namespace nodalux;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const QImage::Format format =
        input.PickValueInArray({QImage::Format_RGB32, QImage::Format_ARGB32,
                                QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB888});
    // Now and then a picture of over two million pixels, which is written in several bands.
    const bool large = input.ConsumeIntegral<std::uint8_t>() == 0xFF;
    const int width = large ? 1500 : input.ConsumeIntegralInRange(1, 70);
    const int height = large ? 1400 : input.ConsumeIntegralInRange(1, 70);
    const std::vector<std::uint8_t> pixels = input.ConsumeRemainingBytes<std::uint8_t>();

    // Filled as opaque RGB32 and then converted, so every format starts from the same pixels and
    // no alpha is lost.
    QImage opaque(width, height, QImage::Format_RGB32);
    fuzz::check(!opaque.isNull(), "no memory for a small picture");
    std::size_t at = 0;
    // Cycles through the pixel bytes, wrapping around: with 4 bytes, the first pixel takes bytes
    // 0, 1, 2 and the second takes 3, 0, 1.
    const auto byte = [&] { return pixels.empty() ? 0 : pixels[at++ % pixels.size()]; };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(opaque.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // With no bytes a fixed pattern is used; qRgb keeps the low byte of each part, so an x
            // of 300 gives red 44.
            row[x] = pixels.empty() ? qRgb(x, y, x ^ y) : qRgb(byte(), byte(), byte());
        }
    }
    const QImage image = opaque.convertToFormat(format);

    QByteArray file;
    // The buffer writes into file, so the PNG is checked in memory without a disk.
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QString error;
    fuzz::check(writePng(image, buffer, error), "writing a PNG into memory failed");
    QImage decoded;
    fuzz::check(decoded.loadFromData(file, "PNG"), "the PNG written does not decode");
    fuzz::check(decoded.size() == image.size(), "the PNG decodes at another size");
    const QImage original = image.convertToFormat(QImage::Format_RGB32);
    const QImage back = decoded.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(original.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(back.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // Both sides are RGB32 and only the low 24 bits, red, green and blue, are compared;
            // alpha is left out.
            fuzz::check((a[x] & 0xFFFFFF) == (b[x] & 0xFFFFFF), "a pixel decodes differently");
        }
    }
    return 0;
}
