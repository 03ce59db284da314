/*
 * Builds the preferences window from group boxes, radio rows, combo boxes and check boxes placed
 * at fixed window coordinates, and ties each control to a field of the shared plot state. The
 * constructor's order matters. It builds the controls, checks the design's defaults while no
 * handler is connected, connects the handlers, and then lets restoreFromState select the state's
 * values so the handlers write them back. Most handlers write the state and call refreshPlot. The
 * window size goes through setPlotSize instead, and the time stamp only writes the state.
 */
#include "windows/WindowPreferences.h"

#include "core/CurveStyle.h"
#include "windows/AccessibleNames.h"
#include "windows/Preferences.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace nodalux {
namespace {

// One radio button of a row: its caption, its left edge in window coordinates, and its width.
struct Choice {
    const char* caption;
    int left;
    int width;
};

// A titled frame placed at window coordinates; its bold font is its own, so a child that should
// not be bold has to set its font.
QGroupBox* groupBox(QWidget* parent, const char* name, const QString& title, const QRect& place) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    QFont font = box->font();
    font.setBold(true);
    box->setFont(font);
    return box;
}

// A row of exclusive radio buttons in box, at window coordinates; the group reports the
// index of the button that became selected.
QButtonGroup* radioRow(QGroupBox* box, const char* name, int top,
                       std::initializer_list<Choice> choices) {
    auto* group = new QButtonGroup(box);
    // Ids run 0, 1, 2… in list order, and the handlers and restoreFromState turn them into state
    // values by this position.
    int index = 0;
    for (const Choice& choice : choices) {
        auto* button = new QRadioButton(QString::fromUtf8(choice.caption), box);
        button->setObjectName(QString::fromLatin1(name));
        button->setProperty("index", index);
        button->setFont(box->parentWidget()->font()); // the group's title alone is bold
        // Positions are given in window coordinates, and subtracting the box's position in the
        // window makes them relative to the box; e.g. left 66 and top 29 in a box at (9, 5) land
        // at (57, 24).
        button->setGeometry(QRect(QPoint(choice.left, top) - box->pos(), QSize(choice.width, 20)));
        group->addButton(button, index++);
    }
    return group;
}

// A disabled, hence greyed, label given in window coordinates; the translation removes the
// parent's offset within the window. Each one sits under the button checked by default, e.g. x 64
// under "2" at 66.
QLabel* greyed(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place.translated(-parent->mapTo(parent->window(), QPoint())));
    label->setEnabled(false);
    return label;
}

} // namespace

WindowPreferences::WindowPreferences(PlotState& s, QWidget& plotWindow, PreferencesActions& actions)
    : ChooserWindow(plotWindow, tr("Preferences"), 275, 350), m_state(s), m_actions(actions) {
    setObjectName(QStringLiteral("WindowPreferences"));
    addControls();
    addCurveStyles();
    addFoot();
    fitToDesktopFont();
    nameControls(*this);
    // The design's choices, before the state's are selected below.
    m_thickness->button(1)->setChecked(true);
    m_font->button(2)->setChecked(true);
    m_saving->button(4)->setChecked(true);
    m_stamp->setChecked(true);
    // Connected only after the defaults, so checking them neither writes the state nor asks for a
    // repaint.
    connectHandlers();
    restoreFromState();
}

void WindowPreferences::addControls() {
    QGroupBox* thickness = groupBox(this, "GroupBox1", tr("Line thickness"), {9, 5, 257, 64});
    m_thickness =
        radioRow(thickness, "RadioButton1", 29,
                 {{"1", 15, 32}, {"2", 66, 32}, {"3", 117, 32}, {"4", 168, 32}, {"5", 220, 32}});
    greyed(thickness, "StaticText3", tr("default"), {64, 49, 59, 20});

    QGroupBox* fontBox = groupBox(this, "GroupBox2", tr("Font size"), {9, 74, 257, 64});
    m_font = radioRow(
        fontBox, "RadioButton2", 98,
        {{"-2", 15, 43}, {"-1", 63, 43}, {"+0", 112, 50}, {"+1", 160, 45}, {"+2", 209, 43}});
    greyed(fontBox, "StaticText4", tr("default"), {108, 118, 59, 20});

    QLabel* sizeLabel = addLabel("Label2", tr("Window size"), {20, 146, 88, 20}, true);
    sizeLabel->setEnabled(false);
    m_sizes = new QComboBox(this);
    setControlName(m_sizes, "PopupMenu1");
    // The 30-high box starts 5 above the row's 145 so that it centres on the 20-high label.
    m_sizes->setGeometry(111, 145 - 5, 150, 30);
    // Rows follow windowSizes in order, and the size handler indexes windowSizes by the row.
    for (const WindowSize& size : windowSizes) {
        m_sizes->addItem(QString::fromLatin1(size.text));
    }

    QGroupBox* saving =
        groupBox(this, "GroupBox4", tr("Saving size times window size"), {9, 173, 257, 64});
    m_saving = radioRow(saving, "RadioButton4", 197,
                        {{"1/2", 15, 43},
                         {"1", 60, 43},
                         {"2", 100, 43},
                         {"3", 140, 43},
                         {"4", 180, 43},
                         {"5", 220, 43}});
    greyed(saving, "Label8", tr("default"), {176, 217, 59, 20});
}

