#include "volume/Orbital3D.h"
#include "volume/OrbitalSampler.h"
#include "volume/Parallel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>

namespace nodalux {

double VolumeGrid::step() const {
    return size >= 2 ? 2 * extent / (size - 1) : 0.0;
}

float VolumeGrid::at(int i, int j, int k) const {
    return values[(static_cast<std::size_t>(k) * static_cast<std::size_t>(size) +
                   static_cast<std::size_t>(j)) *
                      static_cast<std::size_t>(size) +
                  static_cast<std::size_t>(i)];
}

VolumeGrid sampleOrbital(const Orbital3D& o, int size, unsigned threads) {
    VolumeGrid g;
    if (size < 2) {
        return g;
    }
    g.size = size;
    g.extent = orbitalExtent(o);
    const auto s = static_cast<std::size_t>(size);
    g.values.assign(s * s * s, 0.0f);
    const OrbitalSampler sampler(o);
    const double step = g.step();
    const auto coordinate = [&](int i) { return static_cast<float>(-g.extent + i * step); };
    // One task per plane of constant z.
    parallelFor(size, threads, [&](int k) {
        for (int j = 0; j < size; ++j) {
            float* out =
                &g.values[(static_cast<std::size_t>(k) * s + static_cast<std::size_t>(j)) * s];
            sampler.row(coordinate(0), static_cast<float>(step), coordinate(j), coordinate(k), out,
                        size);
        }
    });
    return g;
}

double isoLevelFor(const VolumeGrid& g, double probability) {
    double total = 0;
    float largest = 0;
    for (const float v : g.values) {
        total += static_cast<double>(v) * v;
        largest = std::max(largest, std::abs(v));
    }
    // No point is above the largest value, and every point but the zeros is above 0.
    if (!(probability > 0) || total == 0) {
        return largest;
    }
    if (!(probability < 1)) {
        return 0.0;
    }
    // A histogram of |psi| finds the bin where the sum reaches the target; only the values in
    // that bin are then sorted.
    constexpr std::size_t bins = 4096;
    std::vector<double> binSum(bins, 0.0);
    const double scale = (bins - 1) / static_cast<double>(largest);
    const auto binOf = [&](float v) {
        return static_cast<std::size_t>(std::abs(static_cast<double>(v)) * scale);
    };
    for (const float v : g.values) {
        binSum[binOf(v)] += static_cast<double>(v) * v;
    }
    const double target = probability * total;
    double above = 0; // the sum over all bins above the current one
    std::size_t bin = bins;
    while (bin-- > 0) {
        if (above + binSum[bin] >= target) {
            break;
        }
        above += binSum[bin];
    }
    if (bin >= bins) {
        return 0.0; // rounding kept the whole sum just short of the target
    }
    std::vector<float> inBin;
    for (const float v : g.values) {
        if (binOf(v) == bin) {
            inBin.push_back(std::abs(v));
        }
    }
    std::sort(inBin.begin(), inBin.end(), std::greater<>());
    // Equal values (a symmetric orbital has many) are taken or left together: the group
    // where the sum reaches the target goes to whichever side leaves it closer.
    for (std::size_t i = 0; i < inBin.size();) {
        std::size_t end = i;
        double group = 0;
        while (end < inBin.size() && inBin[end] == inBin[i]) {
            group += static_cast<double>(inBin[end]) * inBin[end];
            ++end;
        }
        if (above + group >= target) {
            if (target - above < above + group - target) {
                return inBin[i]; // leave the group out: only larger values count
            }
            const float next = end < inBin.size() ? inBin[end] : static_cast<float>(bin / scale);
            return (static_cast<double>(inBin[i]) + next) / 2;
        }
        above += group;
        i = end;
    }
    return bin / scale;
}

} // namespace nodalux
