#pragma once

#include <cstdint>
#include <vector>

namespace nodalux {

// A picture as plain pixels: width x height, row by row from the top, three bytes (red,
// green, blue) a pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;

    bool valid() const {
        return width > 0 && height > 0 &&
               rgb.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3;
    }
};

} // namespace nodalux
