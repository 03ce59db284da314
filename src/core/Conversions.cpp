#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace nodalux {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The shortest text that reads back as value, in its own precision.
template <typename Real> std::string shortestText(Real value) {
    if (value == 0) {
        return "0";
    }
    if (std::isnan(value)) {
        return "nan";
    }
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc{} ? std::string(buffer, ptr) : std::string();
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

double textToNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t mantissaStart = i;

    // Digits before and after the point; the position of the first significant digit
    // tells an overflow from an underflow when the value is out of range.
    std::size_t digits = 0;
    std::int64_t magnitude = 0; // decimal exponent of the leading significant digit, + 1
    bool significant = false;
    while (i < text.size() && isDigit(text[i])) {
        significant = significant || text[i] != '0';
        if (significant) {
            ++magnitude;
        }
        ++digits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            if (!significant) {
                if (text[i] != '0') {
                    significant = true;
                } else {
                    --magnitude;
                }
            }
            ++digits;
            ++i;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    std::size_t end = i;
    std::int64_t exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) {
                // Saturate: beyond a few thousand the answer is overflow or underflow anyway.
                if (exponent < 100000) {
                    exponent = exponent * 10 + (text[j] - '0');
                }
                ++j;
            }
            exponent = negativeExponent ? -exponent : exponent;
            end = j;
        }
    }
    if (!significant) {
        return 0.0;
    }

    double value = 0.0;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = magnitude + exponent > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (ec != std::errc{} || ptr != last) {
        value = 0.0;
    }
    return negative ? -value : value;
}

std::string integerToText(std::int64_t value) {
    return std::to_string(value);
}

std::string doubleToText(double value) {
    return shortestText(value);
}

std::string singleToText(float value) {
    return shortestText(value);
}

double roundToNearest(double value) {
    return std::round(value);
}

std::int64_t toInteger(double value) {
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= limit) {
        return std::numeric_limits<std::int64_t>::max();
    }
    if (value < -limit) {
        return std::numeric_limits<std::int64_t>::min();
    }
    return static_cast<std::int64_t>(value);
}

} // namespace nodalux
