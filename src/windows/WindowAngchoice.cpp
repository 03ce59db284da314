/*
 * Builds the angular chooser: sixteen orbital radio buttons and five orientation buttons, each
 * column in its own group box, a "squared" check box, the output buttons and a button that
 * switches to the radial plot. The buttons carry no text of their own. paintEvent draws the
 * orbital names and the orientation captions beside them, and paintedTexts lists those same texts
 * with the room each must fit in. The constructor lays out the controls, chains focus and connects
 * the handlers before restoreFromState runs, so the checks it sets already reach handlers. Each
 * handler writes one field of the plot state and asks the actions to refresh the plot.
 */
#include "windows/WindowAngchoice.h"

#include "platform/QPainterGraphics.h"
#include "plot/Captions.h"
#include "windows/AccessibleNames.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace nodalux {
namespace {

// One orientation row: the plane's name as translatable text, which angle symbol goes before the
// value, and the value text appended to that symbol.
struct ViewCaption {
    const char* plane;
    bool theta; // the angle named: theta, else phi
    const char* angle;
};

// Kept in the order of m_views, so a row's index is the button id that becomes m_state.angview.
constexpr std::array<ViewCaption, 5> viewCaptions{{
    {QT_TRANSLATE_NOOP("nodalux::WindowAngchoice", "xy plane"), true, "=90°"},
    {QT_TRANSLATE_NOOP("nodalux::WindowAngchoice", "xz plane"), false, "=0°"},
    {QT_TRANSLATE_NOOP("nodalux::WindowAngchoice", "yz plane"), false, "=90°"},
    {QT_TRANSLATE_NOOP("nodalux::WindowAngchoice", "fixed z above xy plane"), true, "=45°"},
    {QT_TRANSLATE_NOOP("nodalux::WindowAngchoice", "plane bisecting x and y"), false, "=45°"},
}};

} // namespace

WindowAngchoice::WindowAngchoice(PlotState& s, QWidget& plotWindow, ChooserActions& actions)
    : ChooserWindow(plotWindow, tr("Angular Function"), 420, 525), m_state(s), m_actions(actions) {
    setObjectName(QStringLiteral("WindowAngchoice"));

    m_square = new QCheckBox(tr("squared"), this);
    setControlName(m_square, "CheckBox1");
    m_square->setGeometry(305, 5, 100, 19);
    QButtonGroup* orbitalGroup = addRadioColumn(m_orbitals, "GroupBox1", tr("Orbitals"),
                                                {11, 18, 397, 350}, "RadioButton0", 39);
    addLabel("Label8", tr("Live Edit"), {320, 377, 62, 20});
    QButtonGroup* viewGroup = addRadioColumn(m_views, "GroupBox2", tr("Orientation"),
                                             {12, 382, 270, 132}, "RadioButton1", 404);
    // Checked before the handlers are connected, so this default does not touch the state; when
    // the state already holds view 0, the later setChecked(true) changes nothing and raises no
    // handler.
    m_views[0]->setChecked(true);
    const OutputButtons output =
        addOutputButtons(m_actions, {305, 397, 80, 30}, {305, 422, 80, 30}, {305, 448, 80, 30});
    QPushButton* radialButton = addButton("PushButton4", tr("Radial"), {305, 490, 80, 30});

    chainFocus(output, radialButton);
    connectHandlers(orbitalGroup, viewGroup, radialButton);
    fitToDesktopFont();
    nameControls(*this);
    restoreFromState();
}

template <std::size_t count>
QButtonGroup* WindowAngchoice::addRadioColumn(std::array<QRadioButton*, count>& buttons,
                                              const char* boxName, const QString& title,
                                              const QRect& box, const char* name, int top) {
    auto* groupBox = new QGroupBox(title, this);
    setControlName(groupBox, boxName);
    groupBox->setGeometry(box);
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < static_cast<int>(count); ++i) {
        // Example: the orbitals box stands at (11, 18) with top 39, so button 2 sits at window
        // point (20, 79), which is (9, 61) inside the box.
        auto* button = new QRadioButton(groupBox);
        setControlName(button, name, i);
        // Placed in window coordinates, as the names painted beside them are.
        button->setGeometry(QRect(QPoint(20, top + 20 * i) - groupBox->pos(), QSize(20, 20)));
        // The id equals the array index, which is what the idToggled handlers store in the state.
        group->addButton(button, i);
        buttons[static_cast<std::size_t>(i)] = button;
    }
    return group;
}

void WindowAngchoice::chainFocus(const OutputButtons& output, QPushButton* radialButton) {
    // Only the first button of each group joins the chain, which runs orbitals, orientation,
    // squared, then close, print, save and radial.
    setTabOrder(m_orbitals[0], m_views[0]);
    setTabOrder(m_views[0], m_square);
    setTabOrder(m_square, output.close);
    setTabOrder(output.close, output.print);
    setTabOrder(output.print, output.save);
    setTabOrder(output.save, radialButton);
}

