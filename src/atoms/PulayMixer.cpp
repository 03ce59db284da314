#include "atoms/PulayMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace nodalux {
namespace {

double dot(const std::vector<double>& a, const std::vector<double>& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        sum += a[i] * b[i];
    }
    return sum;
}

// Solves the square system in place by Gaussian elimination with partial pivoting; false
// when it is singular.
bool solve(std::vector<std::vector<double>>& a, std::vector<double>& b) {
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < n; ++r) {
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) {
                pivot = r;
            }
        }
        if (!(std::fabs(a[pivot][c]) > 1e-300)) {
            return false;
        }
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r][c] / a[c][c];
            for (std::size_t k = c; k < n; ++k) {
                a[r][k] -= f * a[c][k];
            }
            b[r] -= f * b[c];
        }
    }
    for (std::size_t c = n; c-- > 0;) {
        for (std::size_t k = c + 1; k < n; ++k) {
            b[c] -= a[c][k] * b[k];
        }
        b[c] /= a[c][c];
    }
    return true;
}

} // namespace

PulayMixer::PulayMixer(std::size_t history, double step) : m_history(history), m_step(step) {}

void PulayMixer::reset() {
    m_inputs.clear();
    m_residuals.clear();
}

std::vector<double> PulayMixer::next(const std::vector<double>& input,
                                     const std::vector<double>& output) {
    std::vector<double> residual(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        residual[i] = output[i] - input[i];
    }
    m_inputs.push_back(input);
    m_residuals.push_back(std::move(residual));
    if (m_inputs.size() > m_history) {
        m_inputs.pop_front();
        m_residuals.pop_front();
    }
    // Minimise |sum c_k F_k|^2 subject to sum c_k = 1 (a Lagrange multiplier in the last row).
    const std::size_t k = m_inputs.size();
    std::vector<std::vector<double>> a(k + 1, std::vector<double>(k + 1, 1.0));
    std::vector<double> c(k + 1, 0.0);
    double largest = 0;
    for (std::size_t i = 0; i < k; ++i) {
        for (std::size_t j = 0; j < k; ++j) {
            a[i][j] = dot(m_residuals[i], m_residuals[j]);
        }
        largest = std::max(largest, a[i][i]);
    }
    // Scaled to order one, so that the elimination sees the residuals and the constraint row
    // alike even when the residuals have become tiny.
    for (std::size_t i = 0; i < k && largest > 0; ++i) {
        for (std::size_t j = 0; j < k; ++j) {
            a[i][j] /= largest;
        }
    }
    a[k][k] = 0;
    c[k] = 1;
    if (!solve(a, c)) {
        c.assign(k + 1, 0.0);
        c[k - 1] = 1; // the newest alone
    }
    std::vector<double> next(input.size(), 0.0);
    for (std::size_t j = 0; j < k; ++j) {
        for (std::size_t i = 0; i < input.size(); ++i) {
            next[i] += c[j] * (m_inputs[j][i] + m_step * m_residuals[j][i]);
        }
    }
    return next;
}

} // namespace nodalux
