/*
 * Lists, by name, each PlotState member whose values differ between two states, so a test can
 * report which fields an operation changed rather than only that something changed. The lambda
 * note appends a name only when its comparison is false, and names come out in the order the
 * members are checked, so two equal states give an empty list. realorbitals is compared element by
 * element on four of its fields through a custom predicate, and the other members use their own
 * operator==.
 */
#pragma once

#include "core/PlotState.h"

#include <QStringList>

#include <algorithm>

namespace nodalux::testing {

// The names of the members in which two plot states differ, every member compared.
inline QStringList stateDifferences(const PlotState& a, const PlotState& b) {
    // Stays empty when both states agree on every checked member, which is what callers compare
    // against.
    QStringList differ;
    // Captures the list by reference; each name is read as Latin-1, which fits the plain ASCII
    // names passed below.
    const auto note = [&differ](const char* name, bool same) {
        if (!same) {
            differ << QString::fromLatin1(name);
        }
    };
    note("radchoice", a.radchoice == b.radchoice);
    note("norbit", a.norbit == b.norbit);
    note("n", a.n == b.n);
    note("L", a.L == b.L);
    note("name", a.name == b.name);
    note("z", a.z == b.z);
    note("zstore", a.zstore == b.zstore);
    note("maxx", a.maxx == b.maxx);
    note("rfsquare", a.rfsquare == b.rfsquare);
    note("plusminus", a.plusminus == b.plusminus);
    note("landmarks", a.landmarks == b.landmarks);
    // The four-iterator std::equal returns false when the vectors differ in length, so an added or
    // removed orbital also counts as a difference.
    note("realorbitals",
         std::equal(a.realorbitals.begin(), a.realorbitals.end(), b.realorbitals.begin(),
                    b.realorbitals.end(), [](const RealOrbital& x, const RealOrbital& y) {
                        // Only element, n, L and meanRadius decide equality; meanRadius is
                        // compared exactly, so even a tiny floating-point change is reported.
                        return x.element == y.element && x.n == y.n && x.L == y.L &&
                               x.meanRadius == y.meanRadius;
                    }));
    note("angorbital", a.angorbital == b.angorbital);
    note("angview", a.angview == b.angview);
    note("afsquare", a.afsquare == b.afsquare);
    note("canvaswidth", a.canvaswidth == b.canvaswidth);
    note("canvasheight", a.canvasheight == b.canvasheight);
    note("bord", a.bord == b.bord);
    note("ibord", a.ibord == b.ibord);
    note("x0", a.x0 == b.x0);
    note("y0", a.y0 == b.y0);
    note("w0", a.w0 == b.w0);
    note("textfontsize", a.textfontsize == b.textfontsize);
    note("pf", a.pf == b.pf);
    note("maxy", a.maxy == b.maxy);
    note("miny", a.miny == b.miny);
    note("res", a.res == b.res);
    note("res2", a.res2 == b.res2);
    note("aspect", a.aspect == b.aspect);
    note("node", a.node == b.node);
    note("linethickness", a.linethickness == b.linethickness);
    note("ifont", a.ifont == b.ifont);
    note("ipf", a.ipf == b.ipf);
    note("istamp", a.istamp == b.istamp);
    note("psettings", a.psettings == b.psettings);
    note("CR", a.CR == b.CR);
    note("appname", a.appname == b.appname);
    note("version", a.version == b.version);
    note("websource", a.websource == b.websource);
    note("symbol_theta", a.symbol_theta == b.symbol_theta);
    note("symbol_phi", a.symbol_phi == b.symbol_phi);
    note("symbol_theta_upper", a.symbol_theta_upper == b.symbol_theta_upper);
    note("symbol_phi_upper", a.symbol_phi_upper == b.symbol_phi_upper);
    note("symbol_psi_upper", a.symbol_psi_upper == b.symbol_psi_upper);
    note("kolor", a.kolor == b.kolor);
    return differ;
}

} // namespace nodalux::testing
