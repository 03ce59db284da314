// Properties of the self-consistent atom solver that hold whatever the reference tables say.
#include "atoms/Atom.h"
#include "orbitals/radial.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace nodalux;

namespace {

long double factorial(int k) {
    long double f = 1;
    for (int i = 2; i <= k; ++i) {
        f *= i;
    }
    return f;
}

// The normalised hydrogen-like R(r) from the textbook formula, in long double:
// sqrt((2Z/n)^3 (n-l-1)! / (2n (n+l)!)) e^(-rho/2) rho^l L(n-l-1, 2l+1)(rho), rho = 2Zr/n.
double textbookRadial(int n, int l, double Z, double r) {
    const long double rho = 2.0L * Z * r / n;
    long double laguerre = 0;
    const int k = n - l - 1;
    for (int i = 0; i <= k; ++i) {
        const long double term = factorial(k + 2 * l + 1) /
                                 (factorial(k - i) * factorial(2 * l + 1 + i) * factorial(i)) *
                                 std::pow(rho, static_cast<long double>(i));
        laguerre += i % 2 == 0 ? term : -term;
    }
    const long double norm =
        std::sqrt(std::pow(2.0L * Z / n, 3.0L) * factorial(k) / (2.0L * n * factorial(n + l)));
    return static_cast<double>(norm * std::exp(-rho / 2) *
                               std::pow(rho, static_cast<long double>(l)) * laguerre);
}

// Every subshell up to 6p (those of radon) in the bare field of the nucleus. Hydrogen's 6s
// reaches beyond the 120 Bohr radii that any neutral atom needs, hence the wider grid.
AtomResult hydrogenLike(int Z) {
    AtomOptions options;
    options.electronInteraction = false;
    options.outermost = 400;
    return solveAtom(Z, groundState(86), options);
}

double largest(const std::vector<double>& values) {
    double m = 0;
    for (const double v : values) {
        m = std::max(m, std::fabs(v));
    }
    return m;
}

} // namespace

class TestAtomSolver : public QObject {
    Q_OBJECT

private slots:
    void hydrogenLikeLevels_data();
    void hydrogenLikeLevels();
    void hydrogenLikeFunctions_data();
    void hydrogenLikeFunctions();
    void virialWithExchangeOnly_data();
    void virialWithExchangeOnly();
    void functionsAreNormalisedWithTheirNodes_data();
    void functionsAreNormalisedWithTheirNodes();
    void interpolationBetweenGridPoints();
    void badInputIsRefused_data();
    void badInputIsRefused();
    void noElectronsIsRefused();
    void badGridIsRefused_data();
    void badGridIsRefused();
    void unconvergedSolveGivesNoFunctions();
    void solvesInParallelThreadsAlike();
};

void TestAtomSolver::hydrogenLikeLevels_data() {
    QTest::addColumn<int>("Z");
    QTest::newRow("H") << 1;
    QTest::newRow("Zn") << 30;
    QTest::newRow("Rn") << 86;
}

// Without the electrons' own field every level is -Z^2 / 2n^2, <r> is (3n^2 - l(l+1)) / 2Z,
// and so the effective charge is Z itself. Relative tolerance 1e-9: Numerov's error on this
// grid is at most 6e-10 (6s).
void TestAtomSolver::hydrogenLikeLevels() {
    QFETCH(int, Z);
    const AtomResult atom = hydrogenLike(Z);
    QVERIFY2(atom.status == AtomStatus::Converged, atom.message.c_str());
    QCOMPARE(atom.orbitals.size(), std::size_t{15});
    for (const AtomOrbital& o : atom.orbitals) {
        const double exact = -0.5 * Z * Z / (o.n * o.n);
        QVERIFY2(std::fabs(o.eigenvalue / exact - 1) < 1e-9,
                 qPrintable(
                     QString("%1%2: %3").arg(o.n).arg("spdf"[o.l]).arg(o.eigenvalue, 0, 'g', 15)));
        const double meanRadius = (3.0 * o.n * o.n - o.l * (o.l + 1)) / (2.0 * Z);
        QVERIFY(std::fabs(o.meanRadius / meanRadius - 1) < 2e-9); // measured: 9e-10 (6s)
        QVERIFY(std::fabs(o.effectiveCharge / Z - 1) < 1e-9);
    }
    QVERIFY(std::fabs(atom.virialRatio() - 2) < 1e-9);
}

void TestAtomSolver::hydrogenLikeFunctions_data() {
    hydrogenLikeLevels_data();
}

