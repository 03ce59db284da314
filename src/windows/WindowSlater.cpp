/*
 * Looks up an element in a filterable list, offers its occupied and next-to-fill subshells, and
 * shows the configuration, Slater's groups, the shielding and Z* for the chosen one. Typing in the
 * search box runs filter, which picks a row. The row change runs elementChosen, which rebuilds the
 * orbital list and then calls orbitalChosen. orbitalChosen computes the result with slater and
 * keeps the Z* piece in m_piece. Plot, Add and Return in the search box hand m_piece and the
 * orbital's (n, l) to the UseCharge callback, and they do nothing while m_piece is empty; with an
 * AtomCache, a RealAtomPanel follows each choice alongside.
 */
#include "windows/WindowSlater.h"

#include "orbitals/RadialOrbitals.h"
#include "orbitals/Slater.h"
#include "platform/EnterKey.h"
#include "windows/AccessibleNames.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace nodalux {
namespace {

// Both roles are Qt::UserRole. List items store Z under it, and QComboBox::addItem stores its
// QPoint (n, l) there, so orbitalRole must stay Qt::UserRole for currentData and itemData to find
// the point.
constexpr int elementRole = Qt::UserRole;
constexpr int orbitalRole = Qt::UserRole;
// Indexed by l, so letters[l] is the letter written after n; l from 0 to 5 is covered.
constexpr char letters[] = "spdfgh";

// Builds a read-only result line: plain text so computed strings are never read as markup, wrapped
// for long configurations, and selectable with the mouse so it can be copied.
QLabel* resultLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The subshells worth asking about: the occupied ones, then the empty ones that fill next
// up to the end of the element's period (3d and 4p for potassium).
std::vector<Subshell> orbitalsOf(int Z) {
    std::vector<Subshell> orbitals = groundState(Z);
    // Z of the noble gases closing periods 1 to 6. The first entry not below Z ends Z's period,
    // and a Z past 86 keeps end at 86.
    static constexpr std::array<int, 6> periodEnds{2, 10, 18, 36, 54, 86};
    int end = 86;
    for (const int gas : periodEnds) {
        if (gas >= Z) {
            end = gas;
            break;
        }
    }
    // For K (19) the first end not below 19 is 36, so krypton's 3d and 4p, absent from potassium's
    // own list, are appended with 0 electrons; for Ar (18) end is 18 and nothing is added.
    for (const Subshell& s : groundState(end)) {
        // Only n and l are compared, since the electron counts of the two configurations differ.
        const bool present = std::any_of(orbitals.begin(), orbitals.end(), [&](const Subshell& o) {
            return o.n == s.n && o.l == s.l;
        });
        if (!present) {
            orbitals.push_back({s.n, s.l, 0});
        }
    }
    return orbitals;
}

} // namespace

WindowSlater::WindowSlater(QWidget& plotWindow, UseCharge useCharge, AtomCache* atoms,
                           RealAtomPanel::ShowReal showReal)
    : QWidget(&plotWindow,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_useCharge(std::move(useCharge)) {
    setObjectName(QStringLiteral("WindowSlater"));
    // Closing the window deletes it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Z* from Slater's Rules"));

    m_search = new QLineEdit(this);
    m_search->setObjectName(QStringLiteral("ElementSearch"));
    m_search->setPlaceholderText(tr("Element: symbol or name"));
    m_search->setClearButtonEnabled(true);
    m_elements = new QListWidget(this);
    m_elements->setObjectName(QStringLiteral("ElementList"));
    // Rows follow the order of elements, and filter reads elements[row] and choose selects row Z −
    // 1, so both rely on that order.
    for (const Element& element : elements) {
        auto* item = new QListWidgetItem(
            QStringLiteral("%1  %2  (%3)")
                .arg(QString::fromLatin1(element.symbol.data(), qsizetype(element.symbol.size())),
                     QString::fromLatin1(element.name.data(), qsizetype(element.name.size())))
                .arg(element.Z),
            m_elements);
        item->setData(elementRole, element.Z);
    }
    m_orbitals = new QComboBox(this);
    m_orbitals->setObjectName(QStringLiteral("OrbitalChoice"));
    m_configuration = resultLabel(this, "Configuration");
    m_grouping = resultLabel(this, "Grouping");
    m_shielding = resultLabel(this, "Shielding");
    m_charge = resultLabel(this, "EffectiveCharge");
    QFont bold = m_charge->font();
    bold.setBold(true);
    m_charge->setFont(bold);
    if (atoms) {
        m_real = new RealAtomPanel(*atoms, std::move(showReal), this);
    }
    m_plot = new QPushButton(tr("Plot"), this);
    m_plot->setObjectName(QStringLiteral("PlotCharge"));
    m_plot->setToolTip(tr("Plot this orbital alone, at this Z*"));
    m_add = new QPushButton(tr("Add"), this);
    m_add->setObjectName(QStringLiteral("AddCharge"));
    m_add->setToolTip(tr("Add this orbital at this Z* to the plot"));
    m_add->setDefault(true);
    m_close = new QPushButton(tr("Close"), this);
    m_close->setObjectName(QStringLiteral("CloseSlater"));

    setLayout(makeLayout());
    // Taller when the real-atom panel adds its two rows to the form.
    resize(420, m_real ? 640 : 520);
    connectHandlers();
    nameControls(*this);
    // Placement reads width() and height(), so it must come after the resize.
    placeBeside(plotWindow);
    // Selecting row 0 only after the handlers are connected makes elementChosen fill the orbital
    // list and the results for the first element as the window opens.
    m_elements->setCurrentRow(0);
}

QLayout* WindowSlater::makeLayout() {
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(tr("Orbital"), this), 0, 0);
    form->addWidget(m_orbitals, 0, 1);
    form->addWidget(new QLabel(tr("Configuration"), this), 1, 0);
    form->addWidget(m_configuration, 1, 1);
    form->addWidget(new QLabel(tr("Slater's groups"), this), 2, 0);
    form->addWidget(m_grouping, 2, 1);
    form->addWidget(new QLabel(tr("Shielding S"), this), 3, 0);
    form->addWidget(m_shielding, 3, 1);
    form->addWidget(m_charge, 4, 0, 1, 2);
    if (m_real) {
        form->addWidget(m_real->comparison(), 5, 0, 1, 2);
        form->addWidget(m_real, 6, 0, 1, 2);
    }
    form->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_plot);
    buttons->addWidget(m_add);
    buttons->addWidget(m_close);
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_search);
    layout->addWidget(m_elements, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);
    return layout;
}

