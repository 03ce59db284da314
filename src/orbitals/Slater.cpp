/*
 * Works out ground-state electron configurations for hydrogen to radon, Slater's shielding
 * estimate for one electron, and the texts that show both. groundState fills subshells in
 * Madelung's order and then applies the exception table. slaterConfiguration starts from that
 * ground state and, when the asked-for subshell is empty, moves one outer electron into it. slater
 * sorts that configuration into Slater's groups and sums the shielding terms. The text functions
 * only format Subshell lists and SlaterResult values and keep no state.
 */
#include "orbitals/Slater.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace nodalux {

// Entry i holds the element with Z = i + 1; shortConfigurationText relies on this when it reads a
// noble gas's symbol at index core - 1.
const std::array<Element, 86> elements{{
    {1, "H", "Hydrogen"},     {2, "He", "Helium"},        {3, "Li", "Lithium"},
    {4, "Be", "Beryllium"},   {5, "B", "Boron"},          {6, "C", "Carbon"},
    {7, "N", "Nitrogen"},     {8, "O", "Oxygen"},         {9, "F", "Fluorine"},
    {10, "Ne", "Neon"},       {11, "Na", "Sodium"},       {12, "Mg", "Magnesium"},
    {13, "Al", "Aluminium"},  {14, "Si", "Silicon"},      {15, "P", "Phosphorus"},
    {16, "S", "Sulfur"},      {17, "Cl", "Chlorine"},     {18, "Ar", "Argon"},
    {19, "K", "Potassium"},   {20, "Ca", "Calcium"},      {21, "Sc", "Scandium"},
    {22, "Ti", "Titanium"},   {23, "V", "Vanadium"},      {24, "Cr", "Chromium"},
    {25, "Mn", "Manganese"},  {26, "Fe", "Iron"},         {27, "Co", "Cobalt"},
    {28, "Ni", "Nickel"},     {29, "Cu", "Copper"},       {30, "Zn", "Zinc"},
    {31, "Ga", "Gallium"},    {32, "Ge", "Germanium"},    {33, "As", "Arsenic"},
    {34, "Se", "Selenium"},   {35, "Br", "Bromine"},      {36, "Kr", "Krypton"},
    {37, "Rb", "Rubidium"},   {38, "Sr", "Strontium"},    {39, "Y", "Yttrium"},
    {40, "Zr", "Zirconium"},  {41, "Nb", "Niobium"},      {42, "Mo", "Molybdenum"},
    {43, "Tc", "Technetium"}, {44, "Ru", "Ruthenium"},    {45, "Rh", "Rhodium"},
    {46, "Pd", "Palladium"},  {47, "Ag", "Silver"},       {48, "Cd", "Cadmium"},
    {49, "In", "Indium"},     {50, "Sn", "Tin"},          {51, "Sb", "Antimony"},
    {52, "Te", "Tellurium"},  {53, "I", "Iodine"},        {54, "Xe", "Xenon"},
    {55, "Cs", "Caesium"},    {56, "Ba", "Barium"},       {57, "La", "Lanthanum"},
    {58, "Ce", "Cerium"},     {59, "Pr", "Praseodymium"}, {60, "Nd", "Neodymium"},
    {61, "Pm", "Promethium"}, {62, "Sm", "Samarium"},     {63, "Eu", "Europium"},
    {64, "Gd", "Gadolinium"}, {65, "Tb", "Terbium"},      {66, "Dy", "Dysprosium"},
    {67, "Ho", "Holmium"},    {68, "Er", "Erbium"},       {69, "Tm", "Thulium"},
    {70, "Yb", "Ytterbium"},  {71, "Lu", "Lutetium"},     {72, "Hf", "Hafnium"},
    {73, "Ta", "Tantalum"},   {74, "W", "Tungsten"},      {75, "Re", "Rhenium"},
    {76, "Os", "Osmium"},     {77, "Ir", "Iridium"},      {78, "Pt", "Platinum"},
    {79, "Au", "Gold"},       {80, "Hg", "Mercury"},      {81, "Tl", "Thallium"},
    {82, "Pb", "Lead"},       {83, "Bi", "Bismuth"},      {84, "Po", "Polonium"},
    {85, "At", "Astatine"},   {86, "Rn", "Radon"},
}};

