#include "windows/WindowRadchoice.h"

#include "core/Conversions.h"
#include "orbitals/RadialOrbitals.h"
#include "platform/QPainterGraphics.h"
#include "plot/ChargedCurves.h"
#include "windows/AccessibleNames.h"
#include "windows/RadialSelection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

namespace nodalux {
namespace {

QString chargesHint() {
    return WindowRadchoice::tr(
        "Numbers apply to every ticked orbital; 4s=2.2 gives 4s a Z* of its own.");
}

} // namespace

WindowRadchoice::WindowRadchoice(PlotState& s, QWidget& plotWindow, ChooserActions& actions)
    : ChooserWindow(plotWindow, tr("Radial Function"), 330, 380), m_state(s), m_actions(actions) {
    setObjectName(QStringLiteral("WindowRadchoice"));
    const Buttons buttons = addControls();
    chainFocus(buttons);
    connectHandlers(buttons);
    fitToDesktopFont();
    nameControls(*this);
    restoreFromState();
}

WindowRadchoice::Buttons WindowRadchoice::addControls() {
    QPushButton* clearButton = addChargeControls();
    addOrbitalBoxes();
    addRadiusControls();
    const OutputButtons output =
        addOutputButtons(m_actions, {230, 250, 80, 30}, {230, 276, 80, 30}, {230, 302, 80, 30});
    QPushButton* angularButton = addButton("PushButton5", tr("Angular"), {230, 344, 80, 30});
    return {clearButton, output, angularButton};
}

QPushButton* WindowRadchoice::addChargeControls() {
    QLabel* charge = addLabel("Label3", tr("Effective nuclear charge, Z*"), {15, 7, 186, 20}, true);
    widenToText(*charge, 205 - 1); // up to the field
    m_charges = new QLineEdit(this);
    setControlName(m_charges, "TextField3");
    m_charges->setGeometry(205, 6, 120, 22);
    m_charges->setToolTip(chargesHint());
    QLabel* note = addLabel(
        "Label10", tr("Separate multiple Z* values with commas. Line thickness will vary."),
        {177, 32, 150, 60});
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    addLabel("Label9", tr("Orbitals"), {15, 40, 67, 15}, true);
    QPushButton* clearButton = addButton("PushButton4", tr("Clear"), {97, 38, 61, 30});
    addLabel("Label8", tr("Live Edit"), {230, 100, 62, 20});
    return clearButton;
}

void WindowRadchoice::addOrbitalBoxes() {
    // The orbitals form a triangle: a row per n, a column per l.
    for (const auto& orbital : radialOrbitals) {
        const auto i = static_cast<std::size_t>(orbital.index);
        auto* box = new QCheckBox(QString::fromLatin1(orbital.name.data(), 2), this);
        setControlName(box, "CheckBox1", static_cast<int>(i));
        const int left = orbital.l == 5 ? 269 : 20 + 50 * static_cast<int>(orbital.l);
        box->setGeometry(left, 40 + 20 * static_cast<int>(orbital.n), 45, 20);
        m_orbitals[i] = box;
    }
}

void WindowRadchoice::addRadiusControls() {
    addLabel("Label4", tr("Maximum Bohr radius"), {15, 194, 172, 20}, true);
    m_radius = new QLineEdit(this);
    setControlName(m_radius, "TextField4");
    m_radius->setGeometry(205, 193, 120, 22);
    m_square = new QCheckBox(this);
    setControlName(m_square, "CheckBox2");
    m_square->setGeometry(21, 218, 20, 33);
    m_plusMinus = new QCheckBox(tr("Show +/- r"), this);
    setControlName(m_plusMinus, "CheckBox3");
    m_plusMinus->setGeometry(22, 244, 100, 33);
}

void WindowRadchoice::chainFocus(const Buttons& buttons) {
    // Focus: Z*, Clear, the orbitals row by row, the radius, the options, the buttons.
    QWidget* previous = m_charges;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(buttons.clear);
    for (std::int64_t n = 1; n <= 6; ++n) {
        for (std::int64_t l = 0; l < n; ++l) {
            chain(m_orbitals[static_cast<std::size_t>(*radialOrbitalIndex(n, l))]);
        }
    }
    for (QWidget* next : std::initializer_list<QWidget*>{m_radius, m_square, m_plusMinus,
                                                         buttons.output.close, buttons.output.print,
                                                         buttons.output.save, buttons.angular}) {
        chain(next);
    }
}

void WindowRadchoice::connectHandlers(const Buttons& buttons) {
    connect(m_charges, &QLineEdit::textChanged, this, &WindowRadchoice::chargesChanged);
    connect(m_radius, &QLineEdit::textChanged, this, [this] { process(); });
    for (std::size_t i = 0; i < m_orbitals.size(); ++i) {
        connect(m_orbitals[i], &QCheckBox::toggled, this, [this, i](bool ticked) {
            m_state.radchoice[i] = ticked ? 1 : 0;
            process();
        });
    }
    connect(m_square, &QCheckBox::toggled, this, [this](bool ticked) {
        m_state.rfsquare = ticked;
        process();
    });
    connect(m_plusMinus, &QCheckBox::toggled, this, [this](bool ticked) {
        m_state.plusminus = ticked;
        process();
    });
    connect(buttons.clear, &QPushButton::clicked, this, &WindowRadchoice::clear);
    connect(buttons.angular, &QPushButton::clicked, this, &WindowRadchoice::switchToAngular);
}

void WindowRadchoice::restoreFromState() {
    // Opening: the controls take the state back; their change handlers bring z and the
    // ticked orbitals in line with it.
    m_charges->setText(QString::fromStdString(m_state.zstore));
    m_radius->setText(QString::fromStdString(singleToText(m_state.maxx)));
    placeBesidePlotWindow();
    for (std::size_t i = 0; i < m_orbitals.size(); ++i) {
        if (m_state.radchoice[i] == 1) {
            m_orbitals[i]->setChecked(true);
        }
    }
    m_square->setChecked(m_state.rfsquare);
    m_plusMinus->setChecked(m_state.plusminus);
}

void WindowRadchoice::plotCharge(const QString& piece, int i) {
    clear();
    m_charges->setText(piece);
    tick(i);
}

void WindowRadchoice::addCharge(const QString& piece, int i) {
    m_charges->setText(QString::fromStdString(
        withChargePiece(m_charges->text().toStdString(), piece.toStdString())));
    tick(i);
}

void WindowRadchoice::tick(int i) {
    if (i >= 0 && i < static_cast<int>(m_orbitals.size())) {
        m_orbitals[static_cast<std::size_t>(i)]->setChecked(true);
    }
}

void WindowRadchoice::chargesChanged(const QString& text) {
    const bool positive = takeCharges(m_state, text.toStdString());
    showUnread(unreadPieces(m_state));
    // A charge bound to an orbital ticks it; the box's handler runs process.
    for (const std::size_t i : boundOrbitals(m_state.z)) {
        tick(static_cast<int>(i));
    }
    if (positive) {
        process();
    }
}

void WindowRadchoice::showUnread(const std::vector<std::string>& unread) {
    // A red frame and the pieces named: the edit goes on, and they are simply not drawn.
    if (unread.empty()) {
        m_charges->setStyleSheet(QString());
        m_charges->setToolTip(chargesHint());
        return;
    }
    QStringList named;
    for (std::size_t i = 0; i < unread.size() && i < 3; ++i) {
        named << QStringLiteral("\u201C%1\u201D").arg(QString::fromStdString(unread[i]));
    }
    if (unread.size() > 3) {
        named << QStringLiteral("\u2026");
    }
    m_charges->setStyleSheet(QStringLiteral("QLineEdit { border: 2px solid #d00000; }"));
    m_charges->setToolTip(tr("Not understood, so not drawn: %1.\n%2")
                              .arg(named.join(QStringLiteral(", ")), chargesHint()));
}

void WindowRadchoice::process() {
    if (processRadial(m_state, m_charges->text().toStdString(), m_radius->text().toStdString())) {
        m_actions.refreshPlot();
    }
}

void WindowRadchoice::clear() {
    for (std::size_t i = 0; i < m_orbitals.size(); ++i) {
        m_state.radchoice[i] = 0;
        m_orbitals[i]->setChecked(false);
    }
    process();
}

void WindowRadchoice::switchToAngular() {
    ChooserActions& actions = m_actions; // this window is gone after close()
    close();
    actions.switchPlot(PlotKind::angular);
}

namespace {

// The box's label: each digit after a ^ is drawn raised, as the square of R² r².
QString squareLabel() {
    return WindowRadchoice::tr("Show radial distribution function, R^2 r^2, not R");
}

// The note's lines; the Bohr radius's symbol a₀ ends the second, its 0 drawn as a lowered o.
QString unitsLine() {
    return WindowRadchoice::tr("Distances measured in units of");
}

QString radiiLine() {
    return WindowRadchoice::tr("Bohr radii, a");
}

const char* const bohrRadius = " = 5.2917721090 pm";

} // namespace

std::vector<PaintedText> WindowRadchoice::paintedTexts() const {
    // The box's label runs to the window's right edge; the note ends before the buttons,
    // and its first line stands clear of "Show +/- r" above it.
    return {{QString(squareLabel()).remove(QLatin1Char('^')), font(), 330 - 45 - 2, 0, true},
            {unitsLine(), font(), 230 - 20, 24},
            {radiiLine() + QStringLiteral("o") + QLatin1String(bohrRadius), font(), 230 - 20, 24}};
}

void WindowRadchoice::paintEvent(QPaintEvent*) {
    // Show radial distribution function, R² r², not R: the squares raised digits. The
    // note below gives the Bohr radius with its o lowered.
    const QStringList pieces = squareLabel().split(QLatin1Char('^'));
    QPainter painter(this);
    QPainterGraphics g(painter, font());
    g.SetDrawingColor(textColour());
    const double H = g.TextHeight();
    const Stretch& at = stretch();
    const double left = at.across(45);
    const double baseline = at.down(238);
    std::string before;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // After a ^ the first character is raised, the rest of the piece is not.
        const std::string piece = pieces[i].toStdString();
        const std::size_t raised = i > 0 && !piece.empty() ? 1 : 0;
        if (raised > 0) {
            g.DrawText(piece.substr(0, 1), left + g.TextWidth(before), baseline - 0.25 * H);
            before += piece.substr(0, 1);
        }
        g.DrawText(piece.substr(raised), left + g.TextWidth(before), baseline);
        before += piece.substr(raised);
    }
    const double noteLeft = at.across(20);
    const double noteTop = at.down(290);
    const std::string radii = radiiLine().toStdString();
    g.DrawText(unitsLine().toStdString(), noteLeft, noteTop);
    g.DrawText(radii, noteLeft, noteTop + H);
    g.DrawText("o", noteLeft + g.TextWidth(radii), noteTop + 1.25 * H);
    g.DrawText(bohrRadius, noteLeft + g.TextWidth(radii + "o"), noteTop + H);
}

} // namespace nodalux
