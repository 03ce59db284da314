#pragma once

#include <cstddef>
#include <deque>
#include <vector>

namespace nodalux {

// Pulay's mixing (direct inversion in the iterative subspace) for a fixed-point problem
// x = f(x): from the last few inputs and residuals f(x) - x it finds the combination with the
// smallest residual and steps from there.
class PulayMixer {
public:
    PulayMixer(std::size_t history, double step);

    // The next input, given the last input and the output it produced.
    std::vector<double> next(const std::vector<double>& input, const std::vector<double>& output);
    void reset();

private:
    std::size_t m_history;
    double m_step;
    std::deque<std::vector<double>> m_inputs;
    std::deque<std::vector<double>> m_residuals;
};

} // namespace nodalux
