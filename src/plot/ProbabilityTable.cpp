/*
 * Builds one row of radial landmarks and enclosed probabilities for each curve the radial plot
 * draws. probabilityCells formats a row into the nine cells named by probabilityColumns.
 * probabilityText joins the header and each row's cells into tab-separated text.
 */
#include "plot/ProbabilityTable.h"

#include "orbitals/EnclosedProbability.h"
#include "orbitals/Landmarks.h"
#include "plot/DrawnCurves.h"
#include "plot/NumberText.h"

#include <limits>

namespace nodalux {

std::vector<ProbabilityRow> probabilityRows(const PlotState& s) {
    std::vector<ProbabilityRow> rows;
    for (const DrawnCurve& curve : drawnCurves(s)) {
        // n and L are looked up by the curve's orbital index, and the curve's own Z is used, so
        // one orbital drawn at two charges gives two rows.
        const Integer n = s.n[curve.orbital];
        const Integer l = s.L[curve.orbital];
        const auto Z = static_cast<double>(curve.Z);
        const RadialLandmarks marks = radialLandmarks(n, l, Z);
        ProbabilityRow row;
        row.curve = curve;
        row.name = curveName(s, curve);
        row.nodes = marks.nodes;
        row.mostProbable = marks.mostProbable;
        row.mean = marks.mean;
        // Without a node there is no front of nodes to read, so the value is NaN.
        row.insideFirstNode = marks.nodes.empty()
                                  ? std::numeric_limits<double>::quiet_NaN()
                                  : enclosedProbability(n, l, Z, marks.nodes.front());
        row.insideMostProbable = enclosedProbability(n, l, Z, marks.mostProbable);
        row.insideMean = enclosedProbability(n, l, Z, marks.mean);
        row.radius50 = enclosingRadius(n, l, Z, 0.5);
        row.radius90 = enclosingRadius(n, l, Z, 0.9);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::array<std::string, 9> probabilityCells(const ProbabilityRow& row) {
    std::string nodes;
    for (const double node : row.nodes) {
        // Nodes are joined with ", " and no leading separator, so two nodes give "first, second".
        nodes += (nodes.empty() ? "" : ", ") + fixedText(node, 3);
    }
    return {row.name,
            nodes.empty() ? "none" : nodes,
            fixedText(row.mostProbable, 3),
            fixedText(row.mean, 3),
            fixedText(row.insideFirstNode, 4),
            fixedText(row.insideMostProbable, 4),
            fixedText(row.insideMean, 4),
            fixedText(row.radius50, 3),
            fixedText(row.radius90, 3)};
}

std::string probabilityText(const std::vector<ProbabilityRow>& rows) {
    std::string text;
    for (std::size_t c = 0; c < probabilityColumns.size(); ++c) {
        // The header is joined with tabs like the cells. Every line, the last included, ends in a
        // newline. With no rows, the text is the header line alone.
        text += (c == 0 ? "" : "\t") + std::string(probabilityColumns[c]);
    }
    text += '\n';
    for (const ProbabilityRow& row : rows) {
        const auto cells = probabilityCells(row);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            text += (c == 0 ? "" : "\t") + cells[c];
        }
        text += '\n';
    }
    return text;
}

} // namespace nodalux
