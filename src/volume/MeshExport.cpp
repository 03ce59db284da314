/*
 * Turns a mesh into the bytes of a binary STL file or the text of a Wavefront OBJ file, each
 * coordinate multiplied by a scale that millimetreScale can derive from the bounding box. The
 * append helpers write numbers in fixed forms: integers and float bits little-endian for STL,
 * shortest round-trip decimal text for OBJ.
 */
#include "volume/MeshExport.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace nodalux {
namespace {

// Writes the least significant byte first whatever the host's byte order, as STL stores its
// integers and floats.
void appendLittleEndian(std::string& out, std::uint32_t v) {
    for (int b = 0; b < 4; ++b) {
        out.push_back(static_cast<char>((v >> (8 * b)) & 0xffu));
    }
}

void appendFloat(std::string& out, float f) {
    // Writes the float's IEEE bits as an integer.
    appendLittleEndian(out, std::bit_cast<std::uint32_t>(f));
}

// A number as text that reads back the same in any locale.
void appendNumber(std::string& out, float f) {
    char buffer[32];
    // std::to_chars writes the shortest text that reads back as the same float; 32 characters hold
    // any float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, f);
    out.append(buffer, result.ptr);
}

void appendIndex(std::string& out, std::uint64_t v) {
    // 24 characters hold the 20 digits of the largest std::uint64_t.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, result.ptr);
}

std::array<float, 3> scaled(const std::array<float, 3>& p, double scale) {
    // Written in single precision, as both formats store it.
    return {static_cast<float>(p[0] * scale), static_cast<float>(p[1] * scale),
            static_cast<float>(p[2] * scale)};
}

} // namespace

double millimetreScale(const Mesh& mesh, double millimetres) {
    if (mesh.positions.empty()) {
        return 0.0;
    }
    std::array<float, 3> low = mesh.positions.front();
    std::array<float, 3> high = low;
    for (const auto& p : mesh.positions) {
        for (std::size_t a = 0; a < 3; ++a) {
            low[a] = std::min(low[a], p[a]);
            high[a] = std::max(high[a], p[a]);
        }
    }
    // Example: a box 20 wide and 10 deep and high, with millimetres 50, gives 2.5. The result is 0
    // only when all positions coincide on every axis.
    const double largest = std::max({high[0] - low[0], high[1] - low[1], high[2] - low[2]});
    return largest > 0 ? millimetres / largest : 0.0;
}

std::string meshToStl(const Mesh& mesh, double scale) {
    std::string out;
    // 80 header bytes and a 4-byte count, then 50 bytes per triangle: twelve 4-byte floats and a
    // 2-byte attribute.
    out.reserve(84 + 50 * mesh.triangles.size());
    // The header must not begin with "solid", which marks the text form.
    std::string header = "Nodalux orbital surface";
    // Padded with spaces to STL's fixed 80 bytes.
    header.resize(80, ' ');
    out += header;
    appendLittleEndian(out, static_cast<std::uint32_t>(mesh.triangles.size()));
    for (const auto& t : mesh.triangles) {
        const auto a = scaled(mesh.positions[t[0]], scale);
        const auto b = scaled(mesh.positions[t[1]], scale);
        const auto c = scaled(mesh.positions[t[2]], scale);
        const std::array<double, 3> u{static_cast<double>(b[0]) - a[0],
                                      static_cast<double>(b[1]) - a[1],
                                      static_cast<double>(b[2]) - a[2]};
        const std::array<double, 3> v{static_cast<double>(c[0]) - a[0],
                                      static_cast<double>(c[1]) - a[1],
                                      static_cast<double>(c[2]) - a[2]};
        // (b - a) x (c - a) is taken from the scaled, rounded vertices, so the normal matches the
        // coordinates written; for counter-clockwise triangles it points outward. A degenerate
        // triangle gets the zero normal.
        std::array<double, 3> n{u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2],
                                u[0] * v[1] - u[1] * v[0]};
        const double length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (double& x : n) {
            x = length > 0 ? x / length : 0.0;
        }
        for (const double x : n) {
            appendFloat(out, static_cast<float>(x));
        }
        for (const auto* p : {&a, &b, &c}) {
            for (const float x : *p) {
                appendFloat(out, x);
            }
        }
        // The attribute byte count, written as 0.
        out.append(2, '\0');
    }
    return out;
}

std::string meshToObj(const Mesh& mesh, double scale) {
    std::string out = "# Nodalux orbital surface\n";
    for (const auto& p : mesh.positions) {
        const auto s = scaled(p, scale);
        out += "v ";
        for (std::size_t a = 0; a < 3; ++a) {
            appendNumber(out, s[a]);
            out += a < 2 ? ' ' : '\n';
        }
    }
    // Normals are written unscaled, since a positive uniform scale leaves their direction
    // unchanged. There must be one per position, because faces use the vertex index for both.
    for (const auto& n : mesh.normals) {
        out += "vn ";
        for (std::size_t a = 0; a < 3; ++a) {
            appendNumber(out, n[a]);
            out += a < 2 ? ' ' : '\n';
        }
    }
    for (const int sign : {1, -1}) {
        out += sign > 0 ? "g positive\n" : "g negative\n";
        for (const auto& t : mesh.triangles) {
            // A triangle goes in the group of its first vertex's sign; a triangle whose first
            // vertex is neither +1 nor -1 is written in no group.
            if (mesh.sign[t[0]] != sign) {
                continue;
            }
            out += 'f';
            for (const std::uint32_t v : t) {
                out += ' ';
                // OBJ counts from 1; adding in 64 bits keeps the largest 32-bit index from
                // wrapping to 0.
                appendIndex(out, v + std::uint64_t{1});
                out += "//";
                appendIndex(out, v + std::uint64_t{1});
            }
            out += '\n';
        }
    }
    return out;
}

} // namespace nodalux
