#include "windows/WindowAngchoice.h"

#include "platform/QPainterGraphics.h"
#include "plot/Captions.h"
#include "plot/Display.h"
#include "windows/App.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace nodalux {
namespace {

struct ViewCaption {
    const char* plane;
    bool theta; // the angle named: theta, else phi
    const char* angle;
};

constexpr std::array<ViewCaption, 5> viewCaptions{{
    {"xy plane", true, "=90°"},
    {"xz plane", false, "=0°"},
    {"yz plane", false, "=90°"},
    {"fixed z above xy plane", true, "=45°"},
    {"plane bisecting x and y", false, "=45°"},
}};

} // namespace

WindowAngchoice::WindowAngchoice(App& app)
    : ChooserWindow(app, QStringLiteral("Angular Function"), 420, 525) {
    setObjectName(QStringLiteral("WindowAngchoice"));
    PlotState& s = m_app.state();

    m_square = new QCheckBox(QStringLiteral("squared"), this);
    setControlName(m_square, "CheckBox1");
    m_square->setGeometry(305, 5, 100, 19);

    auto* orbitalBox = new QGroupBox(QStringLiteral("Orbitals"), this);
    setControlName(orbitalBox, "GroupBox1");
    orbitalBox->setGeometry(11, 18, 397, 350);
    auto* orbitalGroup = new QButtonGroup(this);
    for (int i = 0; i < 16; ++i) {
        auto* button = new QRadioButton(orbitalBox);
        setControlName(button, "RadioButton0", i);
        // Placed in window coordinates, as the names painted beside them are.
        button->setGeometry(QRect(QPoint(20, 39 + 20 * i) - orbitalBox->pos(), QSize(20, 20)));
        orbitalGroup->addButton(button, i);
        m_orbitals[static_cast<std::size_t>(i)] = button;
    }
    addLabel("Label8", QStringLiteral("Live Edit"), {320, 377, 62, 20});

    auto* viewBox = new QGroupBox(QStringLiteral("Orientation"), this);
    setControlName(viewBox, "GroupBox2");
    viewBox->setGeometry(12, 382, 270, 132);
    auto* viewGroup = new QButtonGroup(this);
    for (int j = 0; j < 5; ++j) {
        auto* button = new QRadioButton(viewBox);
        setControlName(button, "RadioButton1", j);
        button->setGeometry(QRect(QPoint(20, 404 + 20 * j) - viewBox->pos(), QSize(20, 20)));
        viewGroup->addButton(button, j);
        m_views[static_cast<std::size_t>(j)] = button;
    }
    m_views[0]->setChecked(true);

    const auto [closeButton, printButton, saveButton] =
        addOutputButtons({305, 397, 80, 30}, {305, 422, 80, 30}, {305, 448, 80, 30});
    QPushButton* radialButton =
        addButton("PushButton4", QStringLiteral("Radial"), {305, 490, 80, 30});

    setTabOrder(m_orbitals[0], m_views[0]);
    setTabOrder(m_views[0], m_square);
    setTabOrder(m_square, closeButton);
    setTabOrder(closeButton, printButton);
    setTabOrder(printButton, saveButton);
    setTabOrder(saveButton, radialButton);

    connect(orbitalGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_app.state().angorbital = id;
            process();
        }
    });
    connect(viewGroup, &QButtonGroup::idToggled, this, [this](int id, bool selected) {
        if (selected) {
            m_app.state().angview = id;
            process();
        }
    });
    connect(m_square, &QCheckBox::toggled, this, [this](bool ticked) {
        m_app.state().afsquare = ticked;
        process();
    });
    connect(radialButton, &QPushButton::clicked, this, &WindowAngchoice::switchToRadial);

    // Opening: place, then select what the state holds; each change raises its handler.
    placeBesidePlotWindow();
    if (s.angorbital >= 0 && s.angorbital < 16) {
        m_orbitals[static_cast<std::size_t>(s.angorbital)]->setChecked(true);
    }
    if (s.angview >= 0 && s.angview < 5) {
        m_views[static_cast<std::size_t>(s.angview)]->setChecked(true);
    }
    m_square->setChecked(s.afsquare);
}

void WindowAngchoice::process() {
    m_app.refreshPlot();
}

void WindowAngchoice::switchToRadial() {
    App& app = m_app; // this window is gone after close()
    close();
    app.setPlotTitle(QString::fromUtf8(radialTitle.data(), radialTitle.size()));
    app.showRadchoice();
}

void WindowAngchoice::paintEvent(QPaintEvent*) {
    const PlotState& s = m_app.state();
    // The widest texts of each column keep to their column, whatever the desktop's font.
    QFont font = fitted(this->font(), QStringLiteral("plane bisecting x and y"), 194 - 42 - 4);
    font = fitted(font, QStringLiteral("z(2z2-3x2-3y2)/r3"), 150 - 25 - 4);
    font =
        fitted(font, QStringLiteral("sin3(θ) [cos3(φ)-3sin2(φ) cos(φ)]"), width() - 42 - 150 - 4);
    QPainter painter(this);
    QPainterGraphics g(painter, font);
    g.SetDrawingColor(textColour());
    g.DrawText("f(x, y, z, r)", 80, 29);
    g.DrawText("f(" + s.symbol_theta + ", " + s.symbol_phi + ")", 200, 29);
    for (Integer i = 0; i < 16; ++i) {
        orbitalnames(g, i, 42, 50 + 20 * i, 25, 150);
    }
    for (std::size_t j = 0; j < viewCaptions.size(); ++j) {
        const double y = 417 + 20 * static_cast<double>(j);
        const ViewCaption& caption = viewCaptions[j];
        g.DrawText(caption.plane, 42, y);
        g.DrawText((caption.theta ? s.symbol_theta : s.symbol_phi) + caption.angle, 194, y);
    }
}

} // namespace nodalux
