#pragma once

#include "core/PlotState.h"
#include "plot/LandmarkMarks.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nodalux {

// What the probability table says of one drawn curve; radii in Bohr radii. A curve without
// a node has no probability inside its first node (not-a-number).
struct ProbabilityRow {
    DrawnCurve curve;
    std::string name; // "3s, Z* = 1"
    std::vector<double> nodes;
    double mostProbable = 0;
    double mean = 0;
    double insideFirstNode = 0;
    double insideMostProbable = 0;
    double insideMean = 0;
    double radius50 = 0;
    double radius90 = 0;
};

// A row for every curve the radial plot draws, in drawing order.
std::vector<ProbabilityRow> probabilityRows(const PlotState& s);

inline constexpr std::array<std::string_view, 9> probabilityColumns{
    "Curve",          "Nodes",        "r max",      "<r>",       "P inside first node",
    "P inside r max", "P inside <r>", "r for 50 %", "r for 90 %"};

// The cells of a row as the table shows them: radii to three decimals, probabilities to
// four, several nodes separated by ", ", "none" without a node and "–" where there is no
// value.
std::array<std::string, 9> probabilityCells(const ProbabilityRow& row);

// The table as text to paste: the column names, then a line per row, cells separated by tabs.
std::string probabilityText(const std::vector<ProbabilityRow>& rows);

} // namespace nodalux
