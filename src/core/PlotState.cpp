/*
 * Encodes code points as UTF-8 and fills a PlotState with the values a run starts with. The symbol
 * texts that setStartValues stores come from fromCodePoint.
 */
#include "core/PlotState.h"

namespace nodalux {

// Picks one to four bytes by the size of the code point. For example, U+03B8 is below 0x800 and
// gives 0xC0|0x0E = 0xCE and then 0x80|0x38 = 0xB8; code points from 0x10000 up take four bytes.
std::string fromCodePoint(char32_t c) {
    std::string text;
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

void setStartValues(PlotState& s) {
    s.CR = "\n";
    s.appname = "nodalux(linux)";
    s.symbol_theta = fromCodePoint(U'\u03B8');
    s.symbol_theta_upper = fromCodePoint(U'\u0398');
    s.symbol_phi = fromCodePoint(U'\u03C6');
    s.symbol_phi_upper = fromCodePoint(U'\u03A6');
    s.symbol_psi_upper = fromCodePoint(U'\u03A8');
    s.pf = 1.0f;
    s.ipf = 4;
    // z is only grown when it is empty, so that z[0] exists. A default state's 21 entries are
    // kept.
    if (s.z.empty()) {
        s.z.resize(1);
    }
    s.z[0] = "0";
    s.zstore = "1";
    s.maxx = 25.0f;
    s.norbit = 0;
    s.ifont = 0;
    s.istamp = 1;
    s.angview = 0;
    s.angorbital = 0;
    s.rfsquare = true;
    s.afsquare = true;
    s.orbitaln = 2;
    s.orbitalang = 1;
    s.orbitalz = 1.0f;
    s.orbitalprob = 90.0f;
    s.orbitalview = 2;
    s.orbitalplane = 1;
    s.plusminus = false;
    s.linethickness = 2;
    s.colours = 0;
    s.linestyles = false;
    s.kolor = startColors;
}

} // namespace nodalux