// The functions equal the textbook ones to 1e-9 of their largest value, and the program's
// single-precision `radial` to its own rounding (2e-6 of the largest value), sign included.
void TestAtomSolver::hydrogenLikeFunctions() {
    QFETCH(int, Z);
    const AtomResult atom = hydrogenLike(Z);
    QVERIFY(atom.status == AtomStatus::Converged);
    for (const AtomOrbital& o : atom.orbitals) {
        const double scale = largest(o.values);
        double worstExact = 0;
        double worstRadial = 0;
        for (std::size_t i = 0; i < atom.grid.size(); ++i) {
            const double r = atom.grid[i];
            worstExact =
                std::max(worstExact, std::fabs(o.values[i] - textbookRadial(o.n, o.l, Z, r)));
            const float single = radial(o.n, o.l, static_cast<float>(Z), static_cast<float>(r));
            worstRadial = std::max(worstRadial, std::fabs(o.values[i] - single));
        }
        QVERIFY2(worstExact < 1e-9 * scale,
                 qPrintable(QString("%1%2: %3").arg(o.n).arg("spdf"[o.l]).arg(worstExact / scale)));
        QVERIFY2(
            worstRadial < 2e-6 * scale,
            qPrintable(QString("%1%2: %3").arg(o.n).arg("spdf"[o.l]).arg(worstRadial / scale)));
    }
}

void TestAtomSolver::virialWithExchangeOnly_data() {
    QTest::addColumn<int>("Z");
    QTest::newRow("He") << 2;
    QTest::newRow("C") << 6;
    QTest::newRow("Fe") << 26;
    QTest::newRow("Xe") << 54;
    QTest::newRow("Gd") << 64;
    QTest::newRow("Rn") << 86;
}

// Exchange scales with the density as the Coulomb terms do, so an exchange-only atom obeys
// the virial theorem -V/T = 2. Correlation does not scale so: with it, NIST's own table gives
// -V/T = 2.024 for He, and the full solver is held to that table instead.
void TestAtomSolver::virialWithExchangeOnly() {
    QFETCH(int, Z);
    AtomOptions options;
    options.correlation = false;
    const AtomResult atom = solveAtom(Z, options);
    QVERIFY2(atom.status == AtomStatus::Converged, atom.message.c_str());
    QVERIFY2(std::fabs(atom.virialRatio() - 2) < 1e-6,
             qPrintable(QString::number(atom.virialRatio() - 2, 'g', 3)));
}

void TestAtomSolver::functionsAreNormalisedWithTheirNodes_data() {
    QTest::addColumn<int>("Z");
    QTest::newRow("Li") << 3;
    QTest::newRow("Cr") << 24;
    QTest::newRow("Pd") << 46;
    QTest::newRow("Ce") << 58;
    QTest::newRow("Au") << 79;
    QTest::newRow("Rn") << 86;
}

// Each R has n - l - 1 nodes (sign changes where it is not negligibly small), is positive
// near the nucleus, and integrates to one with r^2.
void TestAtomSolver::functionsAreNormalisedWithTheirNodes() {
    QFETCH(int, Z);
    const AtomResult atom = solveAtom(Z);
    QVERIFY2(atom.status == AtomStatus::Converged, atom.message.c_str());
    const std::vector<Subshell> expected = groundState(Z);
    QCOMPARE(atom.configuration.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        QCOMPARE(atom.orbitals[k].n, expected[k].n);
        QCOMPARE(atom.orbitals[k].l, expected[k].l);
        QCOMPARE(atom.orbitals[k].occupation, static_cast<double>(expected[k].electrons));
    }
    for (const AtomOrbital& o : atom.orbitals) {
        const double floor = 1e-10 * largest(o.values);
        int nodes = 0;
        double last = 0;
        std::vector<double> square(atom.grid.size());
        for (std::size_t i = 0; i < atom.grid.size(); ++i) {
            const double v = o.values[i];
            square[i] = v * v * atom.grid[i] * atom.grid[i];
            if (std::fabs(v) < floor) {
                continue;
            }
            if (last == 0) {
                QVERIFY2(v > 0, "negative near the nucleus");
            } else if ((v < 0) != (last < 0)) {
                ++nodes;
            }
            last = v;
        }
        QCOMPARE(nodes, o.n - o.l - 1);
        QVERIFY(std::fabs(atom.grid.integral(square) - 1) < 1e-12);
    }
}

