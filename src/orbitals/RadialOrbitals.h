#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace nodalux {

// One of the 21 radial orbitals 1s to 6h, in the order the radial chooser lists them.
struct RadialOrbital {
    std::int64_t index;
    std::int64_t n;
    std::int64_t l;
    std::string_view name;
};

inline constexpr std::array<RadialOrbital, 21> radialOrbitals{{
    {0, 1, 0, "1s"},  {1, 2, 0, "2s"},  {2, 3, 0, "3s"},  {3, 4, 0, "4s"},  {4, 5, 0, "5s"},
    {5, 6, 0, "6s"},  {6, 2, 1, "2p"},  {7, 3, 1, "3p"},  {8, 4, 1, "4p"},  {9, 5, 1, "5p"},
    {10, 6, 1, "6p"}, {11, 3, 2, "3d"}, {12, 4, 2, "4d"}, {13, 5, 2, "5d"}, {14, 6, 2, "6d"},
    {15, 4, 3, "4f"}, {16, 5, 3, "5f"}, {17, 6, 3, "6f"}, {18, 5, 4, "5g"}, {19, 6, 4, "6g"},
    {20, 6, 5, "6h"},
}};

// The radial orbital index of (n, l), or nothing when no such orbital is plotted
// (n outside 1 to 6, or l outside 0 to n - 1).
constexpr std::optional<std::int64_t> radialOrbitalIndex(std::int64_t n, std::int64_t l) {
    // Orbitals are grouped by l; each group starts at n = l + 1.
    constexpr std::array<std::int64_t, 6> groupStart{0, 6, 11, 15, 18, 20};
    if (n < 1 || n > 6 || l < 0 || l >= n) {
        return std::nullopt;
    }
    return groupStart[static_cast<std::size_t>(l)] + (n - l - 1);
}

static_assert([] {
    for (const auto& orbital : radialOrbitals) {
        if (radialOrbitalIndex(orbital.n, orbital.l) != orbital.index) {
            return false;
        }
    }
    return true;
}());

} // namespace nodalux
