#include "platform/CurveThinner.h"

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// How close an end must be to the next start for the two lines to count as joined: the
// plot's mapping rounds the two separately, a hair apart.
constexpr double joinTolerance = 1e-3;

enum { First, Lowest, Highest, Last };

} // namespace

void CurveThinner::giveOut(const Point& p, std::vector<Line>& out) {
    out.push_back({m_drawn.x, m_drawn.y, p.x, p.y});
    m_drawn = p;
}

void CurveThinner::flushColumn(std::vector<Line>& out) {
    if (!m_gathering) {
        return;
    }
    m_gathering = false;
    // The four points by their order along the curve, each once.
    std::array<int, 4> which{First, Lowest, Highest, Last};
    std::sort(which.begin(), which.end(), [&](int a, int b) { return m_order[a] < m_order[b]; });
    std::uint32_t previous = 0;
    for (std::size_t i = 0; i < which.size(); ++i) {
        const std::uint32_t order = m_order[which[i]];
        if (i == 0 || order != previous) {
            giveOut(m_points[which[i]], out);
        }
        previous = order;
    }
}

void CurveThinner::add(const Line& line, std::vector<Line>& out) {
    const bool joins = m_active && std::abs(line.x1 - m_end.x) <= joinTolerance &&
                       std::abs(line.y1 - m_end.y) <= joinTolerance;
    if (!joins) {
        flushColumn(out);
        m_active = true;
        m_drawn = {line.x1, line.y1};
    }
    m_end = {line.x2, line.y2};
    const Point p = m_end;
    // Far-off points all share the outermost columns, which keeps the count in range.
    const double at = std::clamp(p.x * m_columnsPerUnit, -1e15, 1e15);
    auto column = static_cast<std::int64_t>(at);
    column -= static_cast<double>(column) > at; // rounded down, below 0 too
    if (m_gathering && column == m_column) {
        ++m_count;
        if (p.y < m_points[Lowest].y) {
            m_points[Lowest] = p;
            m_order[Lowest] = m_count;
        }
        if (p.y > m_points[Highest].y) {
            m_points[Highest] = p;
            m_order[Highest] = m_count;
        }
        m_points[Last] = p;
        m_order[Last] = m_count;
        return;
    }
    flushColumn(out);
    m_gathering = true;
    m_column = column;
    m_count = 0;
    m_points.fill(p);
    m_order.fill(0);
}

void CurveThinner::finish(std::vector<Line>& out) {
    flushColumn(out);
    m_active = false;
}

} // namespace nodalux
