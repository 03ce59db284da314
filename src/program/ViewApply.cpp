/*
 * Copies a stored view into a PlotState field by field. setFontChoice, takeCharges and
 * processRadial then set the values that depend on the font choice, the charges and the radius.
 */
#include "program/ViewApply.h"

#include "core/Conversions.h"
#include "windows/Preferences.h"
#include "windows/RadialSelection.h"

namespace nodalux {

void applyView(PlotState& s, const ViewSettings& v) {
    // radchoice is indexed by the view's count of orbitals, so it must be at least as long as
    // v.orbitals.
    for (std::size_t i = 0; i < v.orbitals.size(); ++i) {
        s.radchoice[i] = v.orbitals[i] ? 1 : 0;
    }
    s.rfsquare = v.distribution;
    s.plusminus = v.plusminus;
    s.landmarks = v.landmarks;
    s.angorbital = v.angorbital;
    s.angview = v.angview;
    s.afsquare = v.squared;
    s.orbitaln = v.orbitaln;
    s.orbitalang = v.orbitalang;
    s.orbitalz = v.orbitalz;
    s.orbitalprob = v.orbitalprob;
    s.orbitalview = v.orbitalview;
    s.orbitalplane = v.orbitalplane;
    s.linethickness = v.linethickness;
    s.ipf = v.ipf;
    s.istamp = v.stamp ? 1 : 0;
    s.colours = v.colours;
    s.linestyles = v.linestyles;
    setFontChoice(s, static_cast<int>(v.ifont / 2 + 2));
    takeCharges(s, v.charges);
    processRadial(s, v.charges, singleToText(v.maxx));
}

} // namespace nodalux