namespace {

// A subshell by its quantum numbers alone, with no electron count.
struct Filling {
    int n;
    int l;
};

// Madelung's order, as far as radon needs it.
constexpr std::array<Filling, 15> fillingOrder{{
    {1, 0},
    {2, 0},
    {2, 1},
    {3, 0},
    {3, 1},
    {4, 0},
    {3, 2},
    {4, 1},
    {5, 0},
    {4, 2},
    {5, 1},
    {6, 0},
    {4, 3},
    {5, 2},
    {6, 1},
}};

// Moves `electrons` electrons of element Z from subshell `from` into subshell `to`. Each `from` in
// the table holds electrons in the Madelung filling of its Z, so groundState finds it.
struct Exception {
    int Z;
    Filling from;
    Filling to;
    int electrons;
};

// Ground states that differ from Madelung's order: electrons moved from one subshell to
// another.
constexpr std::array<Exception, 13> exceptions{{
    {24, {4, 0}, {3, 2}, 1}, // Cr
    {29, {4, 0}, {3, 2}, 1}, // Cu
    {41, {5, 0}, {4, 2}, 1}, // Nb
    {42, {5, 0}, {4, 2}, 1}, // Mo
    {44, {5, 0}, {4, 2}, 1}, // Ru
    {45, {5, 0}, {4, 2}, 1}, // Rh
    {46, {5, 0}, {4, 2}, 2}, // Pd
    {47, {5, 0}, {4, 2}, 1}, // Ag
    {57, {4, 3}, {5, 2}, 1}, // La
    {58, {4, 3}, {5, 2}, 1}, // Ce
    {64, {4, 3}, {5, 2}, 1}, // Gd
    {78, {6, 0}, {5, 2}, 1}, // Pt
    {79, {6, 0}, {5, 2}, 1}, // Au
}};

// Indexed by l, so l must lie in 0 to 5.
constexpr std::string_view letters = "spdfgh";

// Replaces each decimal digit of number with its superscript character, so 10 becomes "¹⁰".
std::string superscript(int number) {
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string plain = std::to_string(number);
    std::string text;
    for (const char c : plain) {
        text += digits[c - '0'];
    }
    return text;
}

// Always with a point, whatever the locale: the Z* field reads it back.
std::string fixed(double value, int decimals) {
    // to_chars keeps the decimal point independent of the locale. 400 bytes hold the integer
    // digits of any finite double (at most 309) plus the few decimals asked for here. Any failure
    // gives "0".
    char buffer[400];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc{} ? std::string(buffer, end) : std::string("0");
}

// The rank of a subshell's group in Slater's order: (ns, np) share one, (nd) and (nf) have
// their own, after (ns, np) of the same n.
int groupRank(int n, int l) {
    // Example: 3s and 3p rank 9, 3d 10, 4s and 4p 12, 4d 13, 4f 14 and 5s 15, so 3d sorts before
    // 4s and 4f before 5s.
    return 3 * n + (l <= 1 ? 0 : l - 1);
}

// The configuration in Slater's groups, in their order.
std::vector<std::vector<Subshell>> slaterGroups(std::vector<Subshell> configuration) {
    // Sorts by group rank, then by l so that s comes before p inside a group. The configuration is
    // taken by value, so the caller's filling order is untouched.
    std::sort(configuration.begin(), configuration.end(), [](const Subshell& a, const Subshell& b) {
        return groupRank(a.n, a.l) != groupRank(b.n, b.l)
                   ? groupRank(a.n, a.l) < groupRank(b.n, b.l)
                   : a.l < b.l;
    });
    std::vector<std::vector<Subshell>> groups;
    for (const Subshell& s : configuration) {
        // A new group starts whenever the rank differs from that of the last group's first
        // subshell. The sort puts each rank in one run, so every rank forms exactly one group.
        if (groups.empty() ||
            groupRank(groups.back().front().n, groups.back().front().l) != groupRank(s.n, s.l)) {
            groups.emplace_back();
        }
        groups.back().push_back(s);
    }
    return groups;
}

} // namespace

