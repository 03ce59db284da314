/*
 * Builds the CSV export of the radial plot. curvesCsv takes its curves from drawnCurves and heads
 * a column for each. appendSamples then writes one row per sample, using plottableRadius and
 * radialResolution so the rows fall where the plot samples. appendLandmarks optionally adds a
 * second block from probabilityRows. Every field goes through csvField.
 */
#include "plot/CurveData.h"

#include "core/Conversions.h"
#include "orbitals/radial.h"
#include "plot/DrawnCurves.h"
#include "plot/Geometry.h"
#include "plot/ProbabilityTable.h"

#include <cmath>
#include <vector>

namespace nodalux {
namespace {

// Non-finite values become an empty field.
std::string optionalNumber(double value) {
    return std::isfinite(value) ? doubleToText(value) : std::string();
}

void appendLine(std::string& out, const std::vector<std::string>& fields) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Fields are joined by commas, with none before the first, and each row ends with a single
        // \n.
        out += (i == 0 ? "" : ",") + csvField(fields[i]);
    }
    out += '\n';
}

// The curves at the samples the plot draws, each worked out as the plot works it out.
void appendSamples(std::string& out, const PlotState& s, const std::vector<DrawnCurve>& curves) {
    const Single maxx = plottableRadius(s.maxx);
    // plottableRadius gives 0 for a zero, negative or NaN radius, and then no sample rows follow
    // the header.
    if (maxx <= 0) {
        return;
    }
    const Integer res = radialResolution(maxx);
    const auto resD = static_cast<double>(res);
    // last is the number of samples on one side. For example, maxx 10 gives res 50 and last 500,
    // so r runs 0, 0.02, …, 10, or from -10 to 10 (1001 rows) in the +/- mode.
    const Integer last = toInteger(std::floor(static_cast<double>(maxx) * resD));
    std::vector<RadialFunction> functions;
    functions.reserve(curves.size());
    for (const DrawnCurve& curve : curves) {
        functions.emplace_back(s.n[curve.orbital], s.L[curve.orbital], curve.Z);
    }
    std::vector<std::string> fields(curves.size() + 1);
    for (Integer m = s.plusminus ? -last : 0; m <= last; ++m) {
        const auto d = static_cast<double>(m);
        // A negative m keeps its sign in the r column, but the functions are evaluated at |r|.
        const double a = std::abs(d);
        fields[0] = doubleToText(d / resD);
        for (std::size_t c = 0; c < curves.size(); ++c) {
            Single v = functions[c](static_cast<Single>(a / resD));
            if (s.rfsquare) {
                v = static_cast<Single>(static_cast<double>(v * v) * a * a / resD / resD);
            }
            fields[c + 1] = singleToText(v);
        }
        appendLine(out, fields);
    }
}

void appendLandmarks(std::string& out, const PlotState& s, bool tableShown) {
    // Only entries from index 4 onward of probabilityColumns follow the four fixed headings; the
    // values pushed per row below must line up with them in order.
    std::vector<std::string> header{"Curve", "Nodes", "r max", "<r>"};
    if (tableShown) {
        for (std::size_t c = 4; c < probabilityColumns.size(); ++c) {
            header.emplace_back(probabilityColumns[c]);
        }
    }
    appendLine(out, header);
    for (const ProbabilityRow& row : probabilityRows(s)) {
        std::string nodes;
        for (const double node : row.nodes) {
            // All node radii share one field, separated by spaces, so every row has the same
            // column count however many nodes a curve has.
            nodes += (nodes.empty() ? "" : " ") + doubleToText(node);
        }
        std::vector<std::string> fields{row.name, nodes, doubleToText(row.mostProbable),
                                        doubleToText(row.mean)};
        if (tableShown) {
            for (const double value : {row.insideFirstNode, row.insideMostProbable, row.insideMean,
                                       row.radius50, row.radius90}) {
                fields.push_back(optionalNumber(value));
            }
        }
        appendLine(out, fields);
    }
}

} // namespace

std::string csvField(std::string_view text) {
    // For example, a"b becomes "a""b", while text with no comma, quote, CR or LF is returned
    // unchanged.
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

std::string curvesCsv(const PlotState& s, bool landmarksShown, bool tableShown) {
    const std::vector<DrawnCurve> curves = drawnCurves(s);
    std::vector<std::string> header{"r"};
    // The suffix follows the same rfsquare switch that appendSamples uses for the values.
    const char* function = s.rfsquare ? " R^2r^2" : " R";
    for (const DrawnCurve& curve : curves) {
        header.push_back(s.name[curve.orbital] + " Z*=" + curve.charge + function);
    }
    std::string out;
    appendLine(out, header);
    appendSamples(out, s, curves);
    if (landmarksShown || tableShown) {
        out += '\n';
        appendLandmarks(out, s, tableShown);
    }
    return out;
}

} // namespace nodalux
