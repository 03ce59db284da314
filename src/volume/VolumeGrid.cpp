#include "volume/Orbital3D.h"
#include "volume/OrbitalSampler.h"
#include "volume/Parallel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>

namespace nodalux {

VolumeGrid sampleOrbital(const Orbital3D& o, int size, unsigned threads) {
    VolumeGrid g;
    if (size < 2 || size > maxGridSize) {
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

namespace {

// |v| by its bits: the exponent and the first 7 bits of the mantissa, so that the bins grow in
// the order of |v| and each spans under 1 % of its values.
constexpr int binShift = 16;
constexpr std::size_t bins = std::size_t{1} << (31 - binShift);

std::size_t binOf(float v) {
    return (std::bit_cast<std::uint32_t>(v) & 0x7fffffffu) >> binShift;
}

struct Histogram {
    std::vector<double> sum = std::vector<double>(bins, 0.0); // of psi^2 per bin
    float largest = 0;
};

// The histograms of a few ranges of planes, on all cores, added together.
Histogram histogram(const VolumeGrid& g) {
    const auto plane = static_cast<std::size_t>(g.size) * static_cast<std::size_t>(g.size);
    const unsigned threads = threadCount(0, g.size);
    std::vector<Histogram> parts(threads);
    parallelFor(static_cast<int>(threads), threads, [&](int t) {
        Histogram& h = parts[static_cast<std::size_t>(t)];
        const std::size_t begin =
            plane * (static_cast<std::size_t>(g.size) * static_cast<std::size_t>(t) / threads);
        const std::size_t end =
            plane * (static_cast<std::size_t>(g.size) * static_cast<std::size_t>(t + 1) / threads);
        for (std::size_t i = begin; i < end; ++i) {
            const float v = g.values[i];
            h.sum[binOf(v)] += static_cast<double>(v) * v;
            h.largest = std::max(h.largest, std::abs(v));
        }
    });
    for (std::size_t t = 1; t < parts.size(); ++t) {
        for (std::size_t b = 0; b < bins; ++b) {
            parts[0].sum[b] += parts[t].sum[b];
        }
        parts[0].largest = std::max(parts[0].largest, parts[t].largest);
    }
    return std::move(parts[0]);
}

} // namespace

double isoLevelFor(const VolumeGrid& g, double probability) {
    if (g.size < 2 || g.values.size() != static_cast<std::size_t>(g.size) * g.size * g.size) {
        return 0.0;
    }
    const Histogram h = histogram(g);
    double total = 0;
    for (const double sum : h.sum) {
        total += sum;
    }
    // No point is above the largest value, and every point but the zeros is above 0.
    if (!(probability > 0) || total == 0) {
        return h.largest;
    }
    if (!(probability < 1)) {
        return 0.0;
    }
    // The bin where the sum from the top reaches the target; only its values are sorted.
    const double target = probability * total;
    double above = 0; // the sum over all bins above the current one
    std::size_t bin = bins;
    while (bin-- > 0) {
        if (above + h.sum[bin] >= target) {
            break;
        }
        above += h.sum[bin];
    }
    if (bin >= bins) {
        return 0.0; // rounding kept the whole sum just short of the target
    }
    const float binFloor = std::bit_cast<float>(static_cast<std::uint32_t>(bin << binShift));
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
            const float next = end < inBin.size() ? inBin[end] : binFloor;
            return (static_cast<double>(inBin[i]) + next) / 2;
        }
        above += group;
        i = end;
    }
    return binFloor;
}

} // namespace nodalux
