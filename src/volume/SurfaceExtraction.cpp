#include "volume/Orbital3D.h"
#include "volume/Parallel.h"
#include "volume/SurfaceExtractor.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace nodalux {

using surface::Chunk;
using surface::Extractor;
using surface::tagged;

namespace {

// The chunks' vertices one after the other, and their triangles with every vertex named by
// its place in the whole; each chunk is copied in by a thread of its own.
Mesh joinChunks(const std::vector<Chunk>& chunks, unsigned threads) {
    std::vector<std::uint32_t> vertexStart(chunks.size() + 1, 0);
    std::vector<std::size_t> triangleStart(chunks.size() + 1, 0);
    for (std::size_t c = 0; c < chunks.size(); ++c) {
        vertexStart[c + 1] =
            vertexStart[c] + static_cast<std::uint32_t>(chunks[c].positions.size());
        triangleStart[c + 1] = triangleStart[c] + chunks[c].triangles.size();
    }
    Mesh mesh;
    mesh.positions.resize(vertexStart.back());
    mesh.normals.resize(vertexStart.back());
    mesh.sign.resize(vertexStart.back());
    mesh.triangles.resize(triangleStart.back());
    parallelFor(static_cast<int>(chunks.size()), threads, [&](int task) {
        const auto c = static_cast<std::size_t>(task);
        const Chunk& chunk = chunks[c];
        std::copy(chunk.positions.begin(), chunk.positions.end(),
                  mesh.positions.begin() + vertexStart[c]);
        std::copy(chunk.normals.begin(), chunk.normals.end(),
                  mesh.normals.begin() + vertexStart[c]);
        std::copy(chunk.sign.begin(), chunk.sign.end(), mesh.sign.begin() + vertexStart[c]);
        auto out = mesh.triangles.begin() + static_cast<std::ptrdiff_t>(triangleStart[c]);
        for (const auto& triangle : chunk.triangles) {
            for (std::size_t e = 0; e < 3; ++e) {
                const std::uint32_t v = triangle[e];
                (*out)[e] =
                    (v & tagged) != 0
                        ? static_cast<std::uint32_t>(chunks[c + 1].firstPlane[v & ~tagged] - 1) +
                              vertexStart[c + 1]
                        : v + vertexStart[c];
            }
            ++out;
        }
    });
    return mesh;
}

} // namespace

Mesh extractSurface(const VolumeGrid& g, double level, unsigned threads) {
    if (g.size < 2 || g.values.size() != static_cast<std::size_t>(g.size) * g.size * g.size ||
        !(level > 0) || !std::isfinite(level)) {
        return {};
    }
    Extractor x(g, level);
    const int w = x.width();
    x.classify(threads);

    // Chunks of a few slabs each, several per thread, so that a thread that drew the empty
    // slabs takes more of the busy ones.
    const int slabs = w - 1;
    const int chunkCount = std::min(slabs, static_cast<int>(threadCount(threads, slabs)) * 6);
    std::vector<Chunk> chunks(static_cast<std::size_t>(chunkCount));
    for (int c = 0; c < chunkCount; ++c) {
        chunks[static_cast<std::size_t>(c)].k0 = c * slabs / chunkCount;
        chunks[static_cast<std::size_t>(c)].k1 = (c + 1) * slabs / chunkCount;
    }
    parallelFor(chunkCount, threads, [&](int c) { x.run(chunks[static_cast<std::size_t>(c)]); });

    return joinChunks(chunks, threads);
}

} // namespace nodalux
