// Solves every atom H to Rn on one thread and compares it with NIST's local-density tables.
// Each atom is timed by the thread's own CPU clock (the median of the repetitions), so that
// other processes on a shared machine do not count.
#include "ReferenceAtoms.h"
#include "atoms/Atom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

using namespace nodalux;

namespace {

// Reads the thread's own CPU clock, so time used by other threads and processes is left out;
// seconds and nanoseconds are combined into milliseconds, so 2 s and 500000 ns give 2000.5.
double threadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Takes the vector by value, so sorting leaves the caller's order alone. An odd count gives the
// middle value and an even count averages the two middle ones: {1, 3, 4, 9} gives 3.5. The vector
// must not be empty.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
}

// The largest absolute differences in Hartree over all converged atoms, one per kind of
// comparison; starting at 0 lets each std::max fold in a new value.
struct Worst {
    double total = 0;
    double eigenvalue = 0;
    double part = 0;
};

// totalEnergy is indexed by Z - 1, so it needs one entry for each Z from 1 up to the last atom
// solved.
void compare(const AtomResult& atom, Worst& worst) {
    const std::size_t z = static_cast<std::size_t>(atom.Z);
    worst.total =
        std::max(worst.total, std::fabs(atom.energies.total - reference::totalEnergy[z - 1]));
    // Each reference eigenvalue counts only against the atom's orbital with the same Z, n and l; a
    // reference entry with no such orbital adds nothing.
    for (const reference::Eigenvalue& e : reference::eigenvalues) {
        for (const AtomOrbital& o : atom.orbitals) {
            if (e.Z == atom.Z && o.n == e.n && o.l == e.l) {
                worst.eigenvalue = std::max(worst.eigenvalue, std::fabs(o.eigenvalue - e.value));
            }
        }
    }
    // The kinetic, Hartree, nuclear and exchange-correlation differences all go into one maximum,
    // so the printout does not tell which term was furthest off.
    for (const reference::EnergyParts& p : reference::energyParts) {
        if (p.Z == atom.Z) {
            const AtomEnergies& e = atom.energies;
            for (const double d :
                 {e.kinetic - p.kinetic, e.hartree - p.hartree, e.nuclear - p.nuclear,
                  e.exchangeCorrelation - p.exchangeCorrelation}) {
                worst.part = std::max(worst.part, std::fabs(d));
            }
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    // A count of zero, a negative count or non-numeric text (atoi gives 0) is raised to 1, so each
    // atom has at least one time for median.
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<double> perAtom;
    Worst worst;
    int failed = 0;
    for (int Z = 1; Z <= 86; ++Z) {
        std::vector<double> times;
        AtomResult atom;
        for (int k = 0; k < repetitions; ++k) {
            const double start = threadMilliseconds();
            // Only the result of the last repetition is kept and checked.
            atom = solveAtom(Z);
            times.push_back(threadMilliseconds() - start);
        }
        // The time is stored before the convergence check, so perAtom keeps one entry per Z and
        // its index Z - 1 matches elements below.
        perAtom.push_back(median(times));
        if (atom.status != AtomStatus::Converged) {
            std::printf("Z %d: %s\n", Z, atom.message.c_str());
            ++failed;
            continue;
        }
        compare(atom, worst);
    }
    std::printf("atoms, worst difference from the reference: total energy %.1e Ha (86 atoms), "
                "eigenvalue %.1e Ha (%zu), energy part %.1e Ha (%zu atoms), %d unconverged\n",
                worst.total, worst.eigenvalue, reference::eigenvalues.size(), worst.part,
                reference::energyParts.size(), failed);
    // The distance from begin is Z - 1 of the slowest atom, which picks its symbol out of
    // elements.
    const auto slowest = std::max_element(perAtom.begin(), perAtom.end());
    std::printf(
        "atoms, slowest: %s, %.1f ms\n",
        std::string(elements[static_cast<std::size_t>(slowest - perAtom.begin())].symbol).c_str(),
        *slowest);
    const double all = std::max({worst.total, worst.eigenvalue, worst.part});
    std::printf(
        "atoms: median %.1f ms, radon %.1f ms, worst difference from the reference %.1e Ha\n",
        median(perAtom), perAtom.back(), all);
    // Only unconverged atoms set exit status 1; large differences from the reference are printed
    // but do not fail the run.
    return failed == 0 ? 0 : 1;
}
