/*
 * Holds the links between lesson views and the rest of the program: name-to-index lookups for the
 * texts a lesson file uses, captureView to copy a PlotState into a ViewSettings, checkView to test
 * every value against its range, and describeView for a short label. checkView stops at the first
 * value out of range and returns an English phrase, or an empty text; viewFromJson in the lesson
 * reader relies on that. describeView indexes the name tables directly, so it expects a view that
 * has passed checkView.
 */
#include "lessons/ViewSettings.h"

#include "core/Conversions.h"
#include "orbitals/RadialOrbitals.h"
#include "volume/Orbital3D.h"

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// The position of the exact, case-sensitive match is the index: "cone" in orientationNames gives
// 3.
template <std::size_t count>
std::optional<Integer> indexIn(const std::array<std::string_view, count>& names,
                               std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<Integer>(found - names.begin());
}

} // namespace

// The orbital's own index field is returned, not its place in radialOrbitals.
std::optional<Integer> radialIndexOf(std::string_view name) {
    for (const auto& orbital : radialOrbitals) {
        if (orbital.name == name) {
            return orbital.index;
        }
    }
    return std::nullopt;
}

std::optional<Integer> angularIndexOf(std::string_view name) {
    return indexIn(angularNames, name);
}

std::optional<Integer> orientationIndexOf(std::string_view name) {
    return indexIn(orientationNames, name);
}

std::optional<Integer> orbitalViewIndexOf(std::string_view name) {
    return indexIn(orbitalViewNames, name);
}

std::optional<Integer> cutPlaneIndexOf(std::string_view name) {
    return indexIn(cutPlaneNames, name);
}

std::optional<Integer> colourIndexOf(std::string_view name) {
    return indexIn(colourNames, name);
}

// The orbital plot takes precedence: angular and orbital both true capture an orbital view with
// angular false.
ViewSettings captureView(const PlotState& s, bool angular, bool orbital) {
    ViewSettings v;
    v.angular = angular && !orbital;
    v.orbital = orbital;
    v.orbitaln = s.orbitaln;
    v.orbitalang = s.orbitalang;
    v.orbitalz = s.orbitalz;
    v.orbitalprob = s.orbitalprob;
    v.orbitalview = s.orbitalview;
    v.orbitalplane = s.orbitalplane;
    // Only the value 1 counts as ticked; any other value leaves the orbital unticked.
    for (std::size_t i = 0; i < v.orbitals.size(); ++i) {
        v.orbitals[i] = s.radchoice[i] == 1;
    }
    v.charges = s.zstore;
    v.maxx = s.maxx;
    v.distribution = s.rfsquare;
    v.plusminus = s.plusminus;
    v.landmarks = s.landmarks;
    v.angorbital = s.angorbital;
    v.angview = s.angview;
    v.squared = s.afsquare;
    v.linethickness = s.linethickness;
    v.ifont = s.ifont;
    v.ipf = s.ipf;
    v.stamp = s.istamp == 1;
    v.colours = s.colours;
    v.linestyles = s.linestyles;
    return v;
}

namespace {

// The index range is checked before isPlotted so that the message can look the name up among the
// 16.
std::string checkOrbital(const ViewSettings& v) {
    if (v.orbitaln < 1 || v.orbitaln > 6) {
        return "its orbital's n " + integerToText(v.orbitaln) + " is not 1 to 6";
    }
    if (v.orbitalang < 0 || v.orbitalang >= static_cast<Integer>(angularNames.size())) {
        return "its orbital's angular function " + integerToText(v.orbitalang) +
               " is not one of the 16";
    }
    if (!isPlotted({v.orbitaln, v.orbitalang, 1.0})) {
        const std::int64_t l = angularL(v.orbitalang);
        return "its orbital's angular function \"" +
               std::string(angularNames[static_cast<std::size_t>(v.orbitalang)]) +
               "\" has l = " + integerToText(l) + " and needs n above " + integerToText(l) +
               ", not n = " + integerToText(v.orbitaln);
    }
    // Checking isfinite first refuses NaN and infinities, which the comparisons alone would let
    // through or misjudge.
    if (!std::isfinite(v.orbitalz) || v.orbitalz <= 0.0f || v.orbitalz > maxOrbitalZ) {
        return "its orbital's Z* " + singleToText(v.orbitalz) + " is not above 0 and at most " +
               singleToText(maxOrbitalZ);
    }
    // The negated form also refuses NaN, for which both comparisons are false.
    if (!(v.orbitalprob >= 5.0f && v.orbitalprob <= 99.0f)) {
        return "its enclosed probability " + singleToText(v.orbitalprob) + " is not 5 to 99";
    }
    if (v.orbitalview < 0 || v.orbitalview > 2) {
        return "its orbital view " + integerToText(v.orbitalview) + " is not 0 to 2";
    }
    if (v.orbitalplane < 0 || v.orbitalplane > 3) {
        return "its cut plane " + integerToText(v.orbitalplane) + " is not 0 to 3";
    }
    return {};
}

} // namespace

