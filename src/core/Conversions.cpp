#include "core/Conversions.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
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

// The number at the start of a text, found but not yet converted.
struct LeadingNumber {
    bool negative = false;
    bool significant = false; // a digit other than 0
    std::string_view digits;  // mantissa and exponent, without the sign
    // The decimal exponent of the leading significant digit, plus 1: positive for an
    // overflow, negative or zero for an underflow, when the value is out of range.
    std::int64_t order = 0;
};

// Digits before and after the point, from text[i] on. Returns how many there are and
// advances i past them; the position of the first significant digit goes into number.
std::size_t scanMantissa(std::string_view text, std::size_t& i, LeadingNumber& number) {
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        number.significant = number.significant || text[i] != '0';
        if (number.significant) {
            ++number.order;
        }
        ++digits;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            if (!number.significant) {
                if (text[i] != '0') {
                    number.significant = true;
                } else {
                    --number.order;
                }
            }
            ++digits;
            ++i;
        }
    }
    return digits;
}

// An exponent ("e-3") at text[i], taken only when digits follow: advances i past it and
// returns its value, else leaves i and returns 0.
std::int64_t scanExponent(std::string_view text, std::size_t& i) {
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E')) {
        return 0;
    }
    std::size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        negative = text[j] == '-';
        ++j;
    }
    if (j >= text.size() || !isDigit(text[j])) {
        return 0;
    }
    std::int64_t exponent = 0;
    while (j < text.size() && isDigit(text[j])) {
        // Saturate: beyond a few thousand the answer is overflow or underflow anyway.
        if (exponent < 100000) {
            exponent = exponent * 10 + (text[j] - '0');
        }
        ++j;
    }
    i = j;
    return negative ? -exponent : exponent;
}

std::optional<LeadingNumber> leadingNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    LeadingNumber number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number.negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    if (scanMantissa(text, i, number) == 0) {
        return std::nullopt;
    }
    number.order += scanExponent(text, i);
    number.digits = text.substr(start, i - start);
    return number;
}

// The leading number converted straight to Real, rounded once.
template <typename Real> Real readNumber(std::string_view text) {
    const std::optional<LeadingNumber> number = leadingNumber(text);
    if (!number || !number->significant) {
        return 0;
    }
    Real value = 0;
    const char* first = number->digits.data();
    const char* last = first + number->digits.size();
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        value = number->order > 0 ? std::numeric_limits<Real>::max() : Real{0};
    } else if (ec != std::errc{} || ptr != last) {
        value = 0;
    }
    return number->negative ? -value : value;
}

} // namespace

double textToNumber(std::string_view text) {
    return readNumber<double>(text);
}

float textToSingle(std::string_view text) {
    return readNumber<float>(text);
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