// Between grid points R comes from a cubic in ln r: against the exact hydrogen-like function
// it is good to 1e-8 of the peak on this grid; on the points it is the stored value.
void TestAtomSolver::interpolationBetweenGridPoints() {
    const AtomResult atom = hydrogenLike(7);
    QVERIFY(atom.status == AtomStatus::Converged);
    for (std::size_t k = 0; k < atom.orbitals.size(); ++k) {
        const AtomOrbital& o = atom.orbitals[k];
        const double scale = largest(o.values);
        for (std::size_t i = 100; i + 2 < atom.grid.size(); i += 37) {
            QCOMPARE(atom.radial(k, atom.grid[i]), o.values[i]);
            const double r = std::sqrt(atom.grid[i] * atom.grid[i + 1]);
            QVERIFY(std::fabs(atom.radial(k, r) - textbookRadial(o.n, o.l, 7, r)) < 1e-8 * scale);
        }
        QCOMPARE(atom.radial(k, 2 * atom.grid.last()), 0.0);
        QCOMPARE(atom.radial(k, -1.0), 0.0);
    }
    QCOMPARE(atom.radial(atom.orbitals.size(), 1.0), 0.0);
}

void TestAtomSolver::badInputIsRefused_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("electrons"); // in 2p
    QTest::newRow("no element 0") << 0 << 6;
    QTest::newRow("beyond radon") << 87 << 6;
    QTest::newRow("seven in a p subshell") << 10 << 7;
    QTest::newRow("negative occupation") << 10 << -1;
}

void TestAtomSolver::badInputIsRefused() {
    QFETCH(int, Z);
    QFETCH(int, electrons);
    const std::vector<Subshell> configuration{{1, 0, 2}, {2, 0, 2}, {2, 1, electrons}};
    const AtomResult atom = solveAtom(Z, configuration, AtomOptions{});
    QCOMPARE(atom.status, AtomStatus::InvalidInput);
    QVERIFY(!atom.message.empty());
    QVERIFY(atom.orbitals.empty());
}

void TestAtomSolver::noElectronsIsRefused() {
    for (const std::vector<Subshell>& configuration :
         {std::vector<Subshell>{}, std::vector<Subshell>{{1, 0, 0}, {2, 1, 0}}}) {
        const AtomResult atom = solveAtom(10, configuration, AtomOptions{});
        QCOMPARE(atom.status, AtomStatus::InvalidInput);
        QVERIFY(!atom.message.empty());
    }
}

void TestAtomSolver::badGridIsRefused_data() {
    QTest::addColumn<double>("step");
    QTest::addColumn<double>("outermost");
    QTest::newRow("zero step") << 0.0 << 120.0;
    QTest::newRow("negative step") << -0.01 << 120.0;
    QTest::newRow("not a number") << std::nan("") << 120.0;
    QTest::newRow("a billion points") << 1e-8 << 120.0;
    QTest::newRow("endless") << 0.004 << HUGE_VAL;
    QTest::newRow("ends at the start") << 0.004 << 1e-9;
}

// Options that give no usable grid are refused at once, never a long or huge solve.
void TestAtomSolver::badGridIsRefused() {
    QFETCH(double, step);
    QFETCH(double, outermost);
    AtomOptions options;
    options.step = step;
    options.outermost = outermost;
    const AtomResult atom = solveAtom(10, options);
    QCOMPARE(atom.status, AtomStatus::InvalidInput);
    QVERIFY(!atom.message.empty());
    QVERIFY(atom.orbitals.empty());
}

// A solve stopped before self-consistency says so and hands out no half-converged curves.
void TestAtomSolver::unconvergedSolveGivesNoFunctions() {
    AtomOptions options;
    options.maxIterations = 3;
    const AtomResult atom = solveAtom(26, options);
    QCOMPARE(atom.status, AtomStatus::NotConverged);
    QVERIFY(!atom.message.empty());
    QVERIFY(atom.orbitals.empty());
    QCOMPARE(atom.radial(0, 1.0), 0.0);
}

// No shared state: two threads solving at once get exactly what one thread gets alone.
void TestAtomSolver::solvesInParallelThreadsAlike() {
    const AtomResult alone = solveAtom(29);
    AtomResult first, second;
    std::thread a([&] { first = solveAtom(29); });
    std::thread b([&] { second = solveAtom(29); });
    a.join();
    b.join();
    for (const AtomResult* atom : {&first, &second}) {
        QCOMPARE(atom->energies.total, alone.energies.total);
        QCOMPARE(atom->orbitals.size(), alone.orbitals.size());
        for (std::size_t k = 0; k < alone.orbitals.size(); ++k) {
            QCOMPARE(atom->orbitals[k].eigenvalue, alone.orbitals[k].eigenvalue);
            QVERIFY(atom->orbitals[k].values == alone.orbitals[k].values);
        }
    }
}

QTEST_APPLESS_MAIN(TestAtomSolver)
#include "tst_atomsolver.moc"
