#pragma once

#include "platform/LineMerger.h"

#include <array>
#include <cstdint>
#include <vector>

namespace nodalux {

// Thins a curve that has more samples than the surface has columns. A curve of 20001
// samples across 1800 pixels sends a dozen lines through every pixel column, and each is
// stroked in full with a pen up to 20 pixels wide. Within each narrow column (half a pixel
// on an image) only four points of the curve can show: where it enters, its lowest and
// highest points, and where it leaves; the curve through those four in their order covers
// the same pixels to within the column's width, and the lines between columns are kept
// exactly. Lines that do not join the one before start a new curve.
class CurveThinner {
public:
    using Line = LineMerger::Line;

    // columnWidth: the width of a column in the coordinates of the lines.
    explicit CurveThinner(double columnWidth) : m_columnsPerUnit(1 / columnWidth) {}

    // Takes the next line; appends the lines that are ready to `out`.
    void add(const Line& line, std::vector<Line>& out);
    // Appends what is left and starts afresh.
    void finish(std::vector<Line>& out);

private:
    struct Point {
        double x, y;
    };

    void giveOut(const Point& p, std::vector<Line>& out);
    void flushColumn(std::vector<Line>& out);

    double m_columnsPerUnit;
    bool m_active = false;
    Point m_end{};   // where the last line taken ends
    Point m_drawn{}; // where the lines given out end
    // The column being gathered: its points by the order they came in, up to four.
    bool m_gathering = false;
    std::int64_t m_column = 0;
    std::array<Point, 4> m_points{}; // first, lowest, highest, last
    std::array<std::uint32_t, 4> m_order{};
    std::uint32_t m_count = 0;
};

} // namespace nodalux
