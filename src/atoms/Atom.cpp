#include "atoms/Atom.h"

#include "atoms/ExchangeCorrelation.h"
#include "atoms/PulayMixer.h"
#include "atoms/RadialEquation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nodalux {
namespace {

// Self-consistency is reached when the density-weighted root-mean-square change of the
// potential from one iteration to the next is below this (Hartree): it bounds the first-order
// error of every eigenvalue, and the total energy's error is second order in it.
constexpr double potentialTolerance = 1e-10;
constexpr std::size_t pulayHistory = 8;
constexpr double pulayStep = 0.5;

// The screening of the Thomas-Fermi atom (a rational fit to the universal function), which
// starts the iterations: V = -Z phi(r Z^(1/3) / 0.8853) / r.
double thomasFermiScreening(double x) {
    const double s = std::sqrt(x);
    const double d = 1 + 0.02747 * s + 1.243 * x - 0.1486 * x * s + 0.2302 * x * x +
                     0.007298 * x * x * s + 0.006944 * x * x * x;
    return 1 / d; // 144 / x^3 far out, as the exact function
}

// The electrons' own potential (Hartree plus exchange-correlation) of the Thomas-Fermi atom,
// with the charge seen far out kept at one at least so that every orbital starts bound.
std::vector<double> startingPotential(const RadialGrid& grid, double Z) {
    std::vector<double> v(grid.size());
    const double scale = std::cbrt(Z) / 0.8853;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const double seen = std::max(1.0, Z * thomasFermiScreening(grid[i] * scale));
        v[i] = (Z - seen) / grid[i];
    }
    return v;
}

struct Orbitals {
    bool found = false;
    std::vector<BoundState> states;
    std::vector<double> density; // 4 pi r^2 rho = sum of occupation (rR)^2
};

Orbitals solveOrbitals(const RadialGrid& grid, double Z, const std::vector<double>& own,
                       const std::vector<Subshell>& configuration,
                       const std::vector<double>& guesses) {
    std::vector<double> potential(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        potential[i] = own[i] - Z / grid[i];
    }
    Orbitals result{true, {}, std::vector<double>(grid.size(), 0.0)};
    for (std::size_t k = 0; k < configuration.size(); ++k) {
        const Subshell& s = configuration[k];
        BoundState state = boundState(grid, potential, Z, s.n, s.l, guesses[k]);
        if (!state.found) {
            result.found = false;
            return result;
        }
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const double u = state.values[i] * grid[i];
            result.density[i] += s.electrons * u * u;
        }
        result.states.push_back(std::move(state));
    }
    return result;
}

struct Fields {
    std::vector<double> own;      // Hartree plus exchange-correlation potential
    std::vector<double> hartree;  // Hartree potential
    std::vector<double> xcEnergy; // exchange-correlation energy per electron
};

Fields fields(const RadialGrid& grid, const std::vector<double>& density, bool correlation) {
    const std::size_t size = grid.size();
    std::vector<double> overR(size);
    for (std::size_t i = 0; i < size; ++i) {
        overR[i] = density[i] / grid[i];
    }
    const std::vector<double> inside = grid.runningIntegral(density);
    const std::vector<double> outside = grid.remainingIntegral(overR);
    Fields f{std::vector<double>(size), std::vector<double>(size), std::vector<double>(size)};
    for (std::size_t i = 0; i < size; ++i) {
        const double r = grid[i];
        const double rho = density[i] / (4 * std::numbers::pi * r * r);
        const ExchangeCorrelation xc = localDensity(rho, correlation);
        f.hartree[i] = inside[i] / r + outside[i];
        f.xcEnergy[i] = xc.energy;
        f.own[i] = f.hartree[i] + xc.potential;
    }
    return f;
}

// The energies of the orbitals found in the potential -Z/r + own, whose density made f. The
// kinetic energy is the eigenvalue sum less the potential energy in that same potential.
AtomEnergies energies(const RadialGrid& grid, double Z, const std::vector<Subshell>& configuration,
                      const Orbitals& orbitals, const std::vector<double>& own, const Fields& f) {
    const std::size_t size = grid.size();
    std::vector<double> nuclear(size), hartree(size), xc(size), ownTerm(size);
    for (std::size_t i = 0; i < size; ++i) {
        const double n = orbitals.density[i];
        nuclear[i] = -Z * n / grid[i];
        hartree[i] = 0.5 * n * f.hartree[i];
        xc[i] = n * f.xcEnergy[i];
        ownTerm[i] = n * own[i];
    }
    double sum = 0;
    for (std::size_t k = 0; k < configuration.size(); ++k) {
        sum += configuration[k].electrons * orbitals.states[k].energy;
    }
    AtomEnergies e;
    e.nuclear = grid.integral(nuclear);
    e.kinetic = sum - e.nuclear - grid.integral(ownTerm);
    e.hartree = grid.integral(hartree);
    e.exchangeCorrelation = grid.integral(xc);
    e.total = e.kinetic + e.nuclear + e.hartree + e.exchangeCorrelation;
    return e;
}

double densityWeightedChange(const RadialGrid& grid, const std::vector<double>& density,
                             const std::vector<double>& before, const std::vector<double>& after,
                             double electrons) {
    std::vector<double> weighted(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double d = after[i] - before[i];
        weighted[i] = density[i] * d * d;
    }
    return std::sqrt(grid.integral(weighted) / electrons);
}

