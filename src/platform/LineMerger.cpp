#include "platform/LineMerger.h"

#include <cmath>

namespace nodalux {
namespace {

// How close an end must be to the next start for the two lines to count as joined: the
// plot's mapping rounds the two separately, a hair apart.
constexpr double joinTolerance = 1e-3;

double cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

} // namespace

std::optional<LineMerger::Line> LineMerger::add(const Line& line) {
    if (extend(line)) {
        return std::nullopt;
    }
    std::optional<Line> finished = take();
    start(line);
    return finished;
}

std::optional<LineMerger::Line> LineMerger::take() {
    if (!m_active) {
        return std::nullopt;
    }
    m_active = false;
    return m_line;
}

void LineMerger::start(const Line& line) {
    m_active = true;
    m_line = line;
    m_length = std::sqrt((line.x2 - line.x1) * (line.x2 - line.x1) +
                         (line.y2 - line.y1) * (line.y2 - line.y1));
    m_bounded = false;
    m_narrowed = true;
    if (m_length > m_tolerance) {
        narrow(line.x2 - line.x1, line.y2 - line.y1, m_length);
    }
}

void LineMerger::narrow(double vx, double vy, double length) {
    // The directions from the start that keep the end (vx, vy) within the tolerance.
    const double ux = vx / length;
    const double uy = vy / length;
    const double s = m_tolerance / length;
    const double c = std::sqrt(1 - s * s);
    const Direction low{ux * c + uy * s, uy * c - ux * s};
    const Direction high{ux * c - uy * s, uy * c + ux * s};
    if (!m_bounded) {
        m_low = low;
        m_high = high;
        m_bounded = true;
        return;
    }
    if (cross(m_low.x, m_low.y, low.x, low.y) > 0) {
        m_low = low;
    }
    if (cross(high.x, high.y, m_high.x, m_high.y) > 0) {
        m_high = high;
    }
}

bool LineMerger::extend(const Line& line) {
    if (!m_active || std::abs(line.x1 - m_line.x2) > joinTolerance ||
        std::abs(line.y1 - m_line.y2) > joinTolerance) {
        return false;
    }
    const double vx = line.x2 - m_line.x1;
    // Straight on along a level run, as the flat tail of a curve goes: the direction is the
    // run's own, so it is within bounds, and narrowing them to the new end can wait (the
    // farthest point of a straight run bounds the directions the tightest).
    const bool level = line.y2 == m_line.y1 && m_line.y2 == m_line.y1;
    if (level && std::abs(vx) >= m_length && (vx >= 0) == (m_line.x2 >= m_line.x1)) {
        m_line.x2 = line.x2;
        m_length = std::abs(vx);
        m_narrowed = false;
        return true;
    }
    if (!m_narrowed) {
        m_narrowed = true;
        if (m_length > m_tolerance) {
            narrow(m_line.x2 - m_line.x1, m_line.y2 - m_line.y1, m_length);
        }
    }
    const double vy = line.y2 - m_line.y1;
    const double length = std::sqrt(vx * vx + vy * vy);
    if (length < m_length) {
        return false; // turning back
    }
    if (length > m_tolerance) {
        const double ux = vx / length;
        const double uy = vy / length;
        if (m_bounded &&
            (cross(m_low.x, m_low.y, ux, uy) < 0 || cross(ux, uy, m_high.x, m_high.y) < 0)) {
            return false;
        }
        narrow(vx, vy, length);
    }
    m_line.x2 = line.x2;
    m_line.y2 = line.y2;
    m_length = length;
    return true;
}

} // namespace nodalux