void WindowSlater::connectHandlers() {
    connect(m_search, &QLineEdit::textChanged, this, &WindowSlater::filter);
    connect(m_elements, &QListWidget::currentRowChanged, this, &WindowSlater::elementChosen);
    connect(m_orbitals, &QComboBox::currentIndexChanged, this, &WindowSlater::orbitalChosen);
    connect(m_plot, &QPushButton::clicked, this, [this] { useCharge(ChargeUse::plot); });
    connect(m_add, &QPushButton::clicked, this, [this] { useCharge(ChargeUse::add); });
    // Return in the search box adds, as the Add button does, so typing a symbol and pressing
    // Return adds its outermost orbital.
    connect(m_search, &QLineEdit::returnPressed, this, [this] { useCharge(ChargeUse::add); });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    closeOnEscape(*this, [this] { close(); });
}

void WindowSlater::placeBeside(const QWidget& plotWindow) {
    // Left of the plot window where there is room; else right of it, below where the
    // choosers stand; at worst over the plot, below its menu bar.
    const QRect plot = plotWindow.geometry();
    // Without a primary screen, a 1920 by 1080 desk at the origin is assumed.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desk = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
    // The windows are kept 5 pixels apart.
    if (plot.x() - width() - 5 >= desk.x()) {
        move(plot.x() - width() - 5, plot.y());
    } else if (plot.right() + 5 + width() <= desk.right() &&
               plot.y() + 390 + height() <= desk.bottom()) {
        move(plot.right() + 5, plot.y() + 390);
    } else {
        // std::max keeps the left edge on the desk when the plot window starts left of it.
        move(std::max(desk.x(), plot.x()), plot.y() + 40);
    }
}

void WindowSlater::filter(const QString& text) {
    // Trimmed, so stray spaces around a symbol or number still match.
    const QString wanted = text.trimmed();
    int first = -1;
    for (int row = 0; row < m_elements->count(); ++row) {
        const Element& element = elements[static_cast<std::size_t>(row)];
        const QString symbol =
            QString::fromLatin1(element.symbol.data(), qsizetype(element.symbol.size()));
        const QString name =
            QString::fromLatin1(element.name.data(), qsizetype(element.name.size()));
        // The other spellings readers meet: aluminum, cesium, sulphur.
        static const QHash<int, QString> otherNames{{13, QStringLiteral("Aluminum")},
                                                    {16, QStringLiteral("Sulphur")},
                                                    {55, QStringLiteral("Cesium")}};
        // A row shows for an empty search, an exact symbol, a name or other spelling that starts
        // with the text, or its whole atomic number: typing 19 shows potassium alone, not 1 or 9.
        const bool shown = wanted.isEmpty() || symbol.compare(wanted, Qt::CaseInsensitive) == 0 ||
                           name.startsWith(wanted, Qt::CaseInsensitive) ||
                           otherNames.value(element.Z).startsWith(wanted, Qt::CaseInsensitive) ||
                           QString::number(element.Z) == wanted;
        // Hidden rows stay in the list, so row indexes keep matching elements.
        m_elements->item(row)->setHidden(!shown);
        if (shown && first < 0) {
            first = row;
        }
    }
    // An exact symbol wins over names that merely begin the same way (K, not Krypton).
    for (int row = 0; row < m_elements->count(); ++row) {
        // Typing s shows sodium before sulfur, so the first loop picks sodium; this loop moves the
        // choice to sulfur, whose symbol is exactly S.
        if (QString::fromLatin1(elements[static_cast<std::size_t>(row)].symbol.data())
                .compare(wanted, Qt::CaseInsensitive) == 0) {
            first = row;
        }
    }
    if (first >= 0) {
        m_elements->setCurrentRow(first);
    } else {
        // With no row shown the old choice would linger, so it is dropped explicitly.
        showNoMatch();
    }
}