AtomOrbital describe(const RadialGrid& grid, const Subshell& s, BoundState&& state) {
    std::vector<double> moment(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double r = grid[i];
        moment[i] = state.values[i] * state.values[i] * r * r * r;
    }
    AtomOrbital o{s.n,
                  s.l,
                  static_cast<double>(s.electrons),
                  state.energy,
                  std::move(state.values),
                  grid.integral(moment),
                  0};
    o.effectiveCharge = (3.0 * s.n * s.n - s.l * (s.l + 1.0)) / (2.0 * o.meanRadius);
    return o;
}

} // namespace

namespace {

void finish(AtomResult& result, const std::vector<Subshell>& configuration, Orbitals&& orbitals) {
    result.status = AtomStatus::Converged;
    for (std::size_t k = 0; k < configuration.size(); ++k) {
        result.orbitals.push_back(
            describe(result.grid, configuration[k], std::move(orbitals.states[k])));
    }
}

// Where to start looking for each eigenvalue in the first potential: the hydrogen-like
// level for Slater's effective charge.
std::vector<double> slaterGuesses(int Z, const std::vector<Subshell>& configuration) {
    std::vector<double> e;
    for (const Subshell& s : configuration) {
        const double charge = std::max(1.0, slater(Z, s.n, s.l).effectiveCharge);
        e.push_back(-0.5 * charge * charge / (s.n * s.n));
    }
    return e;
}

// Where to look for each eigenvalue in the next potential: the last one shifted by the
// first-order change, so that the search usually needs two or three integrations.
std::vector<double> perturbedGuesses(const RadialGrid& grid, const Orbitals& orbitals,
                                     const std::vector<double>& before,
                                     const std::vector<double>& after) {
    std::vector<double> e;
    std::vector<double> weighted(grid.size());
    for (const BoundState& s : orbitals.states) {
        for (std::size_t i = 0; i < grid.size(); ++i) {
            const double u = s.values[i] * grid[i];
            weighted[i] = u * u * (after[i] - before[i]);
        }
        e.push_back(s.energy + grid.integral(weighted));
    }
    return e;
}

void iterate(AtomResult& result, const std::vector<Subshell>& configuration,
             const AtomOptions& options, double electrons) {
    const RadialGrid& grid = result.grid;
    const double Z = result.Z;
    const bool interacting = options.electronInteraction;
    std::vector<double> own =
        interacting ? startingPotential(grid, Z) : std::vector<double>(grid.size(), 0.0);
    std::vector<double> guesses = slaterGuesses(result.Z, configuration);
    std::vector<double> goodInput, goodOutput;
    double retreat = 0.2;
    PulayMixer mixer(pulayHistory, pulayStep);
    for (int iteration = 1; iteration <= options.maxIterations; ++iteration) {
        result.iterations = iteration;
        Orbitals orbitals = solveOrbitals(grid, Z, own, configuration, guesses);
        if (!orbitals.found) {
            if (goodInput.empty()) {
                result.message = "an occupied orbital is not bound in the starting potential";
                return;
            }
            // The extrapolated potential went too far: step back towards the last one that
            // bound every orbital, and start the history afresh.
            mixer.reset();
            for (std::size_t i = 0; i < own.size(); ++i) {
                own[i] = goodInput[i] + retreat * (goodOutput[i] - goodInput[i]);
            }
            retreat *= 0.5;
            continue;
        }
        // Without interaction the electrons' own field is zero (and own is all zeros).
        const Fields f = interacting ? fields(grid, orbitals.density, options.correlation)
                                     : Fields{own, own, own};
        if (!interacting || densityWeightedChange(grid, orbitals.density, own, f.own, electrons) <
                                potentialTolerance) {
            result.energies = energies(grid, Z, configuration, orbitals, own, f);
            finish(result, configuration, std::move(orbitals));
            return;
        }
        goodInput = own;
        goodOutput = f.own;
        retreat = 0.2;
        std::vector<double> next = mixer.next(own, f.own);
        guesses = perturbedGuesses(grid, orbitals, own, next);
        own = std::move(next);
    }
    result.message = "the self-consistent field did not converge in " +
                     std::to_string(options.maxIterations) + " iterations";
}

} // namespace

AtomResult solveAtom(int Z) {
    return solveAtom(Z, AtomOptions{});
}

AtomResult solveAtom(int Z, const AtomOptions& options) {
    return solveAtom(Z, groundState(Z), options);
}

AtomResult solveAtom(int Z, const std::vector<Subshell>& configuration,
                     const AtomOptions& options) {
    AtomResult result;
    result.Z = Z;
    result.configuration = configuration;
    if (Z < 1 || Z > 86) {
        result.message = "no element with atomic number " + std::to_string(Z);
        return result;
    }
    double electrons = 0;
    for (const Subshell& s : configuration) {
        if (s.l < 0 || s.n <= s.l || s.electrons < 0 || s.electrons > 2 * (2 * s.l + 1)) {
            result.message = "not a subshell that can hold its electrons";
            return result;
        }
        electrons += s.electrons;
    }
    if (!(electrons > 0)) {
        result.message = "no electrons to solve for";
        return result;
    }
    // A grid of more than a million points would take minutes and hundreds of megabytes.
    const double points = std::log(options.outermost * Z / options.innermost) / options.step;
    if (!(options.innermost > 0) || !(points > 16) || !(points < 1e6)) {
        result.message = "the grid options do not give a usable grid";
        return result;
    }
    result.status = AtomStatus::NotConverged;
    result.grid = RadialGrid(options.innermost / Z, options.outermost, options.step);
    iterate(result, configuration, options, electrons);
    return result;
}

double AtomResult::radial(std::size_t i, double r) const {
    return i < orbitals.size() ? grid.interpolate(orbitals[i].values, r) : 0.0;
}

double AtomResult::virialRatio() const {
    return -(energies.total - energies.kinetic) / energies.kinetic;
}

} // namespace nodalux
