// Writes the samples of the plot bench/render draws, 1s, 2s and 3s at Z* = 1 as R^2 r^2 up
// to r = 25, as the plot samples them (500 / maxx per Bohr radius), one row per r: the data
// the comparison draws with gnuplot.
#include "orbitals/radial.h"

#include <cstdio>

int main() {
    constexpr int res = 20; // 500 / 25
    constexpr int last = 25 * res;
    const nodalux::RadialFunction curves[] = {{1, 0, 1.0f}, {2, 0, 1.0f}, {3, 0, 1.0f}};
    for (int m = 0; m <= last; ++m) {
        const double r = static_cast<double>(m) / res;
        std::printf("%.6g", r);
        for (const auto& R : curves) {
            const double v = R(static_cast<float>(r));
            std::printf(" %.8g", v * v * r * r);
        }
        std::printf("\n");
    }
    return 0;
}