void WindowPreferences::addCurveStyles() {
    QLabel* colourLabel = addLabel("Label9", tr("Colours"), {20, 246, 88, 20}, true);
    colourLabel->setEnabled(false);
    m_colours = new QComboBox(this);
    setControlName(m_colours, "PopupMenu2");
    m_colours->setGeometry(111, 245 - 5, 150, 30);
    m_colours->addItem(tr("Classic"));
    m_colours->addItem(tr("Colour-blind safe"));
    colourLabel->setBuddy(m_colours);
    m_lineStyles = new QCheckBox(tr("Line styles"), this);
    setControlName(m_lineStyles, "CheckBoxLineStyles");
    m_lineStyles->setGeometry(9, 278, 163, 20);
}

void WindowPreferences::addFoot() {
    m_stamp = new QCheckBox(tr("Time stamp printing"), this);
    setControlName(m_stamp, "CheckBoxTimestamp");
    m_stamp->setGeometry(9, 312, 163, 20);
    QLabel* live = addLabel("StaticText8", tr("Live\nEdit"), {168, 304, 36, 36});
    live->setEnabled(false);
    m_close = addButton("PushButton1", tr("Close"), {206, 312, 60, 30});
    setDefaultButton(m_close);
}

void WindowPreferences::connectHandlers() {
    connect(m_thickness, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        // Checking a button in an exclusive group also emits idToggled with false for the button
        // losing its check; only the newly selected one is acted on.
        if (selected) {
            // Ids 0 to 4 give thickness 1 to 5.
            m_state.linethickness = id + 1;
            m_actions.refreshPlot();
        }
    });
    connect(m_font, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            setFontChoice(m_state, id);
            m_actions.refreshPlot();
        }
    });
    connect(m_saving, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            // ipf is the id itself, so 0 is the "1/2" choice and 5 is "5".
            m_state.ipf = id;
            m_actions.refreshPlot();
        }
    });
    connect(m_stamp, &QCheckBox::toggled, this,
            [this](bool ticked) { m_state.istamp = ticked ? 1 : 0; });
    connect(m_sizes, &QComboBox::currentIndexChanged, this, [this](int row) {
        // Index -1, which the box reports when it has no current row, and any row past the table
        // are ignored.
        if (row >= 0 && row < static_cast<int>(windowSizes.size())) {
            m_actions.setPlotSize(windowSizes[static_cast<std::size_t>(row)].width,
                                  windowSizes[static_cast<std::size_t>(row)].height);
        }
    });
    connect(m_colours, &QComboBox::currentIndexChanged, this, [this](int row) {
        // The row is stored as it stands, so it is only taken when it equals one of the two colour
        // constants.
        if (row == classicColours || row == colourBlindSafe) {
            m_state.colours = row;
            m_actions.refreshPlot();
        }
    });
    connect(m_lineStyles, &QCheckBox::toggled, this, [this](bool ticked) {
        m_state.linestyles = ticked;
        m_actions.refreshPlot();
    });
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
}

void WindowPreferences::restoreFromState() {
    // Opening: stand right of the plot window, bottoms aligned; then the controls take
    // the state, each change raising its handler.
    const QRect plot = outerGeometry(plotWindow());
    // Example: a plot window whose outer frame starts at y 100 and is 600 high ends at 700; with
    // this window 380 high outside, y is 320.
    placeBesidePlotWindow(15, plot.y() + plot.height() - outerGeometry(*this).height());
    // Setting a button to the check it already has emits nothing, so values that match the
    // defaults cause no write and no repaint.
    m_stamp->setChecked(m_state.istamp == 1);
    const QSize plotSize = m_actions.plotSize();
    m_sizes->setCurrentIndex(windowSizeRow(plotSize.width(), plotSize.height()));
    // An id with no button leaves the default checked; e.g. linethickness 7 asks for id 6, which
    // does not exist, so "2" stays selected.
    const auto select = [](QButtonGroup* group, Integer id) {
        if (QAbstractButton* button = group->button(static_cast<int>(id))) {
            button->setChecked(true);
        }
    };
    select(m_thickness, m_state.linethickness - 1);
    // Example: ifont -4 selects id 0 ("-2"), 0 selects "+0" and 4 selects "+2"; integer division
    // sends 3 to id 3 ("+1").
    select(m_font, m_state.ifont / 2 + 2);
    select(m_saving, m_state.ipf);
    // Any colours value other than colourBlindSafe shows the first row.
    m_colours->setCurrentIndex(m_state.colours == colourBlindSafe ? 1 : 0);
    m_lineStyles->setChecked(m_state.linestyles);
}

} // namespace nodalux
