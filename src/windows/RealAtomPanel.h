#pragma once

#include "atoms/Atom.h"
#include "core/PlotState.h"

#include <QGroupBox>

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;

namespace nodalux {

class AtomCache;

// The Slater window's "Real atom" choice: the chosen element's subshells, solved
// self-consistently off the event thread; the ticked ones go to the radial plot, dashed.
// Beside Slater's Z* it tells the chosen orbital's eigenvalue and the charge that gives a
// hydrogen-like orbital the same <r>.
class RealAtomPanel : public QGroupBox {
    Q_OBJECT

public:
    // show receives the curves to draw whenever they change: none while the choice is off.
    using ShowReal = std::function<void(std::vector<RealOrbital> curves)>;
    RealAtomPanel(AtomCache& atoms, ShowReal show, QWidget* parent);

    // The chosen element (its subshells are listed, none ticked) and orbital.
    void setElement(int Z);
    void setOrbital(int n, int l);
    // The line beside Slater's Z*.
    QLabel* comparison() const { return m_comparison; }

private:
    QListWidgetItem* addSubshell(int n, int l);
    void remember(QListWidgetItem* item);
    void update();
    void updateComparison();

    AtomCache& m_atoms;
    ShowReal m_show;
    QListWidget* m_subshells;
    QLabel* m_status;
    QLabel* m_comparison;
    int m_Z = 0;
    int m_n = 0;
    int m_l = 0;
    std::map<int, std::set<std::pair<int, int>>> m_ticked; // by element: (n, l) ticked
};

// The configuration a subshell of atom Z is solved in: the ground state when it is
// occupied there; otherwise the excited one of Slater's rules, an electron moved into it.
std::vector<Subshell> configurationFor(int Z, int n, int l);

// "ε = −0.0888 Ha, ⟨r⟩ = 4.922, Z from ⟨r⟩ = 4.88", or why there is none.
QString comparisonText(const AtomResult& atom, int n, int l);

} // namespace nodalux
