#pragma once

#include <optional>

namespace nodalux {

// Joins a stream of lines into fewer, longer ones. A curve arrives as hundreds of short
// lines, most continuing the one before in nearly the same direction; a run of lines that
// join end to start, keep moving away from the run's start and stay within `tolerance`
// pixels of one straight line comes out as that one line, which looks the same.
class LineMerger {
public:
    struct Line {
        double x1, y1, x2, y2;
    };

    explicit LineMerger(double tolerance = 0.2) : m_tolerance(tolerance) {}

    // Takes the next line. Returns the line before it when this one cannot extend it.
    std::optional<Line> add(const Line& line);
    // Returns the line being extended, if any, and starts afresh.
    std::optional<Line> take();

private:
    struct Direction {
        double x, y;
    };

    void start(const Line& line);
    bool extend(const Line& line);
    void narrow(double vx, double vy, double length);

    double m_tolerance;
    bool m_active = false;
    Line m_line{};
    double m_length = 0;
    // Every point merged so far stays within the tolerance of the line from the start to
    // any new end whose direction lies between these two (turning from low to high).
    bool m_bounded = false;
    Direction m_low{};
    Direction m_high{};
    bool m_narrowed = true; // false while a level run has grown past the last narrowing
};

} // namespace nodalux