void WindowSlater::showNoMatch() {
    // Nothing is chosen, and nothing can be added.
    m_elements->setCurrentRow(-1);
    m_orbitals->clear();
    m_configuration->clear();
    m_grouping->clear();
    m_shielding->clear();
    m_charge->setText(tr("No element by that name."));
    if (m_real) {
        m_real->setElement(0);
        m_real->setOrbital(0, 0);
    }
    // An empty piece is what makes useCharge ignore Plot, Add and Return until an element is found
    // again.
    m_piece.clear();
}

void WindowSlater::elementChosen() {
    const QListWidgetItem* item = m_elements->currentItem();
    if (!item) {
        return;
    }
    const int Z = item->data(elementRole).toInt();
    // Blocked so that clearing and refilling does not run orbitalChosen once per item against a
    // half-built list; it is run once by hand at the end.
    const QSignalBlocker quiet(m_orbitals);
    m_orbitals->clear();
    // Used only to find the index of the last occupied subshell.
    const std::vector<Subshell> configuration = groundState(Z);
    if (m_real) {
        m_real->setElement(Z);
    }
    for (const Subshell& s : orbitalsOf(Z)) {
        QString text = QString::fromStdString(subshellText(s));
        if (s.electrons == 0) {
            // Empty subshells are labelled as n, letter and "(empty)".
            text = tr("%1%2 (empty)").arg(s.n).arg(QChar(letters[s.l]));
        }
        // The (n, l) point is what orbitalChosen, choose and useCharge read back.
        m_orbitals->addItem(text, QPoint(s.n, s.l));
    }
    // The outermost occupied orbital: the last to fill.
    m_orbitals->setCurrentIndex(static_cast<int>(configuration.size()) - 1);
    orbitalChosen();
}

void WindowSlater::orbitalChosen() {
    const QListWidgetItem* item = m_elements->currentItem();
    if (!item || m_orbitals->currentIndex() < 0) {
        return;
    }
    const int Z = item->data(elementRole).toInt();
    const QPoint orbital = m_orbitals->currentData(orbitalRole).toPoint();
    const SlaterResult result = slater(Z, orbital.x(), orbital.y());
    QString configuration = QString::fromStdString(shortConfigurationText(Z, result.configuration));
    // For an empty subshell the result reports which electron was moved into it, and the
    // configuration line states the move.
    if (result.excited) {
        const Subshell& from = result.movedFrom;
        configuration += tr("\nExcited: the %1%2 electron moved to %3%4")
                             .arg(from.n)
                             .arg(QChar(letters[from.l]))
                             .arg(orbital.x())
                             .arg(QChar(letters[orbital.y()]));
    }
    m_configuration->setText(configuration);
    m_grouping->setText(QString::fromStdString(groupingText(result.groups)));
    m_shielding->setText(QString::fromStdString(shieldingText(result)));
    // The piece names the orbital and its Z*, as in 4s=2.2; chargeText decides how many digits it
    // carries.
    m_piece = QStringLiteral("%1%2=%3")
                  .arg(orbital.x())
                  .arg(QChar(letters[orbital.y()]))
                  .arg(QString::fromStdString(chargeText(result.effectiveCharge)));
    if (m_real) {
        m_real->setOrbital(orbital.x(), orbital.y());
    }
    // Shown to two decimals: for potassium's 4s, Slater's rules give 19 − 16.80 = 2.20.
    m_charge->setText(QStringLiteral("Z* = Z − S = %1 − %2 = %3")
                          .arg(Z)
                          .arg(result.shielding, 0, 'f', 2)
                          .arg(result.effectiveCharge, 0, 'f', 2));
}

void WindowSlater::choose(int Z, int n, int l) {
    // Clearing the search unhides every row, so row Z − 1 can be selected whatever was typed
    // before.
    m_search->clear();
    // Selecting the row runs elementChosen straight away, which rebuilds the orbital list for Z
    // before the loop below searches it.
    m_elements->setCurrentRow(Z - 1);
    // If no item matches (n, l), the outermost occupied orbital chosen by elementChosen stays
    // selected.
    for (int i = 0; i < m_orbitals->count(); ++i) {
        if (m_orbitals->itemData(i, orbitalRole).toPoint() == QPoint(n, l)) {
            m_orbitals->setCurrentIndex(i);
        }
    }
}

void WindowSlater::useCharge(ChargeUse use) {
    // Nothing is sent after a failed search or while the orbital list is empty.
    if (m_piece.isEmpty() || m_orbitals->currentIndex() < 0) {
        return;
    }
    const QPoint orbital = m_orbitals->currentData(orbitalRole).toPoint();
    m_useCharge(use, m_piece, orbital.x(), orbital.y());
}

} // namespace nodalux