// All settings are checked whatever plot the view shows, since a view brings back every chooser;
// the checks run in a fixed order and the first one failing is reported.
std::string checkView(const ViewSettings& v) {
    if (v.charges.size() > maxChargesLength) {
        return "its Z* text is longer than " + integerToText(maxChargesLength) + " characters";
    }
    if (!std::isfinite(v.maxx) || v.maxx <= 0.0f || v.maxx > maxRadius) {
        return "its maximum radius " + singleToText(v.maxx) + " is not above 0 and at most " +
               singleToText(maxRadius);
    }
    if (v.angorbital < 0 || v.angorbital > 15) {
        return "its angular orbital " + integerToText(v.angorbital) + " is not 0 to 15";
    }
    if (v.angview < 0 || v.angview > 4) {
        return "its orientation " + integerToText(v.angview) + " is not 0 to 4";
    }
    if (std::string problem = checkOrbital(v); !problem.empty()) {
        return problem;
    }
    if (v.linethickness < 1 || v.linethickness > 5) {
        return "its line thickness " + integerToText(v.linethickness) + " is not 1 to 5";
    }
    // Only even sizes from -4 to 4 pass: -2 is accepted, 3 fails the remainder test and 6 the
    // range.
    if (v.ifont < -4 || v.ifont > 4 || v.ifont % 2 != 0) {
        return "its font size " + integerToText(v.ifont) + " is not -4, -2, 0, 2 or 4";
    }
    if (v.ipf < 0 || v.ipf > 5) {
        return "its saving size " + integerToText(v.ipf) + " is not 0 to 5";
    }
    if (v.colours < 0 || v.colours >= static_cast<Integer>(colourNames.size())) {
        return "its colours " + integerToText(v.colours) + " are not 0 or 1";
    }
    return {};
}

// An orbital view reads as n, the angular name and Z*, then "xz cut" when the view is 1, the
// percentage when it is 0, and the percentage plus " and xz cut" when it is 2.
std::string describeView(const ViewSettings& v) {
    if (v.orbital) {
        std::string text = integerToText(v.orbitaln) +
                           std::string(angularNames[static_cast<std::size_t>(v.orbitalang)]) +
                           ", Z* = " + singleToText(v.orbitalz) + ", ";
        text += v.orbitalview == 1
                    ? std::string(cutPlaneNames[static_cast<std::size_t>(v.orbitalplane)]) + " cut"
                    : singleToText(v.orbitalprob) + " %";
        return v.orbitalview == 2
                   ? text + " and " +
                         std::string(cutPlaneNames[static_cast<std::size_t>(v.orbitalplane)]) +
                         " cut"
                   : text;
    }
    if (v.angular) {
        std::string text(angularNames[static_cast<std::size_t>(v.angorbital)]);
        text += ", ";
        text += orientationNames[static_cast<std::size_t>(v.angview)];
        // Only the three planes get " plane"; the cone (3) and the bisector (4) stand alone, as in
        // "d z2, xz plane, squared".
        text += v.angview < 3 ? " plane" : "";
        return v.squared ? text + ", squared" : text;
    }
    // The ticked radial orbitals are joined in the chooser's order, with "no orbital" when none is
    // ticked; the Z* text follows as typed.
    std::string text;
    for (const auto& orbital : radialOrbitals) {
        if (v.orbitals[static_cast<std::size_t>(orbital.index)]) {
            text += (text.empty() ? "" : ", ") + std::string(orbital.name);
        }
    }
    return (text.empty() ? std::string("no orbital") : text) + "; Z* = " + v.charges;
}

} // namespace nodalux