// Example: Cr (24) fills up to 4s² 3d⁴, and its exception moves one 4s electron, giving 4s¹ 3d⁵.
std::vector<Subshell> groundState(int Z) {
    std::vector<Subshell> configuration;
    // Outside 1 to 86 the result is empty, and slaterConfiguration passes that through unchanged.
    if (Z < 1 || Z > 86) {
        return configuration;
    }
    int left = Z;
    for (const Filling& f : fillingOrder) {
        if (left == 0) {
            break;
        }
        // Each subshell takes at most 2(2l + 1) electrons, and the last one reached takes what is
        // left. The 15 entries hold 86 electrons in all, exactly enough for radon.
        const int take = std::min(left, 2 * (2 * f.l + 1));
        configuration.push_back({f.n, f.l, take});
        left -= take;
    }
    for (const Exception& e : exceptions) {
        if (e.Z != Z) {
            continue;
        }
        auto find = [&](Filling f) {
            return std::find_if(configuration.begin(), configuration.end(),
                                [&](const Subshell& s) { return s.n == f.n && s.l == f.l; });
        };
        // Example: Pd (46) fills as 5s² 4d⁸; moving 2 electrons leaves 5s with 0, and the erase
        // below drops it, giving 4d¹⁰.
        auto from = find(e.from);
        from->electrons -= e.electrons;
        auto to = find(e.to);
        // A target subshell that filling never reached, such as La's 5d, goes right after the
        // source. La then ends as 6s² 5d¹ once its emptied 4f is erased.
        if (to == configuration.end()) {
            configuration.insert(from + 1, {e.to.n, e.to.l, e.electrons});
        } else {
            to->electrons += e.electrons;
        }
        // Subshells emptied by the move are removed, so no listed subshell holds zero electrons.
        configuration.erase(std::remove_if(configuration.begin(), configuration.end(),
                                           [](const Subshell& s) { return s.electrons == 0; }),
                            configuration.end());
    }
    return configuration;
}

// Examples: lithium's 2p takes the 2s¹ electron, giving 1s² 2p¹, and potassium's 3d takes 4s¹,
// giving [Ar] 3d¹. An (n, l) that already holds electrons, or a Z with no ground state, returns
// the ground state with excited false.
SlaterConfiguration slaterConfiguration(int Z, int n, int l) {
    SlaterConfiguration chosen{groundState(Z), false, {}};
    std::vector<Subshell>& shells = chosen.subshells;
    const auto holds = [&](const Subshell& s) { return s.n == n && s.l == l; };
    if (shells.empty() || std::any_of(shells.begin(), shells.end(), holds)) {
        return chosen;
    }
    // The outermost electron: of the highest n, and of the highest l within it.
    const auto outermost =
        std::max_element(shells.begin(), shells.end(), [](const Subshell& a, const Subshell& b) {
            return a.n != b.n ? a.n < b.n : a.l < b.l;
        });
    chosen.excited = true;
    chosen.movedFrom = {outermost->n, outermost->l, 1};
    // The electron's old subshell is dropped when it empties, as lithium's 2s does.
    if (--outermost->electrons == 0) {
        shells.erase(outermost);
    }
    // In the place the subshell fills, by Madelung's rule (n + l, then n).
    const auto fillsAfter = [](const Subshell& a, const Subshell& b) {
        return a.n + a.l != b.n + b.l ? a.n + a.l > b.n + b.l : a.n > b.n;
    };
    const Subshell target{n, l, 1};
    // The new subshell goes before the first one that fills after it (larger n + l, or equal n + l
    // and larger n), or at the end. Potassium's 3d has n + l = 5, and nothing left in 1s² to 3p⁶
    // fills later, so it is appended.
    const auto place = std::find_if(shells.begin(), shells.end(),
                                    [&](const Subshell& s) { return fillsAfter(s, target); });
    shells.insert(place, target);
    return chosen;
}

