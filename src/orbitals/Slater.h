#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace nodalux {

struct Element {
    int Z;
    std::string_view symbol;
    std::string_view name;
};

// Hydrogen to radon.
extern const std::array<Element, 86> elements;

// A subshell of a configuration: n, l and how many electrons it holds.
struct Subshell {
    int n;
    int l;
    int electrons;
};

// The ground-state configuration of element Z (1 to 86), in the order the subshells fill
// (Madelung's rule), with the known exceptions (Cr, Cu, Nb, Mo, Ru, Rh, Pd, Ag, La, Ce,
// Gd, Pt, Au) applied. Subshells left empty by an exception are not listed.
std::vector<Subshell> groundState(int Z);

// One kind of term of the shielding sum: this many electrons shielding this much each.
struct ShieldingTerm {
    int electrons;
    double each; // 0.30, 0.35, 0.85 or 1.00
};

// The configuration an electron of subshell (n, l) of element Z is worked in: the ground
// state when (n, l) holds electrons there; else the excited one with the outermost
// electron (highest n, then highest l) moved into (n, l), as a textbook does for lithium's
// 2p (1s² 2p¹) or potassium's 3d ([Ar] 3d¹). Listed in filling order.
struct SlaterConfiguration {
    std::vector<Subshell> subshells;
    bool excited = false;
    Subshell movedFrom{}; // when excited: the subshell the electron left, with 1 electron
};
SlaterConfiguration slaterConfiguration(int Z, int n, int l);

// Slater's estimate of the effective nuclear charge felt by an electron of subshell (n, l)
// of element Z, in the configuration above: the grouping, the terms of the shielding S and
// Z* = Z - S.
struct SlaterResult {
    std::vector<Subshell> configuration;
    bool excited = false;
    Subshell movedFrom{};
    std::vector<std::vector<Subshell>> groups; // (1s) (2s,2p) (3s,3p) (3d) (4s,4p) ...
    std::vector<ShieldingTerm> terms;          // in the order 0.35, 0.85, 1.00
    double shielding = 0;
    double effectiveCharge = 0;
};
SlaterResult slater(int Z, int n, int l);

// Texts for people: "1s² 2s² 2p⁶", "[Ne] 3s¹", "(1s²) (2s² 2p⁶)".
std::string subshellText(const Subshell& subshell);
std::string configurationText(const std::vector<Subshell>& configuration);
std::string shortConfigurationText(int Z);
// A configuration of element Z written the same way, after the noble gas core it holds.
std::string shortConfigurationText(int Z, const std::vector<Subshell>& configuration);
std::string groupingText(const std::vector<std::vector<Subshell>>& groups);
// "8 × 0.85 + 10 × 1.00 = 16.80"
std::string shieldingText(const SlaterResult& result);
// A Z* for the Z* field: up to three decimals, no trailing zeros ("2.2", "6.25"), with a
// point whatever the locale.
std::string chargeText(double effectiveCharge);

} // namespace nodalux
