#pragma once

#include "core/Graphics.h"

#include <vector>

namespace nodalux {

// Cuts lines into the dashes of a pattern (as Graphics::SetLineDashes takes it), the
// pattern running on from one line to the next where a line starts at the end of the one
// before. A surface that can only draw solid lines draws the pieces.
class Dasher {
public:
    // A pattern with a length that is negative or not finite, or none above 0, is solid.
    explicit Dasher(std::vector<double> pattern = {});

    bool solid() const { return m_pattern.empty(); }
    // Starts the pattern afresh with the next line.
    void restart() { m_started = false; }
    // Appends the dashes that fall on the line to out; a solid pattern gives the line.
    void cut(const LineSegment& line, std::vector<LineSegment>& out);

private:
    std::vector<double> m_pattern;
    double m_period = 0;
    std::size_t m_index = 0; // the dash or gap the pen is in
    double m_into = 0;       // how far into it
    bool m_started = false;
    double m_x = 0; // where the last line ended
    double m_y = 0;
};

} // namespace nodalux
