/*
 * Finds the surfaces where psi and where -psi exceed the level, on the grid padded with zeros.
 * classify marks each point +1, -1 or 0 and records the span of marked points in each row; it must
 * finish before any run. run walks its chunk slab by slab and takes each cube's triangles from
 * cubeCase. It places one vertex per crossed edge and sign, shared between cubes through three
 * edge maps: the slab's lower plane, its upper plane and the edges between them.
 */
#include "volume/SurfaceExtractor.h"

#include "volume/Parallel.h"
#include "volume/TetraCases.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

namespace nodalux::surface {
namespace {

// The nearest float, stepped one float down when it rounded above level, is the largest float not
// above level.
float floatBelow(double level) {
    const auto f = static_cast<float>(level);
    return static_cast<double>(f) > level ? std::nextafter(f, -HUGE_VALF) : f;
}

} // namespace

void FreeMemory::operator()(std::int32_t* p) const {
    std::free(p);
}

ZeroedArray zeroedArray(std::size_t size) {
    auto* p = static_cast<std::int32_t*>(std::calloc(size, sizeof(std::int32_t)));
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return ZeroedArray(p);
}

Extractor::Extractor(const VolumeGrid& g, double level)
    : m_g(g), m_level(level), m_below(floatBelow(level)), m_w(g.size + 2) {}

void Extractor::classify(unsigned threads) {
    const auto w = static_cast<std::size_t>(m_w);
    m_class.assign(w * w * w, 0);
    // Spans start empty (first m_w above last -1) and stay so for rows with no marked point, which
    // run then skips.
    m_rowFirst.assign(w * w, m_w);
    m_rowLast.assign(w * w, -1);
    // The padding stays 0; only the grid's own points are classified.
    parallelFor(m_g.size, threads, [&](int k) {
        for (int j = 0; j < m_g.size; ++j) {
            const float* v =
                &m_g.values[(static_cast<std::size_t>(k) * static_cast<std::size_t>(m_g.size) +
                             static_cast<std::size_t>(j)) *
                            static_cast<std::size_t>(m_g.size)];
            std::int8_t* c = &m_class[point(1, j + 1, k + 1)];
            // For a float v, v > level exactly when v > m_below: single precision throughout.
            // Copied, as the bytes written could otherwise be these members.
            const float below = m_below;
            const int size = m_g.size;
            unsigned any = 0;
#pragma omp simd reduction(| : any)
            for (int i = 0; i < size; ++i) {
                // A NaN fails both comparisons and is classed 0; with level 0.1, v = 0.3 gives +1,
                // v = -0.3 gives -1 and v = 0.05 gives 0.
                const int cls = static_cast<int>(v[i] > below) - static_cast<int>(-v[i] > below);
                c[i] = static_cast<std::int8_t>(cls);
                any |= static_cast<unsigned>(cls != 0);
            }
            if (any == 0) {
                continue;
            }
            // any != 0 ensures both scans stop inside the row; the spans are stored as padded
            // indices.
            int first = 0;
            while (c[first] == 0) {
                ++first;
            }
            int last = m_g.size - 1;
            while (c[last] == 0) {
                --last;
            }
            m_rowFirst[column(j + 1, k + 1)] = first + 1;
            m_rowLast[column(j + 1, k + 1)] = last + 1;
        }
    });
}

std::array<double, 3> Extractor::gradient(int p, int q, int r) const {
    const int n = m_g.size;
    // For padded indices 2 to size - 1, a point and both its neighbours on each axis are grid
    // points, read with fixed strides.
    if (p >= 2 && q >= 2 && r >= 2 && p < n && q < n && r < n) {
        // All six neighbours are grid points: read them without the padding's tests.
        const auto stride = static_cast<std::size_t>(n);
        const float* v = &m_g.values[(static_cast<std::size_t>(r - 1) * stride +
                                      static_cast<std::size_t>(q - 1)) *
                                         stride +
                                     static_cast<std::size_t>(p - 1)];
        // Not divided by twice the step: addVertex normalises the result, so the scale drops out.
        return {static_cast<double>(v[1]) - v[-1],
                static_cast<double>(v[stride]) - v[-static_cast<std::ptrdiff_t>(stride)],
                static_cast<double>(v[stride * stride]) -
                    v[-static_cast<std::ptrdiff_t>(stride * stride)]};
    }
    return {static_cast<double>(value(p + 1, q, r)) - value(p - 1, q, r),
            static_cast<double>(value(p, q + 1, r)) - value(p, q - 1, r),
            static_cast<double>(value(p, q, r + 1)) - value(p, q, r - 1)};
}

std::uint32_t Extractor::addVertex(Chunk& chunk, int p, int q, int r, int axes, int field) const {
    const int p2 = p + (axes & 1);
    const int q2 = q + ((axes >> 1) & 1);
    const int r2 = r + ((axes >> 2) & 1);
    // With field -1 these measure -psi - level, so a positive value means inside the surface being
    // built.
    const double fa = field * static_cast<double>(value(p, q, r)) - m_level;
    const double fb = field * static_cast<double>(value(p2, q2, r2)) - m_level;
    // One end is inside (f > 0) and the other not, so fa - fb is never 0. An outside end may
    // lie exactly on the level: kept a little off the grid point, the corners that edges
    // meeting there give stay apart, and no triangle shrinks to a line when a slicer welds
    // the corners by position.
    constexpr double offPoint = 1.0 / 256;
    // This is where f, taken as linear along the edge, is 0: fa = 0.3 and fb = -0.1 give t = 0.3 /
    // 0.4 = 0.75 of the way from a to b.
    const double t = std::clamp(fa / (fa - fb), offPoint, 1 - offPoint);
    const std::array<int, 3> a{p, q, r};
    const std::array<int, 3> b{p2, q2, r2};
    const std::array<double, 3> ga = gradient(p, q, r);
    const std::array<double, 3> gb = gradient(p2, q2, r2);
    std::array<float, 3> position{};
    std::array<double, 3> normal{};
    double length = 0;
    for (std::size_t axis = 0; axis < 3; ++axis) {
        const double ca = coordinate(a[axis]);
        position[axis] = static_cast<float>(ca + t * (coordinate(b[axis]) - ca));
        // The gradient of field * psi points inward, where it grows, so it is negated to point
        // outward.
        normal[axis] = -field * (ga[axis] + t * (gb[axis] - ga[axis]));
        length += normal[axis] * normal[axis];
    }
    if (!(length > 1e-30)) {
        // A flat spot: the edge itself, from its inside end to its outside end.
        length = 0;
        for (std::size_t axis = 0; axis < 3; ++axis) {
            normal[axis] = (fa > 0 ? 1 : -1) * (b[axis] - a[axis]);
            length += normal[axis] * normal[axis];
        }
    }
    length = std::sqrt(length);
    chunk.positions.push_back(position);
    chunk.normals.push_back({static_cast<float>(normal[0] / length),
                             static_cast<float>(normal[1] / length),
                             static_cast<float>(normal[2] / length)});
    // The index is the chunk's own; joinChunks adds the vertex count of the chunks before.
    chunk.sign.push_back(static_cast<std::int8_t>(field));
    return static_cast<std::uint32_t>(chunk.positions.size() - 1);
}

void Extractor::addCubes(Chunk& chunk, int i, int j, int k, EdgeMap& bottom, EdgeMap& slab,
                         EdgeMap& top) const {
    unsigned positive = 0; // bit c for corner c
    unsigned negative = 0;
    for (int c = 0; c < 8; ++c) {
        // Bits 0, 1 and 2 of c offset i, j and k, the x + 2y + 4z corner numbering that cubeCase
        // uses.
        const std::int8_t cls = m_class[point(i + (c & 1), j + ((c >> 1) & 1), k + ((c >> 2) & 1))];
        positive |= cls > 0 ? 1u << c : 0u;
        negative |= cls < 0 ? 1u << c : 0u;
    }
    // A mask of 0 or 255 means every corner is on one side of that surface, so no edge crosses it.
    if (positive != 0 && positive != 255) {
        addCube(chunk, i, j, k, 1, positive, bottom, slab, top);
    }
    if (negative != 0 && negative != 255) {
        addCube(chunk, i, j, k, -1, negative, bottom, slab, top);
    }
}

void Extractor::addCube(Chunk& chunk, int i, int j, int k, int field, unsigned inside,
                        EdgeMap& bottom, EdgeMap& slab, EdgeMap& top) const {
    // Two slots per edge, one per sign, keep the two surfaces' vertices on a shared edge apart.
    const std::size_t f = field > 0 ? 0 : 1;
    // Plane k1 belongs to the next chunk unless it is the last padded plane, m_w - 1.
    const bool nextChunkOwnsTop = k + 1 == chunk.k1 && chunk.k1 < m_w - 1;
    const CubeCase& cube = cubeCase(inside);
    for (int n = 0; n < cube.count; ++n) {
        std::array<std::uint32_t, 3> triangle{};
        for (std::size_t e = 0; e < 3; ++e) {
            const CubeEdge& edge = cube.triangles[static_cast<std::size_t>(n)][e];
            const int p = i + (edge.corner & 1);
            const int q = j + ((edge.corner >> 1) & 1);
            const bool upper = (edge.corner >> 2) & 1;
            const bool across = (edge.axes & 4) != 0;
            EdgeMap& map = across ? slab : upper ? top : bottom;
            // Edges along z start in plane k, since their lower corner has no z bit. They use axes
            // & 3 from 0 to 3, four per column, while in-plane edges use 1 to 3 shifted to 0 to 2,
            // three per column: hence columns * 8 and columns * 6 entries.
            const std::size_t slot =
                (column(p, q) * (across ? 4 : 3) + (edge.axes & 3) - (across ? 0 : 1)) * 2 + f;
            if (!across && upper && nextChunkOwnsTop) {
                triangle[e] = tagged | static_cast<std::uint32_t>(slot);
                continue;
            }
            // Stored plus one so that 0, as left by zeroedArray and clear, means no vertex yet.
            if (map.vertex[slot] == 0) {
                map.vertex[slot] = 1 + static_cast<std::int32_t>(
                                           addVertex(chunk, p, q, k + upper, edge.axes, field));
                map.set.push_back(slot);
            }
            triangle[e] = static_cast<std::uint32_t>(map.vertex[slot] - 1);
        }
        chunk.triangles.push_back(triangle);
    }
}

void Extractor::run(Chunk& chunk) const {
    const std::size_t columns = static_cast<std::size_t>(m_w) * static_cast<std::size_t>(m_w);
    EdgeMap bottom(columns * 6);
    EdgeMap slab(columns * 8);
    EdgeMap top(columns * 6);
    for (int k = chunk.k0; k < chunk.k1; ++k) {
        for (int j = 0; j + 1 < m_w; ++j) {
            // Only the cubes near a point that is inside can hold a piece of surface.
            int first = m_w;
            int last = -1;
            // Cube row (j, k) touches point rows j and j + 1 of planes k and k + 1. A marked point
            // p lies in cubes p - 1 and p, so cubes first - 1 to last are enough, and there are
            // none when all four rows are empty.
            for (int c = 0; c < 4; ++c) {
                const std::size_t row = column(j + (c & 1), k + (c >> 1));
                first = std::min(first, m_rowFirst[row]);
                last = std::max(last, m_rowLast[row]);
            }
            for (int i = std::max(0, first - 1); i <= std::min(m_w - 2, last); ++i) {
                addCubes(chunk, i, j, k, bottom, slab, top);
            }
        }
        // Plane k0's vertices move to firstPlane, where joinChunks resolves the previous chunk's
        // tagged slots; bottom gets a fresh zeroed array, so its set is dropped instead of
        // cleared.
        if (k == chunk.k0) {
            chunk.firstPlane = std::move(bottom.vertex);
            bottom.vertex = zeroedArray(bottom.size);
            bottom.set.clear();
        }
        bottom.clear();
        slab.clear();
        // This slab's top plane is the next slab's bottom, and the cleared bottom becomes the new
        // top.
        std::swap(bottom, top);
    }
}

} // namespace nodalux::surface
