#include "windows/RadialSelection.h"

#include "orbitals/RadialOrbitals.h"
#include "core/Conversions.h"

#include <algorithm>
#include <limits>

namespace nodalux {
namespace {

std::size_t characters(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

bool takeCharges(PlotState& s, const std::string& text) {
    std::fill(s.z.begin(), s.z.end(), std::string("0"));
    if (characters(text) > 1) {
        s.z.clear();
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = text.find(',', start);
            s.z.push_back(text.substr(start, comma == std::string::npos ? comma : comma - start));
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
    } else {
        if (s.z.empty()) {
            s.z.resize(1);
        }
        s.z[0] = text;
    }
    return firstChargePositive(s);
}

bool firstChargePositive(const PlotState& s) {
    return !s.z.empty() && textToNumber(s.z[0]) > 0;
}

bool processRadial(PlotState& s, const std::string& chargesText, const std::string& radiusText) {
    s.norbit = 0;
    for (const auto& orbital : radialOrbitals) {
        if (s.radchoice[static_cast<std::size_t>(orbital.index)] == 1) {
            ++s.norbit;
            const auto k = static_cast<std::size_t>(s.norbit);
            s.n[k] = orbital.n;
            s.L[k] = orbital.l;
            s.name[k] = integerToText(orbital.n) + std::string(orbital.name.substr(1));
        }
    }
    s.zstore = chargesText;
    if (!radiusText.empty()) {
        // Beyond the range of a single it is the largest single, not infinity.
        constexpr double largest = std::numeric_limits<Single>::max();
        s.maxx = static_cast<Single>(std::clamp(textToNumber(radiusText), -largest, largest));
    }
    return firstChargePositive(s);
}

} // namespace nodalux