// Example: for potassium's 4s there is no other 4s or 4p electron. The 8 electrons of 3s and 3p
// count 0.85 each and the 10 in shells 1 and 2 count 1.00 each, so S = 16.80 and Z* = 2.20.
SlaterResult slater(int Z, int n, int l) {
    SlaterResult result;
    const SlaterConfiguration chosen = slaterConfiguration(Z, n, l);
    result.configuration = chosen.subshells;
    result.excited = chosen.excited;
    result.movedFrom = chosen.movedFrom;
    result.groups = slaterGroups(chosen.subshells);
    const std::vector<Subshell>& configuration = chosen.subshells;

    int same = 0;
    int inner = 0;  // shell n - 1, for an s or p electron
    int deeper = 0; // everything counted at 1.00
    const int rank = groupRank(n, l);
    for (const Subshell& s : configuration) {
        int count = s.electrons;
        if (s.n == n && s.l == l) {
            // The electron under study does not shield itself.
            --count; // the electron itself
        }
        const int otherRank = groupRank(s.n, s.l);
        if (otherRank == rank) {
            same += count;
        } else if (otherRank > rank) {
            continue;
        } else if (l >= 2 || s.n <= n - 2) {
            deeper += count; // all inner electrons of a d or f, and the shells below n - 1
        } else if (s.n == n - 1) {
            inner += count;
        }
    }
    // A 1s partner shields 0.30 instead of 0.35. Terms are added only when nonzero, so hydrogen's
    // 1s has none.
    if (same > 0) {
        result.terms.push_back({same, n == 1 ? 0.30 : 0.35});
    }
    if (inner > 0) {
        result.terms.push_back({inner, 0.85});
    }
    if (deeper > 0) {
        result.terms.push_back({deeper, 1.00});
    }
    for (const ShieldingTerm& term : result.terms) {
        result.shielding += term.electrons * term.each;
    }
    // The factors are multiples of 0.05: keep the sum exact to the last shown digit.
    result.shielding = std::round(result.shielding * 100) / 100;
    result.effectiveCharge = Z - result.shielding;
    return result;
}

// l indexes letters, so it must lie in 0 to 5.
std::string subshellText(const Subshell& s) {
    return std::to_string(s.n) + letters[static_cast<std::size_t>(s.l)] + superscript(s.electrons);
}

std::string configurationText(const std::vector<Subshell>& configuration) {
    std::string text;
    for (const Subshell& s : configuration) {
        text += (text.empty() ? "" : " ") + subshellText(s);
    }
    return text;
}

std::string shortConfigurationText(int Z) {
    return shortConfigurationText(Z, groundState(Z));
}

std::string shortConfigurationText(int Z, const std::vector<Subshell>& full) {
    // Cores go only up to xenon, so radon is shown after [Xe].
    static constexpr std::array<int, 5> nobleGases{2, 10, 18, 36, 54};
    int core = 0;
    for (const int gas : nobleGases) {
        // The core is the largest noble gas strictly below Z, so neon itself is shown as [He] 2s²
        // 2p⁶. For Z of 1 or 2 there is no core, and the configuration is written in full.
        if (gas < Z) {
            core = gas;
        }
    }
    if (core == 0) {
        return configurationText(full);
    }
    // The core's subshells, as the noble gas holds them, are dropped from the front.
    const std::vector<Subshell> coreShells = groundState(core);
    std::vector<Subshell> rest;
    // A subshell is dropped only when the core holds it with the same electron count. Lithium's
    // excited 1s² 2p¹ therefore becomes [He] 2p¹.
    for (const Subshell& s : full) {
        const bool inCore =
            std::any_of(coreShells.begin(), coreShells.end(), [&](const Subshell& c) {
                return c.n == s.n && c.l == s.l && c.electrons == s.electrons;
            });
        if (!inCore) {
            rest.push_back(s);
        }
    }
    // Index core - 1 reads the element with Z = core.
    const std::string symbol(elements[static_cast<std::size_t>(core - 1)].symbol);
    return "[" + symbol + "]" + (rest.empty() ? "" : " " + configurationText(rest));
}

// Wraps each group's subshells in parentheses, separated by spaces: "(1s²) (2s² 2p⁶)".
std::string groupingText(const std::vector<std::vector<Subshell>>& groups) {
    std::string text;
    for (const auto& group : groups) {
        text += (text.empty() ? "(" : " (") + configurationText(group) + ")";
    }
    return text;
}

std::string shieldingText(const SlaterResult& result) {
    // No terms means no shielding electron at all, as for hydrogen's 1s.
    if (result.terms.empty()) {
        return "0.00";
    }
    std::string text;
    for (const ShieldingTerm& term : result.terms) {
        text += (text.empty() ? "" : " + ") + std::to_string(term.electrons) + " × " +
                fixed(term.each, 2);
    }
    return text + " = " + fixed(result.shielding, 2);
}

// Rounds to three decimals, then strips trailing zeros and a bare point: 2.2 is first written
// "2.200" and shown as "2.2", and 1 becomes "1".
std::string chargeText(double effectiveCharge) {
    std::string text = fixed(effectiveCharge, 3);
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace nodalux
