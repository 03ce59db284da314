#include "volume/MeshCheck.h"

#include "volume/OrbitalSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace nodalux {
namespace {

std::size_t findRoot(std::vector<std::size_t>& parent, std::size_t v) {
    while (parent[v] != v) {
        parent[v] = parent[parent[v]];
        v = parent[v];
    }
    return v;
}

// Six times the signed volume of the tetrahedron from the origin to the triangle.
double signedVolume6(const Mesh& mesh, const std::array<std::uint32_t, 3>& t) {
    const auto& a = mesh.positions[t[0]];
    const auto& b = mesh.positions[t[1]];
    const auto& c = mesh.positions[t[2]];
    return static_cast<double>(a[0]) *
               (static_cast<double>(b[1]) * c[2] - static_cast<double>(b[2]) * c[1]) +
           static_cast<double>(a[1]) *
               (static_cast<double>(b[2]) * c[0] - static_cast<double>(b[0]) * c[2]) +
           static_cast<double>(a[2]) *
               (static_cast<double>(b[0]) * c[1] - static_cast<double>(b[1]) * c[0]);
}

} // namespace

MeshClosure meshClosure(const Mesh& mesh) {
    MeshClosure result;
    std::vector<std::uint64_t> directed;
    directed.reserve(mesh.triangles.size() * 3);
    for (const auto& t : mesh.triangles) {
        const bool valid = t[0] < mesh.positions.size() && t[1] < mesh.positions.size() &&
                           t[2] < mesh.positions.size() && t[0] != t[1] && t[1] != t[2] &&
                           t[0] != t[2];
        if (!valid) {
            ++result.badTriangles;
            continue;
        }
        for (std::size_t e = 0; e < 3; ++e) {
            directed.push_back(static_cast<std::uint64_t>(t[e]) << 32 | t[(e + 1) % 3]);
        }
    }
    std::sort(directed.begin(), directed.end());
    const auto count = [&](std::uint64_t e) {
        const auto range = std::equal_range(directed.begin(), directed.end(), e);
        return static_cast<std::size_t>(range.second - range.first);
    };
    for (std::size_t i = 0; i < directed.size(); ++i) {
        const std::uint64_t e = directed[i];
        if (i > 0 && directed[i - 1] == e) {
            continue;
        }
        const std::size_t forward = count(e);
        const std::size_t backward = count(e << 32 | e >> 32);
        // Each undirected edge is looked at once: from its lower vertex, or from the only
        // direction it is used in.
        if ((e >> 32) < (e & 0xffffffffu) || backward == 0) {
            ++result.edges;
            result.badEdges += forward == 1 && backward == 1 ? 0 : 1;
        }
    }
    return result;
}

std::vector<MeshComponent> meshComponents(const Mesh& mesh) {
    std::vector<std::size_t> parent(mesh.positions.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    for (const auto& t : mesh.triangles) {
        const std::size_t a = findRoot(parent, t[0]);
        parent[findRoot(parent, t[1])] = a;
        parent[findRoot(parent, t[2])] = a;
    }
    std::vector<std::size_t> index(mesh.positions.size(), SIZE_MAX);
    std::vector<MeshComponent> components;
    for (const auto& t : mesh.triangles) {
        const std::size_t root = findRoot(parent, t[0]);
        if (index[root] == SIZE_MAX) {
            index[root] = components.size();
            components.push_back({mesh.sign[t[0]], 0, 0.0});
        }
        MeshComponent& c = components[index[root]];
        ++c.triangles;
        c.volume += signedVolume6(mesh, t) / 6;
    }
    std::sort(components.begin(), components.end(),
              [](const MeshComponent& a, const MeshComponent& b) { return a.volume > b.volume; });
    return components;
}

RegionProbability probabilityInside(const Mesh& mesh, const Orbital3D& o, double extent,
                                    int samples) {
    RegionProbability result;
    if (samples < 1 || !(extent > 0)) {
        return result;
    }
    const double h = 2 * extent / samples;
    const auto centre = [&](int i) { return -extent + (i + 0.5) * h; };
    // The columns are moved off the grid's symmetry planes (x = y among them), where a ray
    // would run along the mesh's edges and meet each twice.
    const auto columnX = [&](int i) { return centre(i) + 0.1375 * h; };
    const auto columnY = [&](int j) { return centre(j) - 0.2281 * h; };
    const auto s = static_cast<std::size_t>(samples);
    // Where each column's ray meets the mesh.
    std::vector<std::vector<double>> crossings(s * s);
    for (const auto& t : mesh.triangles) {
        const auto& a = mesh.positions[t[0]];
        const auto& b = mesh.positions[t[1]];
        const auto& c = mesh.positions[t[2]];
        const double det = (static_cast<double>(b[0]) - a[0]) * (static_cast<double>(c[1]) - a[1]) -
                           (static_cast<double>(c[0]) - a[0]) * (static_cast<double>(b[1]) - a[1]);
        if (det == 0) {
            continue; // seen edge-on from below: no column passes through its inside
        }
        // The columns whose coordinate -extent + (i + 0.5 + shift) h lies from v0 to v1.
        const auto lowIndex = [&](double v, double shift) {
            return std::max(0, static_cast<int>(std::ceil((v + extent) / h - 0.5 - shift)));
        };
        const auto highIndex = [&](double v, double shift) {
            return std::min(samples - 1,
                            static_cast<int>(std::floor((v + extent) / h - 0.5 - shift)));
        };
        const double x0 = std::min({a[0], b[0], c[0]});
        const double x1 = std::max({a[0], b[0], c[0]});
        const double y0 = std::min({a[1], b[1], c[1]});
        const double y1 = std::max({a[1], b[1], c[1]});
        for (int j = lowIndex(y0, -0.2281); j <= highIndex(y1, -0.2281); ++j) {
            for (int i = lowIndex(x0, 0.1375); i <= highIndex(x1, 0.1375); ++i) {
                const double px = columnX(i) - a[0];
                const double py = columnY(j) - a[1];
                const double u = (px * (static_cast<double>(c[1]) - a[1]) -
                                  (static_cast<double>(c[0]) - a[0]) * py) /
                                 det;
                const double v = ((static_cast<double>(b[0]) - a[0]) * py -
                                  px * (static_cast<double>(b[1]) - a[1])) /
                                 det;
                if (u >= 0 && v >= 0 && u + v <= 1) {
                    crossings[static_cast<std::size_t>(j) * s + static_cast<std::size_t>(i)]
                        .push_back(a[2] + u * (static_cast<double>(b[2]) - a[2]) +
                                   v * (static_cast<double>(c[2]) - a[2]));
                }
            }
        }
    }
    const OrbitalSampler sampler(o);
    const double cell = h * h * h;
    for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
            auto& hits = crossings[static_cast<std::size_t>(j) * s + static_cast<std::size_t>(i)];
            std::sort(hits.begin(), hits.end());
            std::size_t below = 0;
            for (int k = 0; k < samples; ++k) {
                const double z = centre(k);
                while (below < hits.size() && hits[below] < z) {
                    ++below;
                }
                const double p = sampler(static_cast<float>(columnX(i)),
                                         static_cast<float>(columnY(j)), static_cast<float>(z));
                result.total += p * p * cell;
                result.inside += below % 2 == 1 ? p * p * cell : 0.0;
            }
        }
    }
    return result;
}

} // namespace nodalux