void WindowAngchoice::connectHandlers(QButtonGroup* orbitalGroup, QButtonGroup* viewGroup,
                                      QPushButton* radialButton) {
    // idToggled fires for the button losing its check as well as for the one gaining it; acting
    // only on the selected one stores the id and refreshes once per change.
    connect(orbitalGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_state.angorbital = id;
            process();
        }
    });
    connect(viewGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_state.angview = id;
            process();
        }
    });
    // toggled fires only on a real change, so restoring an unchanged value neither writes the
    // state nor refreshes.
    connect(m_square, &QCheckBox::toggled, this, [this](bool ticked) {
        m_state.afsquare = ticked;
        process();
    });
    connect(radialButton, &QPushButton::clicked, this, &WindowAngchoice::switchToRadial);
}

void WindowAngchoice::restoreFromState() {
    // Opening: place, then select what the state holds; each change raises its handler.
    placeBesidePlotWindow();
    // The bounds match the two arrays' sizes. A value outside them leaves the group as it is: no
    // orbital checked, or view 0 checked while the state keeps its own value.
    if (m_state.angorbital >= 0 && m_state.angorbital < 16) {
        m_orbitals[static_cast<std::size_t>(m_state.angorbital)]->setChecked(true);
    }
    if (m_state.angview >= 0 && m_state.angview < 5) {
        m_views[static_cast<std::size_t>(m_state.angview)]->setChecked(true);
    }
    m_square->setChecked(m_state.afsquare);
}

void WindowAngchoice::process() {
    m_actions.refreshPlot();
}

void WindowAngchoice::switchToRadial() {
    ChooserActions& actions = m_actions; // this window is gone after close()
    close();
    actions.switchPlot(PlotKind::radial);
}

std::vector<PaintedText> WindowAngchoice::paintedTexts() const {
    // Each column keeps to its own: the letter before the Cartesian form, that before the
    // polar form, the polar form before the window's edge, the plane before its angle; a
    // line fits the 20 points between rows.
    const auto form = [](std::string_view text) {
        // Copies the name-line text into a QString with every '^' removed.
        return QString::fromUtf8(text.data(), qsizetype(text.size())).remove(QLatin1Char('^'));
    };
    const QString constant = QString::fromStdString(m_state.captions.constant);
    const auto constantOr = [&constant](const QString& text) {
        // Only the whole word "constant" is replaced, by the state's caption for it.
        return text == QLatin1String("constant") ? constant : text;
    };
    std::vector<PaintedText> texts;
    for (const NameLine& line : nameLines) {
        // Each width is the gap between two drawing positions less a small margin. For example,
        // the letter gets 25 - 3 = 22 and the polar form 420 - 42 - 150 - 4 = 224.
        texts.push_back({form(line.letter), font(), 25 - 3, 20});
        texts.push_back({constantOr(form(line.cartesian)), font(), 150 - 25 - 4});
        texts.push_back({constantOr(form(line.polar)), font(), 420 - 42 - 150 - 4, 0, true});
    }
    for (const ViewCaption& caption : viewCaptions) {
        // The plane name gets 194 - 42 - 4 = 148, and its angle text gets 282 - 194 - 4 = 84.
        texts.push_back({tr(caption.plane), font(), 194 - 42 - 4, 20});
        texts.push_back(
            {QStringLiteral("θ") + QString::fromUtf8(caption.angle), font(), 282 - 194 - 4});
    }
    return texts;
}

void WindowAngchoice::paintEvent(QPaintEvent*) {
    const PlotState& s = m_state;
    // Positions below are in the design's 420 by 525 units, converted through across and down into
    // the window's present size.
    const Stretch& at = stretch();
    QPainter painter(this);
    QPainterGraphics g(painter, font());
    g.SetDrawingColor(textColour());
    g.DrawText("f(x, y, z, r)", at.across(80), at.down(29));
    g.DrawText("f(" + s.symbol_theta + ", " + s.symbol_phi + ")", at.across(200), at.down(29));
    // One row per orbital button, 20 units apart from y 50, matching the sixteen ids of
    // m_orbitals.
    for (Integer i = 0; i < 16; ++i) {
        orbitalnames(g, i, at.across(42), at.down(50 + 20 * static_cast<double>(i)), at.across(25),
                     at.across(150), s.captions.constant);
    }
    for (std::size_t j = 0; j < viewCaptions.size(); ++j) {
        // Each caption row sits 13 units below its button's top, which is 404 + 20 * j.
        const double y = at.down(417 + 20 * static_cast<double>(j));
        const ViewCaption& caption = viewCaptions[j];
        g.DrawText(tr(caption.plane).toStdString(), at.across(42), y);
        // The angle symbol comes from the state, so the caption follows whatever symbols the state
        // holds.
        g.DrawText((caption.theta ? s.symbol_theta : s.symbol_phi) + caption.angle, at.across(194),
                   y);
    }
}

} // namespace nodalux
