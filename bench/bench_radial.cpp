// Time of one evaluation of radial(), over all 21 orbitals and 1001 radii from 0 to 50.
#include "orbitals/RadialOrbitals.h"
#include "orbitals/radial.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void radialAllOrbitals(benchmark::State& state) {
    const auto Z = static_cast<float>(state.range(0));
    std::array<float, 1001> radii{};
    for (std::size_t i = 0; i < radii.size(); ++i) {
        radii[i] = static_cast<float>(i) * 0.05f;
    }
    for (auto _ : state) {
        for (const auto& orbital : nodalux::radialOrbitals) {
            for (const float r : radii) {
                benchmark::DoNotOptimize(nodalux::radial(orbital.n, orbital.l, Z, r));
            }
        }
    }
    // Counted in billions, so that the inverted rate reads in nanoseconds.
    const auto evaluations = static_cast<double>(nodalux::radialOrbitals.size() * radii.size());
    state.counters["ns_per_evaluation"] =
        benchmark::Counter(evaluations * 1e-9, benchmark::Counter::kIsIterationInvariantRate |
                                                   benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK(radialAllOrbitals)->Arg(1)->Arg(3)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
