#include "core/Dasher.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nodalux {
namespace {

// Ends of joined lines that the plot's rounding leaves apart by at most this are one point.
constexpr double joinGap = 1e-3;

// A dot is a dash this short: a line of no length may not be drawn at all.
constexpr double dotLength = 1e-2;

} // namespace

Dasher::Dasher(std::vector<double> pattern) : m_pattern(std::move(pattern)) {
    const bool usable = std::all_of(m_pattern.begin(), m_pattern.end(),
                                    [](double d) { return std::isfinite(d) && d >= 0; });
    m_period = usable ? std::accumulate(m_pattern.begin(), m_pattern.end(), 0.0) : 0.0;
    if (m_pattern.size() % 2 == 1 && m_period > 0) {
        // An odd pattern repeats twice over, as dash and gap swap on its second round.
        const std::vector<double> once = m_pattern;
        m_pattern.insert(m_pattern.end(), once.begin(), once.end());
        m_period *= 2;
    }
    if (!(m_period > 0) || !std::isfinite(m_period)) {
        m_pattern.clear();
    }
}

void Dasher::cut(const LineSegment& line, std::vector<LineSegment>& out) {
    if (solid()) {
        out.push_back(line);
        return;
    }
    const bool joins =
        m_started && std::abs(line.x1 - m_x) <= joinGap && std::abs(line.y1 - m_y) <= joinGap;
    if (!joins) {
        m_index = 0;
        m_into = 0;
    }
    m_started = true;
    m_x = line.x2;
    m_y = line.y2;
    const double dx = line.x2 - line.x1;
    const double dy = line.y2 - line.y1;
    const double length = std::hypot(dx, dy);
    if (!std::isfinite(length)) {
        m_started = false;
        return;
    }
    const double ux = length > 0 ? dx / length : 1.0;
    const double uy = length > 0 ? dy / length : 0.0;
    double done = 0;
    // Each round takes the pen to the end of a dash or gap, or of the line.
    while (true) {
        const double size = m_pattern[m_index];
        const bool dash = m_index % 2 == 0;
        const double x = line.x1 + done * ux;
        const double y = line.y1 + done * uy;
        if (dash && size == 0) {
            out.push_back({x, y, x + dotLength * ux, y + dotLength * uy});
        }
        const bool finishes = size - m_into <= length - done;
        const double step = finishes ? size - m_into : length - done;
        if (dash && step > 0) {
            out.push_back({x, y, x + step * ux, y + step * uy});
        }
        done += step;
        if (!finishes) {
            m_into += step;
            return; // the line ends within this dash or gap
        }
        m_index = (m_index + 1) % m_pattern.size();
        m_into = 0;
    }
}

} // namespace nodalux
