/*
 * Builds the orbital chooser for the 3-D orbital: n from 1 to 6 in a combo box, sixteen angular
 * functions as captioned radio buttons, the effective charge, the enclosed probability, what to
 * show, the cut plane, the output buttons, and a mesh size with an export button. Each handler
 * writes one field of the plot state and asks the actions to refresh. The mesh size is only
 * stored, and export calls the given callback. allowedAngular keeps an angular function's l below
 * n. chooseN and restoreFromState apply it, and enableForN disables every button whose l is too
 * large. The constructor connects the handlers before restoring, so restored values pass through
 * them.
 */
#include "windows/WindowOrbital.h"

#include "windows/AccessibleNames.h"

#include "core/Conversions.h"
#include "plot/Captions.h"
#include "volume/Orbital3D.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// The first angular function of each l: s, p z, d z2, f z3.
constexpr std::array<Integer, 4> firstOfL{0, 1, 4, 9};

// An angular function's name line on one row: its letter and its Cartesian form, with the
// raised digits as the raised characters a button caption can show.
// The s orbital's "constant" is a word, in the program's language.
QString angularCaption(const NameLine& line, const std::string& constant) {
    QString form = QString::fromUtf8(line.cartesian.data(), qsizetype(line.cartesian.size()));
    if (form == QLatin1String("constant")) {
        form = QString::fromStdString(constant);
    }
    // Only "^2" and "^3" become raised digits, so a form such as z^2 is captioned z²; any other
    // caret stays as typed.
    form.replace(QStringLiteral("^2"), QStringLiteral("²"));
    form.replace(QStringLiteral("^3"), QStringLiteral("³"));
    return QString::fromUtf8(line.letter.data(), qsizetype(line.letter.size())) +
           QStringLiteral("   ") + form;
}

} // namespace

// A function whose l is below n is kept. Otherwise the result falls back to the first function of
// the largest l that n allows. For example, n = 2 with a d function gives clamp(1, 0, 3) = 1, then
// firstOfL[1] = 1. n = 6 clamps to 3 and gives 9, and n = 1 gives 0.
Integer allowedAngular(Integer n, Integer angorbital) {
    const Integer l = angularL(angorbital);
    if (l >= 0 && l < n) {
        return angorbital;
    }
    const Integer largest = std::clamp<Integer>(n - 1, 0, 3);
    return firstOfL[static_cast<std::size_t>(largest)];
}

WindowOrbital::WindowOrbital(PlotState& s, QWidget& plotWindow, ChooserActions& actions,
                             std::function<void()> exportMesh)
    : ChooserWindow(plotWindow, tr("Orbital"), 440, 490), m_state(s), m_actions(actions),
      m_exportMesh(std::move(exportMesh)) {
    setObjectName(QStringLiteral("WindowOrbital"));
    addControls();
    connectHandlers();
    fitToDesktopFont();
    nameControls(*this);
    restoreFromState();
}

// Unlike the angular chooser's column, the captions sit on the buttons and positions are local to
// the box, 20 units per row from y 20. captions needs at least count entries, and buttons must
// have room for count pointers.
QButtonGroup* WindowOrbital::addRadioColumn(QRadioButton** buttons, int count, const char* name,
                                            const QStringList& captions, const QRect& box,
                                            const QString& title, const char* boxName) {
    auto* groupBox = new QGroupBox(title, this);
    setControlName(groupBox, boxName);
    groupBox->setGeometry(box);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(captions[i], groupBox);
        setControlName(button, name, i);
        button->setGeometry(10, 20 + 20 * i, box.width() - 16, 20);
        group->addButton(button, i);
        buttons[i] = button;
    }
    return group;
}

void WindowOrbital::addControls() {
    addLabel("Label1", tr("n ="), {20, 14, 30, 24});
    m_n = new QComboBox(this);
    setControlName(m_n, "PopupMenu1");
    m_n->setGeometry(50, 14, 60, 24);
    // An item's index is n - 1; the handler and restoreFromState both rely on this.
    for (int n = 1; n <= 6; ++n) {
        m_n->addItem(QString::number(n));
    }
    QStringList angularCaptions;
    for (const NameLine& line : nameLines) {
        angularCaptions << angularCaption(line, m_state.captions.constant);
    }
    m_angularGroup = addRadioColumn(m_angular.data(), 16, "RadioButton0", angularCaptions,
                                    {11, 44, 270, 350}, tr("Angular function"), "GroupBox1");

    addLabel("Label2", tr("Z* ="), {295, 14, 40, 24});
    m_charge = new QLineEdit(this);
    setControlName(m_charge, "TextField1");
    m_charge->setGeometry(335, 14, 90, 24);
    addLabel("Label3", tr("Encloses"), {295, 46, 70, 24});
    m_probability = new QSpinBox(this);
    setControlName(m_probability, "SpinBox1");
    m_probability->setGeometry(360, 46, 65, 24);
    m_probability->setRange(5, 99);
    m_probability->setSuffix(QStringLiteral(" %"));

    m_viewGroup =
        addRadioColumn(m_views.data(), 3, "RadioButton1", {tr("surface"), tr("cut"), tr("both")},
                       {290, 78, 140, 86}, tr("Show"), "GroupBox2");
    m_planeGroup =
        addRadioColumn(m_planes.data(), 4, "RadioButton2",
                       {tr("xy plane"), tr("xz plane"), tr("yz plane"), tr("plane x = y")},
                       {290, 170, 140, 106}, tr("Cut"), "GroupBox3");

    addLabel("Label8", tr("Live Edit"), {330, 284, 80, 20});
    addOutputButtons(m_actions, {320, 310, 110, 30}, {320, 344, 110, 30}, {320, 378, 110, 30});
    addLabel("Label4", tr("Mesh"), {290, 416, 40, 24});
    m_meshSize = new QSpinBox(this);
    setControlName(m_meshSize, "SpinBox2");
    m_meshSize->setGeometry(330, 416, 100, 24);
    // At 0 the spin box shows "Bohr radii" in place of the number, which stands for a mesh sized
    // in Bohr radii.
    m_meshSize->setRange(0, 1000);
    m_meshSize->setSuffix(QStringLiteral(" mm"));
    m_meshSize->setSpecialValueText(tr("Bohr radii"));
    m_meshSize->setToolTip(tr("The largest side of an exported mesh, or its size in Bohr radii"));
    m_export = addButton("PushButton4", tr("Export Mesh…"), {320, 450, 110, 30});
}

