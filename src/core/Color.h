#pragma once

#include <cstdint>

namespace nodalux {

// An 8-bit RGB colour with transparency; alpha 0 is opaque.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    static constexpr Color RGB(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 0) {
        return Color{r, g, b, a};
    }

    // An opaque colour from its value 0xRRGGBB: 65793 is RGB(1, 1, 1).
    static constexpr Color fromValue(std::uint32_t rgb) {
        return Color{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb), 0};
    }

    constexpr std::uint32_t value() const {
        return (std::uint32_t{red} << 16) | (std::uint32_t{green} << 8) | std::uint32_t{blue};
    }

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

// The near-black of every plot line and plot text.
inline constexpr Color plotInk = Color::fromValue(65793);

} // namespace nodalux
