/*
 * Builds the screen reader's summary of the radial or angular plot from the PlotState. plotSummary
 * chooses by comparing the window title with plotTitle's titles, and gives an empty string for the
 * orbital or any other title. Summary's static functions translate in the PlotSummary context. The
 * radial text is one heading clause followed by node, landmark and real-atom clauses, joined with
 * "; ".
 */
#include "windows/PlotSummary.h"

#include "core/Conversions.h"
#include "orbitals/Landmarks.h"
#include "plot/Captions.h"
#include "plot/ChargedCurves.h"
#include "plot/RealCurves.h"
#include "windows/PlotKind.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <array>

namespace nodalux {
namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Radii to two decimals, whatever the desktop's language, as the plot's landmarks read.
QString number(double value) {
    return QString::number(value, 'f', 2);
}

// A value as the plot writes it: 25, 2.2.
QString plain(Single value) {
    return QString::fromStdString(singleToText(value));
}

// The summary's pieces, translated in the context PlotSummary.
class Summary {
    // The macro gives Summary a static tr that translates in the context PlotSummary.
    Q_DECLARE_TR_FUNCTIONS(PlotSummary)

public:
    static QString listed(const QStringList& items);
    static QStringList landmarkSentences(const PlotState& s, Single maxx);
    static QString radial(const PlotState& s);
    static QString angular(const PlotState& s);
};

// "a", "a and b", "a, b and c".
QString Summary::listed(const QStringList& items) {
    // An empty list gives an empty string and one item gives itself; ["1s", "2s", "3s"] gives "1s,
    // 2s and 3s".
    if (items.size() <= 1) {
        return items.join(QString());
    }
    return tr("%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

// An orbital's Cartesian or polar form as it reads aloud: raised digits as superscripts.
QString spoken(std::string_view form) {
    // Only ^2 and ^3 are replaced; any other caret stays as written.
    QString text = fromUtf8(form);
    text.replace(QStringLiteral("^2"), QStringLiteral("²"));
    text.replace(QStringLiteral("^3"), QStringLiteral("³"));
    return text;
}

QStringList Summary::landmarkSentences(const PlotState& s, Single maxx) {
    const std::vector<PlannedCurve> curves = plannedCurves(s);
    // When any curve's Z* differs from the first curve's, each orbital's name is given its Z* so
    // the clauses can be told apart.
    const bool severalCharges =
        std::any_of(curves.begin(), curves.end(),
                    [&](const PlannedCurve& c) { return c.Z != curves.front().Z; });
    QStringList sentences;
    for (const PlannedCurve& curve : curves) {
        const auto k = curve.orbital;
        const RadialLandmarks marks = radialLandmarks(s.n[k], s.L[k], curve.Z);
        QString orbital = QString::fromStdString(s.name[k]);
        if (severalCharges) {
            orbital = tr("%1 at Z* = %2").arg(orbital, plain(curve.Z));
        }
        QStringList nodes;
        for (const double node : marks.nodes) {
            // Nodes beyond maxx are off the plot and are left out: nodes at 1.9 and 7.1 with maxx
            // 5 give "has a node at 1.90".
            if (node <= static_cast<double>(maxx)) {
                nodes << number(node);
            }
        }
        if (nodes.size() == 1) {
            sentences << tr("%1 has a node at %2").arg(orbital, nodes.front());
        } else if (nodes.size() > 1) {
            sentences << tr("%1 has nodes at %2").arg(orbital, listed(nodes));
        }
        // A curve gives at most two sentences: its nodes, then its landmarks when they are shown
        // and a most probable radius was found.
        if (s.landmarks && marks.mostProbable > 0) {
            sentences << tr("%1 is most probable at %2, its mean radius is %3")
                             .arg(orbital, number(marks.mostProbable), number(marks.mean));
        }
    }
    return sentences;
}

QString Summary::radial(const PlotState& s) {
    // Held to 0..21 before indexing name, whose entries are used from index 1.
    const Integer norbit = std::clamp<Integer>(s.norbit, 0, 21);
    // The "nothing ticked" text is used only when there are neither hydrogen-like curves nor
    // real-atom curves.
    if (norbit == 0 && s.realorbitals.empty()) {
        return tr("Radial plot: no orbital is ticked");
    }
    QStringList orbitals;
    for (Integer k = 1; k <= norbit; ++k) {
        orbitals << QString::fromStdString(s.name[static_cast<std::size_t>(k)]);
    }
    QStringList real;
    for (const RealOrbital& orbital : s.realorbitals) {
        real << QString::fromStdString(realCurveName(orbital));
    }
    const Single maxx = s.maxx;
    const QString far = plain(maxx);
    // With plusminus the range runs from -maxx to maxx: maxx 25 reads "from -25 to 25".
    QString text = tr("%1, %2 at Z* = %3, r from %4 to %5 Bohr radii")
                       .arg(s.rfsquare ? tr("Radial distribution") : tr("Radial function"),
                            orbitals.isEmpty() ? tr("no orbital") : listed(orbitals),
                            QString::fromStdString(s.zstore),
                            s.plusminus ? QStringLiteral("-") + far : plain(0), far);
    QStringList sentences = landmarkSentences(s, maxx);
    if (!real.isEmpty()) {
        sentences << tr("the real atom's %1 dashed").arg(listed(real));
    }
    for (const QString& sentence : sentences) {
        text += QStringLiteral("; ") + sentence;
    }
    return text;
}

QString Summary::angular(const PlotState& s) {
    // An angorbital outside nameLines gives the short text before nameLines is indexed.
    if (s.angorbital < 0 || s.angorbital >= static_cast<Integer>(nameLines.size())) {
        return tr("Angular function: no orbital");
    }
    static const std::array<const char*, 5> planes{
        QT_TRANSLATE_NOOP("PlotSummary", "in the xy plane"),
        QT_TRANSLATE_NOOP("PlotSummary", "in the xz plane"),
        QT_TRANSLATE_NOOP("PlotSummary", "in the yz plane"),
        QT_TRANSLATE_NOOP("PlotSummary", "on the cone 45° above the xy plane"),
        QT_TRANSLATE_NOOP("PlotSummary", "in the plane bisecting x and y")};
    const NameLine& line = nameLines[static_cast<std::size_t>(s.angorbital)];
    // An angview outside 0..4 reads "in no plane".
    const QString plane = s.angview >= 0 && s.angview < 5
                              ? tr(planes[static_cast<std::size_t>(s.angview)])
                              : tr("in no plane");
    QString text =
        tr("Angular function %1 %2, %3, %4")
            .arg(fromUtf8(line.letter), spoken(line.cartesian), spoken(line.polar), plane);
    text += QStringLiteral(", ") + (s.afsquare ? tr("squared") : tr("lobes coloured by sign"));
    // The sweep's sum of squared radii, as the plot's "Nodal plane!" reads it.
    if (s.res2 > 0 && static_cast<double>(s.node) < 0.01) {
        text += QStringLiteral("; ") + tr("a nodal plane: the function is zero here");
    }
    return text;
}

} // namespace

QString plotSummary(const PlotState& s, const QString& title) {
    if (title == plotTitle(PlotKind::radial)) {
        return Summary::radial(s);
    }
    if (title == plotTitle(PlotKind::angular)) {
        return Summary::angular(s);
    }
    return {};
}

} // namespace nodalux
