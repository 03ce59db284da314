#pragma once

// The pieces of extractSurface: the grid's cubes are taken in chunks of slabs, one chunk at a
// time per thread, and the chunks' vertices and triangles joined afterwards.

#include "volume/Orbital3D.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace nodalux::surface {

// A vertex index that names an edge of the plane where the next chunk begins, to be looked
// up in that chunk's map once every chunk is done.
constexpr std::uint32_t tagged = 0x80000000u;

struct FreeMemory {
    void operator()(std::int32_t* p) const;
};
using ZeroedArray = std::unique_ptr<std::int32_t[], FreeMemory>;

// Zeroed memory straight from the system: the pages never touched, most of a map's, cost
// nothing (filling the maps took a third of the time at 128^3).
ZeroedArray zeroedArray(std::size_t size);

// The cubes of one range of slabs [k0, k1) and the vertices on the edges it owns: those in
// its planes k0 to k1 - 1 and those between them.
struct Chunk {
    int k0 = 0;
    int k1 = 0;
    std::vector<std::array<float, 3>> positions;
    std::vector<std::array<float, 3>> normals;
    std::vector<std::int8_t> sign;
    std::vector<std::array<std::uint32_t, 3>> triangles;
    ZeroedArray firstPlane; // the vertex plus one on each edge of plane k0
};

// A map from the edges of one plane, or of one slab, to vertex indices plus one (0 for no
// vertex yet); reset by clearing only the entries set.
struct EdgeMap {
    std::size_t size;
    ZeroedArray vertex;
    std::vector<std::size_t> set;

    explicit EdgeMap(std::size_t n) : size(n), vertex(zeroedArray(n)) {}
    void clear() {
        for (const std::size_t s : set) {
            vertex[s] = 0;
        }
        set.clear();
    }
};

// The grid with one layer of points around it where psi counts as 0, so that every surface
// closes. Padded indices run from 0 to size + 1; index P is the grid's P - 1.
class Extractor {
public:
    Extractor(const VolumeGrid& g, double level);

    int width() const { return m_w; }
    void classify(unsigned threads);
    void run(Chunk& chunk) const;

private:
    float value(int p, int q, int r) const {
        if (p < 1 || q < 1 || r < 1 || p > m_g.size || q > m_g.size || r > m_g.size) {
            return 0.0f;
        }
        return m_g.at(p - 1, q - 1, r - 1);
    }
    std::size_t point(int p, int q, int r) const {
        return (static_cast<std::size_t>(r) * static_cast<std::size_t>(m_w) +
                static_cast<std::size_t>(q)) *
                   static_cast<std::size_t>(m_w) +
               static_cast<std::size_t>(p);
    }
    std::size_t column(int p, int q) const {
        return static_cast<std::size_t>(q) * static_cast<std::size_t>(m_w) +
               static_cast<std::size_t>(p);
    }
    double coordinate(int p) const { return -m_g.extent + (p - 1) * m_g.step(); }
    std::array<double, 3> gradient(int p, int q, int r) const;
    std::uint32_t addVertex(Chunk& chunk, int p, int q, int r, int axes, int field) const;
    void addCubes(Chunk& chunk, int i, int j, int k, EdgeMap& bottom, EdgeMap& slab,
                  EdgeMap& top) const;
    void addCube(Chunk& chunk, int i, int j, int k, int field, unsigned inside, EdgeMap& bottom,
                 EdgeMap& slab, EdgeMap& top) const;

    const VolumeGrid& m_g;
    double m_level;
    float m_below; // the largest float not above m_level
    int m_w;
    // Per padded point: +1 where psi > level, -1 where -psi > level, else 0.
    std::vector<std::int8_t> m_class;
    // Per row of points (q, r): the first and the last p whose class is not 0.
    std::vector<int> m_rowFirst;
    std::vector<int> m_rowLast;
};

} // namespace nodalux::surface
