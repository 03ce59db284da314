#include "platform/PngWriter.h"

#include <QCoreApplication>

#include "platform/WholeFile.h"

#include <QIODevice>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

namespace nodalux {
namespace {

constexpr std::array<unsigned char, 8> signature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr unsigned char filterUp = 2;

bool writeChunk(QIODevice& out, const char* type, const unsigned char* data, std::size_t size) {
    unsigned char header[8];
    qToBigEndian(static_cast<quint32>(size), header);
    std::memcpy(header + 4, type, 4);
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
    if (size > 0) { // with no data, crc32_z would restart the sum
        crc = crc32_z(crc, data, size);
    }
    unsigned char trailer[4];
    qToBigEndian(static_cast<quint32>(crc), trailer);
    return writeAll(out, reinterpret_cast<const char*>(header), 8) &&
           writeAll(out, reinterpret_cast<const char*>(data), static_cast<qint64>(size)) &&
           writeAll(out, reinterpret_cast<const char*>(trailer), 4);
}

// One band of rows, filtered and compressed as raw deflate data that the next band can
// follow: ended by a flush to a byte boundary, or finished if it is the last band.
struct Band;
void compressRows(const QImage& image, Band& band);

struct Band {
    int first = 0;
    int last = 0; // one past
    bool final = false;
    std::vector<unsigned char> compressed;
    uLong adler = 1;
    std::size_t length = 0; // of the filtered data
    bool ok = false;
};

void compressBand(const QImage& image, Band& band) noexcept {
    try {
        compressRows(image, band);
    } catch (...) {
        band.ok = false; // out of memory: the save reports it
    }
}

void compressRows(const QImage& image, Band& band) {
    z_stream stream{};
    if (deflateInit2(&stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        return;
    }
    // The stream is ended however this returns.
    const std::unique_ptr<z_stream, int (*)(z_stream*)> ending(&stream, deflateEnd);
    const int width = image.width();
    std::vector<unsigned char> row(1 + 3 * static_cast<std::size_t>(width));
    std::vector<unsigned char> output(1 << 16);
    band.adler = adler32(0, nullptr, 0);
    for (int y = band.first; y < band.last; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        const auto* above =
            y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : nullptr;
        row[0] = filterUp;
        unsigned char* out = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            const QRgb p = pixels[x];
            const QRgb a = above ? above[x] : 0;
            *out++ = static_cast<unsigned char>(qRed(p) - qRed(a));
            *out++ = static_cast<unsigned char>(qGreen(p) - qGreen(a));
            *out++ = static_cast<unsigned char>(qBlue(p) - qBlue(a));
        }
        band.adler = adler32_z(band.adler, row.data(), row.size());
        band.length += row.size();
        stream.next_in = row.data();
        stream.avail_in = static_cast<uInt>(row.size());
        const bool lastRow = y + 1 == band.last;
        const int flush = !lastRow ? Z_NO_FLUSH : band.final ? Z_FINISH : Z_SYNC_FLUSH;
        do {
            stream.next_out = output.data();
            stream.avail_out = static_cast<uInt>(output.size());
            if (deflate(&stream, flush) == Z_STREAM_ERROR) {
                return;
            }
            band.compressed.insert(band.compressed.end(), output.data(),
                                   output.data() + (output.size() - stream.avail_out));
        } while (stream.avail_out == 0);
    }
    band.ok = true;
}

} // namespace

bool writePng(const QImage& image, QIODevice& out, QString& error, int bands) {
    if (image.isNull()) {
        error = QCoreApplication::translate("Output", "there is no picture");
        return false;
    }
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
        image.format() != QImage::Format_ARGB32_Premultiplied) {
        return writePng(image.convertToFormat(QImage::Format_RGB32), out, error, bands);
    }
    const int height = image.height();
    if (bands <= 0) {
        // Bands of at least 200 000 pixels each, one per core: a band takes about a
        // millisecond, far more than starting a thread, so a plot of 800 x 600 is already
        // written in two.
        const auto cores = std::max(1u, std::thread::hardware_concurrency());
        bands = static_cast<int>(std::min<qint64>(qint64(image.width()) * height / 200000, cores));
    }
    // Every band holds at least one row, the last one ending the stream.
    bands = std::clamp(bands, 1, height);
    std::vector<Band> parts(static_cast<std::size_t>(bands));
    for (int i = 0; i < bands; ++i) {
        parts[std::size_t(i)].first = height * i / bands;
        parts[std::size_t(i)].last = height * (i + 1) / bands;
        parts[std::size_t(i)].final = i + 1 == bands;
    }
    std::vector<std::thread> workers;
    std::size_t started = 1;
    try {
        workers.reserve(parts.size());
        for (; started < parts.size(); ++started) {
            workers.emplace_back(compressBand, std::cref(image), std::ref(parts[started]));
        }
    } catch (...) {
        // No more threads (or memory for them) to be had: the bands left are done here.
    }
    compressBand(image, parts[0]);
    for (std::size_t i = started; i < parts.size(); ++i) {
        compressBand(image, parts[i]);
    }
    for (auto& worker : workers) {
        worker.join();
    }

    // A zlib stream: header, the bands' deflate data in order, the checksum of it all.
    std::vector<unsigned char> data{0x78, 0x01};
    uLong adler = adler32(0, nullptr, 0);
    for (const Band& band : parts) {
        if (!band.ok) {
            error = QCoreApplication::translate("Output", "the picture could not be compressed");
            return false;
        }
        data.insert(data.end(), band.compressed.begin(), band.compressed.end());
        adler = adler32_combine(adler, band.adler, static_cast<z_off_t>(band.length));
    }
    unsigned char checksum[4];
    qToBigEndian(static_cast<quint32>(adler), checksum);
    data.insert(data.end(), checksum, checksum + 4);

    unsigned char header[13];
    qToBigEndian(static_cast<quint32>(image.width()), header);
    qToBigEndian(static_cast<quint32>(height), header + 4);
    header[8] = 8;  // bits per sample
    header[9] = 2;  // RGB
    header[10] = 0; // deflate
    header[11] = 0; // adaptive filtering, one filter type per row
    header[12] = 0; // not interlaced
    constexpr std::size_t chunkSize = 1 << 20;
    bool ok = writeAll(out, reinterpret_cast<const char*>(signature.data()),
                       static_cast<qint64>(signature.size())) &&
              writeChunk(out, "IHDR", header, sizeof header);
    for (std::size_t at = 0; ok && at < data.size(); at += chunkSize) {
        ok = writeChunk(out, "IDAT", data.data() + at, std::min(chunkSize, data.size() - at));
    }
    ok = ok && writeChunk(out, "IEND", nullptr, 0);
    if (!ok) {
        error = out.errorString();
    }
    return ok;
}

} // namespace nodalux
