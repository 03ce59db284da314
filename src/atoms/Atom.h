#pragma once

#include "atoms/RadialGrid.h"
#include "orbitals/Slater.h"

#include <cstddef>
#include <string>
#include <vector>

namespace nodalux {

// One occupied subshell of a self-consistent atom.
struct AtomOrbital {
    int n = 0;
    int l = 0;
    double occupation = 0;
    double eigenvalue = 0;      // Hartree
    std::vector<double> values; // R(r_i) on the atom's grid: integral of R^2 r^2 dr is 1,
                                // positive near the nucleus
    double meanRadius = 0;      // <r> in Bohr radii
    double effectiveCharge = 0; // the Z of the hydrogen-like (n, l) with the same <r>
};

// The total energy and its parts, in Hartree.
struct AtomEnergies {
    double total = 0;
    double kinetic = 0;
    double hartree = 0; // electron-electron Coulomb repulsion
    double nuclear = 0; // electron-nucleus attraction
    double exchangeCorrelation = 0;
};

enum class AtomStatus { Converged, NotConverged, InvalidInput };

struct AtomOptions {
    bool electronInteraction = true; // off: bare hydrogen-like orbitals in -Z/r
    bool correlation = true;         // off: exchange only
    double step = 0.004;             // of the grid, in ln r
    double innermost = 1e-5;         // first radius times Z
    double outermost = 120;          // last radius, Bohr radii
    int maxIterations = 300;
};

struct AtomResult {
    AtomStatus status = AtomStatus::InvalidInput;
    std::string message; // why a solve failed; empty when it converged
    int Z = 0;
    int iterations = 0;
    std::vector<Subshell> configuration;
    AtomEnergies energies;
    RadialGrid grid;
    std::vector<AtomOrbital> orbitals; // empty unless converged; in configuration order

    // R(r) of orbital i at any r, interpolated between the grid points; 0 far outside.
    double radial(std::size_t i, double r) const;
    // -V/T, with V every energy but the kinetic one.
    double virialRatio() const;
};

// Kohn-Sham local-density atom Z (1 to 86) in its ground configuration (groundState, whose
// exceptions are also those of NIST's local-density tables for H to Rn): Slater exchange and
// Vosko-Wilk-Nusair correlation, non-relativistic, spherically averaged occupations.
// Deterministic and free of shared state, so atoms may be solved on several threads at once.
AtomResult solveAtom(int Z);
AtomResult solveAtom(int Z, const AtomOptions& options);
AtomResult solveAtom(int Z, const std::vector<Subshell>& configuration, const AtomOptions& options);

} // namespace nodalux
