/*
 * Lists the chosen element's subshells in a checkable group box, fetches each ticked one's
 * self-consistent solution from the AtomCache and hands the converged radial functions to the show
 * callback. It also writes the line comparing the chosen orbital with Slater's Z*. A subshell
 * travels in its list item as a QPoint, with x being n and y being l. remember() keeps the ticks
 * per element in m_ticked, so that setElement() can restore them. Results not yet cached are
 * requested, and the cache's solved signal reruns update() and updateComparison().
 */
#include "windows/RealAtomPanel.h"

#include <QCoreApplication>

#include "orbitals/Slater.h"
#include "windows/AtomCache.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace nodalux {
namespace {

constexpr char letters[] = "spdfgh";
constexpr int subshellRole = Qt::UserRole;

// l indexes letters, so n = 3, l = 2 gives "3d".
QString subshellName(int n, int l) {
    return QStringLiteral("%1%2").arg(n).arg(QChar(letters[l]));
}

// Scans the subshells of Z's ground state, calling groundState(Z) again at every call.
bool occupied(int Z, int n, int l) {
    const std::vector<Subshell> ground = groundState(Z);
    return std::any_of(ground.begin(), ground.end(),
                       [&](const Subshell& s) { return s.n == n && s.l == l; });
}

// The index of subshell (n, l) among a converged atom's orbitals.
std::optional<std::size_t> orbitalIndex(const AtomResult& atom, int n, int l) {
    // The first orbital with this n and l wins; no match gives nullopt, which callers turn into
    // the "no orbital" text.
    for (std::size_t i = 0; i < atom.orbitals.size(); ++i) {
        if (atom.orbitals[i].n == n && atom.orbitals[i].l == l) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace

std::vector<Subshell> configurationFor(int Z, int n, int l) {
    return occupied(Z, n, l) ? groundState(Z) : slater(Z, n, l).configuration;
}

// The checks run in this order: a result that did not converge gives its message, a converged one
// without (n, l) says so, and otherwise the values are shown with 4, 3 and 2 decimals. The
// translation context is the one tr() uses in RealAtomPanel.
QString comparisonText(const AtomResult& atom, int n, int l) {
    if (atom.status != AtomStatus::Converged) {
        return QCoreApplication::translate("nodalux::RealAtomPanel",
                                           "Real atom: not converged (%1); nothing is drawn.")
            .arg(QString::fromStdString(atom.message));
    }
    const auto i = orbitalIndex(atom, n, l);
    if (!i) {
        return QCoreApplication::translate("nodalux::RealAtomPanel", "Real atom: no %1 orbital.")
            .arg(subshellName(n, l));
    }
    const AtomOrbital& o = atom.orbitals[*i];
    return QCoreApplication::translate("nodalux::RealAtomPanel",
                                       "Real atom (SCF): ε = %1 Ha, ⟨r⟩ = %2, Z from ⟨r⟩ = %3")
        .arg(o.eigenvalue, 0, 'f', 4)
        .arg(o.meanRadius, 0, 'f', 3)
        .arg(o.effectiveCharge, 0, 'f', 2);
}

RealAtomPanel::RealAtomPanel(AtomCache& atoms, ShowReal show, QWidget* parent)
    : QGroupBox(tr("Real atom"), parent), m_atoms(atoms), m_show(std::move(show)) {
    setObjectName(QStringLiteral("RealAtom"));
    setCheckable(true);
    setChecked(false);
    setToolTip(tr("Draw the self-consistent orbitals of the real atom, dashed"));
    m_subshells = new QListWidget(this);
    m_subshells->setObjectName(QStringLiteral("RealSubshells"));
    m_subshells->setFlow(QListView::LeftToRight);
    m_subshells->setWrapping(true);
    m_subshells->setMaximumHeight(64);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("RealAtomStatus"));
    m_status->setWordWrap(true);
    m_status->setTextFormat(Qt::PlainText);
    // Not put in this box's layout: comparison() hands it to the caller, who places it beside
    // Slater's Z*.
    m_comparison = new QLabel(parent);
    m_comparison->setObjectName(QStringLiteral("RealAtomCharge"));
    m_comparison->setWordWrap(true);
    m_comparison->setTextFormat(Qt::PlainText);
    m_comparison->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_subshells);
    layout->addWidget(m_status);

    connect(this, &QGroupBox::toggled, this, [this](bool on) {
        // Ticking here emits itemChanged, so remember() records the tick and repaints. The
        // update() below also runs on switching off, and then the callback gets no curves.
        if (on && m_subshells->count() > 0) {
            // The orbital being looked at is the one a student wants to see first.
            for (int row = 0; row < m_subshells->count(); ++row) {
                QListWidgetItem* item = m_subshells->item(row);
                if (item->data(subshellRole).toPoint() == QPoint(m_n, m_l)) {
                    item->setCheckState(Qt::Checked); // remembered through itemChanged
                }
            }
        }
        update();
    });
    connect(m_subshells, &QListWidget::itemChanged, this, &RealAtomPanel::remember);
    // A solution has arrived; the curves and the comparison line are worked out again from the
    // cache, which may now hold it.
    connect(&m_atoms, &AtomCache::solved, this, [this] {
        update();
        updateComparison();
    });
}

void RealAtomPanel::setElement(int Z) {
    // Set before the items are made, since addSubshell() labels items by m_Z and remember() files
    // ticks under it.
    m_Z = Z;
    // Blocks itemChanged while the list is rebuilt, so restoring ticks does not run remember() and
    // update() once per item; one update() follows.
    const QSignalBlocker quiet(m_subshells);
    m_subshells->clear();
    for (const Subshell& s : groundState(Z)) {
        addSubshell(s.n, s.l);
    }
    // The ticks this element had: a student who looks at another element and comes back
    // finds the curves as they were.
    for (const auto& [n, l] : m_ticked[Z]) {
        // A ticked subshell outside the ground state is not listed yet, so addSubshell() makes it
        // here; an item already listed is returned and ticked.
        addSubshell(n, l)->setCheckState(Qt::Checked);
    }
    update();
}

QListWidgetItem* RealAtomPanel::addSubshell(int n, int l) {
    for (int row = 0; row < m_subshells->count(); ++row) {
        QListWidgetItem* item = m_subshells->item(row);
        if (item->data(subshellRole).toPoint() == QPoint(n, l)) {
            return item;
        }
    }
    // An empty subshell (potassium's 3d) is offered in the excited configuration that
    // Slater's rules use for it.
    const QSignalBlocker quiet(m_subshells);
    const QString name = subshellName(n, l);
    auto* item =
        new QListWidgetItem(occupied(m_Z, n, l) ? name : name + tr(" (excited)"), m_subshells);
    item->setData(subshellRole, QPoint(n, l));
    item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    item->setCheckState(Qt::Unchecked);
    return item;
}

void RealAtomPanel::setOrbital(int n, int l) {
    m_n = n;
    m_l = l;
    // An n of 0, or no element yet, lists nothing. The chosen orbital is offered unticked.
    if (n > 0 && m_Z > 0) {
        addSubshell(n, l);
    }
    updateComparison();
}

void RealAtomPanel::remember(QListWidgetItem* item) {
    const QPoint nl = item->data(subshellRole).toPoint();
    if (item->checkState() == Qt::Checked) {
        // m_ticked[m_Z] makes an empty set the first time; erasing an (n, l) that is not in it
        // does nothing.
        m_ticked[m_Z].insert({nl.x(), nl.y()});
    } else {
        m_ticked[m_Z].erase({nl.x(), nl.y()});
    }
    update();
}

void RealAtomPanel::updateComparison() {
    if (m_Z < 1 || m_n < 1) {
        m_comparison->clear();
        return;
    }
    const std::vector<Subshell> configuration = configurationFor(m_Z, m_n, m_l);
    const auto atom = m_atoms.result(m_Z, configuration);
    // A result not in the cache is requested; the solved signal brings this method back to show
    // it.
    if (!atom) {
        m_atoms.request(m_Z, configuration);
        m_comparison->setText(tr("Real atom (SCF): solving…"));
        return;
    }
    m_comparison->setText(comparisonText(*atom, m_n, m_l));
}

void RealAtomPanel::update() {
    std::vector<RealOrbital> curves;
    QStringList problems;
    bool solving = false;
    const std::string symbol = m_Z >= 1 && m_Z <= 86
                                   ? std::string(elements[static_cast<std::size_t>(m_Z - 1)].symbol)
                                   : std::string();
    // With the box off the loop does not run, so the callback gets no curves and the status is
    // emptied.
    for (int row = 0; isChecked() && row < m_subshells->count(); ++row) {
        const QListWidgetItem* item = m_subshells->item(row);
        if (item->checkState() != Qt::Checked) {
            continue;
        }
        const QPoint nl = item->data(subshellRole).toPoint();
        const std::vector<Subshell> configuration = configurationFor(m_Z, nl.x(), nl.y());
        const auto atom = m_atoms.result(m_Z, configuration);
        if (!atom) {
            m_atoms.request(m_Z, configuration);
            solving = true;
            continue;
        }
        const auto i = orbitalIndex(*atom, nl.x(), nl.y());
        // Such a subshell is listed in the status, for example "3d: Real atom: no 3d orbital.",
        // and no curve is drawn for it.
        if (atom->status != AtomStatus::Converged || !i) {
            problems << subshellName(nl.x(), nl.y()) + QStringLiteral(": ") +
                            comparisonText(*atom, nl.x(), nl.y());
            continue;
        }
        // atom and the index are captured by value, so the curve's function does not refer to this
        // loop's locals.
        curves.push_back({symbol, nl.x(), nl.y(), atom->orbitals[*i].meanRadius,
                          [atom, index = *i](double r) { return atom->radial(index, r); }});
    }
    if (solving) {
        problems.prepend(tr("Solving the real atom…"));
    }
    m_status->setText(problems.join(QLatin1Char('\n')));
    m_show(std::move(curves));
}

} // namespace nodalux
