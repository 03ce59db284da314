#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace nodalux {

// Numbers as the readout and the table show them: a point as the decimal sign whatever the
// locale, "–" where there is no value.
inline std::string fixedText(double value, int decimals) {
    if (!std::isfinite(value)) {
        return "–";
    }
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, end.ptr);
    // A value that rounds to zero is not negative.
    if (text.find_first_not_of("-0.") == std::string::npos && text[0] == '-') {
        text.erase(0, 1);
    }
    return text;
}

inline std::string significantText(double value, int digits) {
    if (!std::isfinite(value)) {
        return "–";
    }
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    return {buffer, end.ptr};
}

} // namespace nodalux
