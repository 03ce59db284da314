// Times psi on a 128^3 grid, the level for 90 % and both surfaces, on all cores, as the 3-D
// view does on every change; prints the median of repeated runs for each orbital (or the one
// named) and the cube it used, for bench/skimage_surface.py to do the same.
//   bench_volume [RUNS] [ORBITAL]        (default 15 runs of "3d z2" and "6f xyz")
#include "volume/MeshCheck.h"
#include "volume/Orbital3D.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* name;
    nodalux::Orbital3D orbital;
};

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string only = argc > 2 ? argv[2] : "";
    constexpr int size = 128;
    constexpr double probability = 0.9;
    // 6f xyz stands for the largest orbitals: n = 6 with the highest angular function there is.
    const Case cases[] = {{"3d z2", {3, 4, 1.0}}, {"6f xyz", {6, 12, 1.0}}};
    for (const Case& c : cases) {
        if (!only.empty() && only != c.name) {
            continue;
        }
        std::vector<double> ms;
        std::vector<double> processor; // of all threads: what the work costs when others wait
        std::size_t triangles = 0;
        bool closed = false;
        for (int r = 0; r < runs; ++r) {
            const auto start = std::chrono::steady_clock::now();
            const std::clock_t startProcessor = std::clock();
            const nodalux::VolumeGrid g = nodalux::sampleOrbital(c.orbital, size);
            const nodalux::Mesh mesh =
                nodalux::extractSurface(g, nodalux::isoLevelFor(g, probability));
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            processor.push_back(1000.0 * static_cast<double>(std::clock() - startProcessor) /
                                CLOCKS_PER_SEC);
            triangles = mesh.triangles.size();
            closed = r == 0 ? nodalux::meshClosure(mesh).closed() : closed;
        }
        std::nth_element(ms.begin(), ms.begin() + runs / 2, ms.end());
        std::nth_element(processor.begin(), processor.begin() + runs / 2, processor.end());
        std::printf("%s n %lld angorbital %lld extent %.17g median %.2f ms processor %.2f ms "
                    "triangles %zu %s\n",
                    c.name, static_cast<long long>(c.orbital.n),
                    static_cast<long long>(c.orbital.angorbital), nodalux::orbitalExtent(c.orbital),
                    ms[static_cast<std::size_t>(runs / 2)],
                    processor[static_cast<std::size_t>(runs / 2)], triangles,
                    closed ? "closed" : "OPEN");
    }
}
