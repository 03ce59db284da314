// The self-consistent atoms against NIST's local-density reference tables.
#include "ReferenceAtoms.h"
#include "atoms/Atom.h"

#include <QTest>

#include <cmath>
#include <map>

using namespace nodalux;

namespace {

// The tables give six decimals, so agreement to 1e-5 Ha leaves room for their rounding and
// for our grid's error (measured: at most 6e-7 Ha in any total energy, 5e-7 in any eigenvalue).
constexpr double tolerance = 1e-5;

// Solves each Z at most once in the whole run, because all three tests ask for the same atoms;
// std::map keeps the returned references valid as later entries are added.
const AtomResult& solved(int Z) {
    static std::map<int, AtomResult> cache;
    auto found = cache.find(Z);
    if (found == cache.end()) {
        found = cache.emplace(Z, solveAtom(Z)).first;
    }
    return found->second;
}

} // namespace

// Each test slot pairs with a _data function that makes one row per element or reference value, so
// a failure names the atom it concerns.
class TestAtomReference : public QObject {
    Q_OBJECT

private slots:
    void totalEnergy_data();
    void totalEnergy();
    void eigenvalue_data();
    void eigenvalue();
    void energyParts_data();
    void energyParts();
};

void TestAtomReference::totalEnergy_data() {
    QTest::addColumn<int>("Z");
    for (int Z = 1; Z <= 86; ++Z) {
        // One row per element from H to Rn, named by its symbol from elements[Z − 1].
        QTest::newRow(std::string(elements[static_cast<std::size_t>(Z - 1)].symbol).c_str()) << Z;
    }
}

// Every atom H to Rn (about 3 s in all on one core, so all of them run here).
void TestAtomReference::totalEnergy() {
    QFETCH(int, Z);
    const AtomResult& atom = solved(Z);
    QVERIFY2(atom.status == AtomStatus::Converged, atom.message.c_str());
    // The reference table is indexed by Z − 1, as the element table is.
    const double expected = reference::totalEnergy[static_cast<std::size_t>(Z - 1)];
    QVERIFY2(std::fabs(atom.energies.total - expected) < tolerance,
             qPrintable(QString("E = %1, reference %2")
                            .arg(atom.energies.total, 0, 'f', 7)
                            .arg(expected, 0, 'f', 6)));
    // Every subshell of the configuration must have produced an orbital.
    QCOMPARE(atom.orbitals.size(), atom.configuration.size());
}

void TestAtomReference::eigenvalue_data() {
    QTest::addColumn<int>("Z");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("l");
    QTest::addColumn<double>("expected");
    for (const reference::Eigenvalue& e : reference::eigenvalues) {
        const std::string name = std::string(elements[static_cast<std::size_t>(e.Z - 1)].symbol) +
                                 " " + std::to_string(e.n) + "spdf"[e.l];
        QTest::newRow(name.c_str()) << e.Z << e.n << e.l << e.value;
    }
}

void TestAtomReference::eigenvalue() {
    QFETCH(int, Z);
    QFETCH(int, n);
    QFETCH(int, l);
    QFETCH(double, expected);
    const AtomResult& atom = solved(Z);
    const AtomOrbital* orbital = nullptr;
    // Finds the reference's subshell among the solved orbitals; the pointer stays null if that
    // subshell is not occupied.
    for (const AtomOrbital& o : atom.orbitals) {
        if (o.n == n && o.l == l) {
            orbital = &o;
        }
    }
    QVERIFY2(orbital != nullptr, "the reference's subshell is not occupied");
    QVERIFY2(std::fabs(orbital->eigenvalue - expected) < tolerance,
             qPrintable(QString("e = %1, reference %2")
                            .arg(orbital->eigenvalue, 0, 'f', 7)
                            .arg(expected, 0, 'f', 6)));
}

void TestAtomReference::energyParts_data() {
    QTest::addColumn<int>("index");
    // Rows carry an index into energyParts rather than the parts themselves, and are named by the
    // element's symbol.
    for (std::size_t i = 0; i < reference::energyParts.size(); ++i) {
        const int Z = reference::energyParts[i].Z;
        QTest::newRow(std::string(elements[static_cast<std::size_t>(Z - 1)].symbol).c_str())
            << static_cast<int>(i);
    }
}

void TestAtomReference::energyParts() {
    QFETCH(int, index);
    const reference::EnergyParts& expected =
        reference::energyParts[static_cast<std::size_t>(index)];
    const AtomEnergies& e = solved(expected.Z).energies;
    QVERIFY(std::fabs(e.kinetic - expected.kinetic) < tolerance);
    QVERIFY(std::fabs(e.hartree - expected.hartree) < tolerance);
    QVERIFY(std::fabs(e.nuclear - expected.nuclear) < tolerance);
    QVERIFY(std::fabs(e.exchangeCorrelation - expected.exchangeCorrelation) < tolerance);
    // The four parts must also add up to the total within 1e-9, far tighter than the reference
    // tolerance, because this checks the solver's own bookkeeping rather than agreement with the
    // tables.
    QVERIFY(std::fabs(e.kinetic + e.hartree + e.nuclear + e.exchangeCorrelation - e.total) < 1e-9);
}

// Runs the tests without a QApplication object.
QTEST_APPLESS_MAIN(TestAtomReference)
#include "tst_atomreference.moc"
