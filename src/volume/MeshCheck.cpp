/*
 * Checks a triangle mesh in three ways. meshClosure counts edges that do not pair up as one use in
 * each direction. meshComponents groups triangles into vertex-connected pieces by union-find and
 * sums the volume each piece encloses. probabilityInside integrates psi^2 over the enclosed
 * region: crossings first drops a grid of slightly shifted vertical rays through every triangle,
 * then each sorted column is walked upwards, and a sample counts as inside when an odd number of
 * crossings lie below it. None of the three changes the mesh.
 */
#include "volume/MeshCheck.h"

#include "volume/OrbitalSampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace nodalux {
namespace {

// Finds the root of v's set by path halving: each step repoints a node at its grandparent, so the
// trees flatten as lookups go on. v must be below parent.size().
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
    // Each directed edge is one key, with the start vertex in the high 32 bits and the end vertex
    // in the low ones, so sorting groups equal edges and reversing an edge is a swap of halves.
    std::vector<std::uint64_t> directed;
    directed.reserve(mesh.triangles.size() * 3);
    for (const auto& t : mesh.triangles) {
        const bool valid = t[0] < mesh.positions.size() && t[1] < mesh.positions.size() &&
                           t[2] < mesh.positions.size() && t[0] != t[1] && t[1] != t[2] &&
                           t[0] != t[2];
        // Triangles with an index out of range or a repeated vertex add no edges, so they are
        // never also counted among the bad edges.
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
        // A run of one repeated directed edge is handled at its first copy only.
        if (i > 0 && directed[i - 1] == e) {
            continue;
        }
        const std::size_t forward = count(e);
        // Shifting left by 32 drops the start vertex, so this swaps the halves: 3<<32|5 becomes
        // 5<<32|3.
        const std::size_t backward = count(e << 32 | e >> 32);
        // Each undirected edge is looked at once: from its lower vertex, or from the only
        // direction it is used in.
        if ((e >> 32) < (e & 0xffffffffu) || backward == 0) {
            ++result.edges;
            // Example: triangles (0,1,2) and (0,2,1) give three edges, each used once each way,
            // and none bad. The triangle (0,1,2) alone gives three edges, all bad; its edge 2->0
            // is counted through backward == 0.
            result.badEdges += forward == 1 && backward == 1 ? 0 : 1;
        }
    }
    return result;
}