void WindowOrbital::connectHandlers() {
    // The signal also fires when restoreFromState sets an index other than the current one, so
    // restoring n passes through chooseN.
    connect(m_n, &QComboBox::currentIndexChanged, this, [this](int index) { chooseN(index + 1); });
    connect(m_angularGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_state.orbitalang = id;
            process();
        }
    });
    connect(m_charge, &QLineEdit::textChanged, this, &WindowOrbital::chargeChanged);
    connect(m_probability, &QSpinBox::valueChanged, this, [this](int percent) {
        m_state.orbitalprob = static_cast<Single>(percent);
        process();
    });
    connect(m_viewGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_state.orbitalview = id;
            process();
        }
    });
    connect(m_planeGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_state.orbitalplane = id;
            process();
        }
    });
    // Only stored; the plot is not refreshed, because this value is used by the export alone.
    connect(m_meshSize, &QSpinBox::valueChanged, this,
            [this](int millimetres) { m_state.orbitalmm = millimetres; });
    connect(m_export, &QPushButton::clicked, this, [this] {
        if (m_exportMesh) {
            m_exportMesh();
        }
    });
}

// The state's n is set before enableForN, which reads it. When the current function is not
// allowed, checking the fallback raises its handler, which stores the function and refreshes;
// returning there avoids a second refresh. The fallback button is always enabled, because its l is
// below n.
void WindowOrbital::chooseN(int n) {
    m_state.orbitaln = n;
    enableForN();
    const Integer allowed = allowedAngular(n, m_state.orbitalang);
    if (allowed != m_state.orbitalang) {
        // Its handler stores the function and redraws.
        m_angular[static_cast<std::size_t>(allowed)]->setChecked(true);
        return;
    }
    process();
}

void WindowOrbital::enableForN() {
    for (std::size_t i = 0; i < m_angular.size(); ++i) {
        // With n = 2, only ids 0 to 3 (the s and the p functions, going by firstOfL) stay enabled.
        m_angular[i]->setEnabled(angularL(static_cast<Integer>(i)) < m_state.orbitaln);
    }
}

void WindowOrbital::chargeChanged(const QString& text) {
    const Single Z = textToSingle(text.trimmed().toStdString());
    // A charge being typed ("0." on the way to "0.5") or mistyped draws nothing new.
    if (!(Z > 0.0f) || !std::isfinite(Z) || Z > maxOrbitalCharge) {
        return;
    }
    m_state.orbitalz = Z;
    process();
}

void WindowOrbital::restoreFromState() {
    placeBesidePlotWindow();
    // n and the angular function are clamped and written back before any control changes, so the
    // handlers raised below see a consistent state.
    const Integer n = std::clamp<Integer>(m_state.orbitaln, 1, 6);
    m_state.orbitaln = n;
    m_state.orbitalang = allowedAngular(n, std::clamp<Integer>(m_state.orbitalang, 0, 15));
    const Integer angular = m_state.orbitalang;
    m_n->setCurrentIndex(static_cast<int>(n - 1));
    enableForN();
    m_angular[static_cast<std::size_t>(angular)]->setChecked(true);
    // Setting the text raises chargeChanged, which parses it again and stores it only if it passes
    // the same checks.
    m_charge->setText(QString::fromStdString(singleToText(m_state.orbitalz)));
    // The stored percentage is rounded, for example 49.6 to 50. The spin box then keeps it within
    // 5 to 99.
    m_probability->setValue(static_cast<int>(std::lround(m_state.orbitalprob)));
    m_meshSize->setValue(static_cast<int>(m_state.orbitalmm));
    // Out-of-range views or planes leave their group with no button checked, and leave the state's
    // value as it is.
    if (m_state.orbitalview >= 0 && m_state.orbitalview < 3) {
        m_views[static_cast<std::size_t>(m_state.orbitalview)]->setChecked(true);
    }
    if (m_state.orbitalplane >= 0 && m_state.orbitalplane < 4) {
        m_planes[static_cast<std::size_t>(m_state.orbitalplane)]->setChecked(true);
    }
}

void WindowOrbital::process() {
    m_actions.refreshPlot();
}

} // namespace nodalux
