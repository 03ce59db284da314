// The text and number conversions: any text reads as a finite number, and every number the
// program writes reads back as the same number, in its own precision.
#include "FuzzSupport.h"
#include "core/Conversions.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

using nodalux::fuzz::check;

namespace {

template <typename Real> Real bitsAs(const std::uint8_t* data) {
    Real value;
    std::memcpy(&value, data, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const double read = nodalux::textToNumber(text);
    check(std::isfinite(read), "textToNumber gave infinity or not-a-number");
    const double again = nodalux::textToNumber(nodalux::doubleToText(read));
    check(again == read || (std::fpclassify(read) == FP_SUBNORMAL && again == 0),
          "a number read from text does not read back from its own text");
    (void)nodalux::toInteger(read);
    (void)nodalux::roundToNearest(read);

    if (size >= sizeof(double)) {
        const double value = bitsAs<double>(data);
        const std::string written = nodalux::doubleToText(value);
        if (std::isfinite(value)) {
            // A denormal may read as 0: the conversion promises only the nearest denormal or 0.
            const double back = nodalux::textToNumber(written);
            check(back == value || (std::fpclassify(value) == FP_SUBNORMAL && back == 0),
                  "doubleToText does not read back");
        }
        (void)nodalux::toInteger(value);
        (void)nodalux::integerToText(nodalux::toInteger(value));
    }
    if (size >= sizeof(float)) {
        const float value = bitsAs<float>(data);
        if (std::isfinite(value)) {
            // The way the program reads a radius back: as a double, then stored as a single.
            const auto back =
                static_cast<float>(nodalux::textToNumber(nodalux::singleToText(value)));
            check(back == value, "singleToText does not read back as the same single");
        }
    }
    return 0;
}