// The indices are used unchecked, so no triangle may have the faults meshClosure counts as
// badTriangles. Vertices that no triangle uses form no component.
std::vector<MeshComponent> meshComponents(const Mesh& mesh) {
    std::vector<std::size_t> parent(mesh.positions.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    for (const auto& t : mesh.triangles) {
        const std::size_t a = findRoot(parent, t[0]);
        // Joins the second and third vertex's sets to the first one's root; once they are joined,
        // findRoot may return a itself, which leaves parent[a] == a.
        parent[findRoot(parent, t[1])] = a;
        parent[findRoot(parent, t[2])] = a;
    }
    // Holds the component number of each root vertex, or SIZE_MAX while the root has none;
    // components are numbered in the order their first triangle appears.
    std::vector<std::size_t> index(mesh.positions.size(), SIZE_MAX);
    std::vector<MeshComponent> components;
    for (const auto& t : mesh.triangles) {
        const std::size_t root = findRoot(parent, t[0]);
        if (index[root] == SIZE_MAX) {
            index[root] = components.size();
            // The sign comes from the first vertex of the piece's first triangle.
            components.push_back({mesh.sign[t[0]], 0, 0.0});
        }
        MeshComponent& c = components[index[root]];
        ++c.triangles;
        // Summed over a closed surface, the signed tetrahedron volumes give the enclosed volume
        // wherever the origin lies, positive for outward-facing triangles.
        c.volume += signedVolume6(mesh, t) / 6;
    }
    // std::sort leaves the order of equal volumes unspecified.
    std::sort(components.begin(), components.end(),
              [](const MeshComponent& a, const MeshComponent& b) { return a.volume > b.volume; });
    return components;
}

namespace {

// Vertical rays through the cube from -extent to +extent: samples x samples of them, moved
// off the grid's symmetry planes (x = y among them), where a ray would run along the mesh's
// edges and meet each twice.
struct Columns {
    double extent;
    int samples;
    // Computed from extent and samples, which Columns{extent, samples} sets first; this relies on
    // those two being declared before h.
    double h = 2 * extent / samples;
    static constexpr double shiftX = 0.1375;
    static constexpr double shiftY = -0.2281;

    double centre(int i) const { return -extent + (i + 0.5) * h; }
    double x(int i) const { return centre(i) + shiftX * h; }
    double y(int j) const { return centre(j) + shiftY * h; }
    // The first and the last column whose coordinate lies from v0 to v1.
    int first(double v0, double shift) const {
        // Solves x(i) >= v0 for i. With extent 1, samples 4 (h 0.5) and v0 0, 1/0.5 - 0.5 - 0.1375
        // = 1.3625 rounds up to column 2 at 0.31875, while column 1 lies at -0.18125. A triangle
        // outside the cube gives first > last and no columns.
        return std::max(0, static_cast<int>(std::ceil((v0 + extent) / h - 0.5 - shift)));
    }
    int last(double v1, double shift) const {
        return std::min(samples - 1, static_cast<int>(std::floor((v1 + extent) / h - 0.5 - shift)));
    }
};

// Where each column's ray meets the mesh, column by column (row j, column i at j * samples + i).
std::vector<std::vector<double>> crossings(const Mesh& mesh, const Columns& columns) {
    const auto s = static_cast<std::size_t>(columns.samples);
    std::vector<std::vector<double>> hits(s * s);
    for (const auto& t : mesh.triangles) {
        std::array<std::array<double, 3>, 3> p{};
        for (std::size_t c = 0; c < 3; ++c) {
            for (std::size_t a = 0; a < 3; ++a) {
                p[c][a] = mesh.positions[t[c]][a];
            }
        }
        const double bx = p[1][0] - p[0][0];
        const double by = p[1][1] - p[0][1];
        const double cx = p[2][0] - p[0][0];
        const double cy = p[2][1] - p[0][1];
        // This is twice the signed area of the triangle's shadow on the xy plane; its sign cancels
        // in u and v.
        const double det = bx * cy - cx * by;
        if (det == 0) {
            continue; // seen edge-on from below: no ray passes through its inside
        }
        const int j0 = columns.first(std::min({p[0][1], p[1][1], p[2][1]}), Columns::shiftY);
        const int j1 = columns.last(std::max({p[0][1], p[1][1], p[2][1]}), Columns::shiftY);
        const int i0 = columns.first(std::min({p[0][0], p[1][0], p[2][0]}), Columns::shiftX);
        const int i1 = columns.last(std::max({p[0][0], p[1][0], p[2][0]}), Columns::shiftX);
        for (int j = j0; j <= j1; ++j) {
            for (int i = i0; i <= i1; ++i) {
                const double px = columns.x(i) - p[0][0];
                const double py = columns.y(j) - p[0][1];
                // Barycentric coordinates of the ray in that shadow, by Cramer's rule on column =
                // p0 + u (p1 - p0) + v (p2 - p0) in x and y. The bounds are inclusive, so a ray
                // exactly on a shared edge would hit both triangles.
                const double u = (px * cy - cx * py) / det;
                const double v = (bx * py - px * by) / det;
                if (u >= 0 && v >= 0 && u + v <= 1) {
                    hits[static_cast<std::size_t>(j) * s + static_cast<std::size_t>(i)].push_back(
                        p[0][2] + u * (p[1][2] - p[0][2]) + v * (p[2][2] - p[0][2]));
                }
            }
        }
    }
    return hits;
}

} // namespace

RegionProbability probabilityInside(const Mesh& mesh, const Orbital3D& o, double extent,
                                    int samples) {
    RegionProbability result;
    // !(extent > 0) also rejects a NaN extent; both cases return zeros.
    if (samples < 1 || !(extent > 0)) {
        return result;
    }
    const Columns columns{extent, samples};
    std::vector<std::vector<double>> hits = crossings(mesh, columns);
    const OrbitalSampler sampler(o);
    const double cell = columns.h * columns.h * columns.h;
    for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
            auto& column = hits[static_cast<std::size_t>(j) * static_cast<std::size_t>(samples) +
                                static_cast<std::size_t>(i)];
            // Sorted so that below only grows as z rises through the column's cell centres.
            std::sort(column.begin(), column.end());
            std::size_t below = 0;
            for (int k = 0; k < samples; ++k) {
                const double z = columns.centre(k);
                // Counts the crossings under z. With crossings at -0.5 and 0.5, z = -0.75 has 0
                // (outside), z = 0 has 1 (inside) and z = 0.75 has 2 (outside).
                while (below < column.size() && column[below] < z) {
                    ++below;
                }
                // The sample lies at the ray's shifted x and y, not at the cell centre, while z is
                // the unshifted centre.
                const double p = sampler(static_cast<float>(columns.x(i)),
                                         static_cast<float>(columns.y(j)), static_cast<float>(z));
                // psi^2 times the cell volume h^3 is this point's midpoint-rule share.
                result.total += p * p * cell;
                result.inside += below % 2 == 1 ? p * p * cell : 0.0;
            }
        }
    }
    return result;
}

} // namespace nodalux
