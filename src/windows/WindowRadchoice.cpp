#include "windows/WindowRadchoice.h"

#include "orbitals/RadialOrbitals.h"
#include "core/Conversions.h"
#include "platform/QPainterGraphics.h"
#include "plot/Display.h"
#include "windows/App.h"
#include "windows/RadialSelection.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace nodalux {

WindowRadchoice::WindowRadchoice(App& app)
    : ChooserWindow(app, QStringLiteral("Radial Function"), 330, 380) {
    setObjectName(QStringLiteral("WindowRadchoice"));
    PlotState& s = m_app.state();

    addLabel("Label3", QStringLiteral("Effective nuclear charge, Z*"), {15, 7, 186, 20}, true);
    m_charges = new QLineEdit(this);
    setControlName(m_charges, "TextField3");
    m_charges->setGeometry(205, 6, 120, 22);
    QLabel* note = addLabel(
        "Label10",
        QStringLiteral("Separate multiple Z* values with commas. Line thickness will vary."),
        {177, 32, 150, 60});
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignCenter);
    addLabel("Label9", QStringLiteral("Orbitals"), {15, 40, 67, 15}, true);
    QPushButton* clearButton = addButton("PushButton4", QStringLiteral("Clear"), {97, 38, 61, 30});
    addLabel("Label8", QStringLiteral("Live Edit"), {230, 100, 62, 20});

    // The orbitals form a triangle: a row per n, a column per l.
    for (const auto& orbital : radialOrbitals) {
        const auto i = static_cast<std::size_t>(orbital.index);
        auto* box = new QCheckBox(QString::fromLatin1(orbital.name.data(), 2), this);
        setControlName(box, "CheckBox1", static_cast<int>(i));
        const int left = orbital.l == 5 ? 269 : 20 + 50 * static_cast<int>(orbital.l);
        box->setGeometry(left, 40 + 20 * static_cast<int>(orbital.n), 45, 20);
        m_orbitals[i] = box;
    }

    addLabel("Label4", QStringLiteral("Maximum Bohr radius"), {15, 194, 172, 20}, true);
    m_radius = new QLineEdit(this);
    setControlName(m_radius, "TextField4");
    m_radius->setGeometry(205, 193, 120, 22);
    m_square = new QCheckBox(this);
    setControlName(m_square, "CheckBox2");
    m_square->setGeometry(21, 218, 20, 33);
    m_plusMinus = new QCheckBox(QStringLiteral("Show +/- r"), this);
    setControlName(m_plusMinus, "CheckBox3");
    m_plusMinus->setGeometry(22, 244, 100, 33);
    const auto [closeButton, printButton, saveButton] =
        addOutputButtons({230, 250, 80, 30}, {230, 276, 80, 30}, {230, 302, 80, 30});
    QPushButton* angularButton =
        addButton("PushButton5", QStringLiteral("Angular"), {230, 344, 80, 30});

    // Focus: Z*, Clear, the orbitals row by row, the radius, the options, the buttons.
    QWidget* previous = m_charges;
    const auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(clearButton);
    for (std::int64_t n = 1; n <= 6; ++n) {
        for (std::int64_t l = 0; l < n; ++l) {
            chain(m_orbitals[static_cast<std::size_t>(*radialOrbitalIndex(n, l))]);
        }
    }
    for (QWidget* next :
         std::initializer_list<QWidget*>{m_radius, m_square, m_plusMinus, closeButton, printButton,
                                         saveButton, angularButton}) {
        chain(next);
    }

    connect(m_charges, &QLineEdit::textChanged, this, &WindowRadchoice::chargesChanged);
    connect(m_radius, &QLineEdit::textChanged, this, [this] { process(); });
    for (std::size_t i = 0; i < m_orbitals.size(); ++i) {
        connect(m_orbitals[i], &QCheckBox::toggled, this, [this, i](bool ticked) {
            m_app.state().radchoice[i] = ticked ? 1 : 0;
            process();
        });
    }
    connect(m_square, &QCheckBox::toggled, this, [this](bool ticked) {
        m_app.state().rfsquare = ticked;
        process();
    });
    connect(m_plusMinus, &QCheckBox::toggled, this, [this](bool ticked) {
        m_app.state().plusminus = ticked;
        process();
    });
    connect(clearButton, &QPushButton::clicked, this, &WindowRadchoice::clear);
    connect(angularButton, &QPushButton::clicked, this, &WindowRadchoice::switchToAngular);

    // Opening: the controls take the state back; their change handlers bring z and the
    // ticked orbitals in line with it.
    m_charges->setText(QString::fromStdString(s.zstore));
    m_radius->setText(QString::fromStdString(singleToText(s.maxx)));
    placeBesidePlotWindow();
    for (std::size_t i = 0; i < m_orbitals.size(); ++i) {
        if (s.radchoice[i] == 1) {
            m_orbitals[i]->setChecked(true);
        }
    }
    m_square->setChecked(s.rfsquare);
    m_plusMinus->setChecked(s.plusminus);
}

void WindowRadchoice::appendCharge(const QString& charge) {
    const QString text = m_charges->text();
    m_charges->setText(text.isEmpty() ? charge : text + QLatin1Char(',') + charge);
}

void WindowRadchoice::tick(int i) {
    if (i >= 0 && i < static_cast<int>(m_orbitals.size())) {
        m_orbitals[static_cast<std::size_t>(i)]->setChecked(true);
    }
}

void WindowRadchoice::chargesChanged(const QString& text) {
    if (takeCharges(m_app.state(), text.toStdString())) {
        process();
    }
}

void WindowRadchoice::process() {
    if (processRadial(m_app.state(), m_charges->text().toStdString(),
                      m_radius->text().toStdString())) {
        m_app.refreshPlot();
    }
}

void WindowRadchoice::clear() {
    for (std::size_t i = 0; i < m_orbitals.size(); ++i) {
        m_app.state().radchoice[i] = 0;
        m_orbitals[i]->setChecked(false);
    }
    process();
}

void WindowRadchoice::switchToAngular() {
    App& app = m_app; // this window is gone after close()
    close();
    app.setPlotTitle(QString::fromUtf8(angularTitle.data(), angularTitle.size()));
    app.showAngchoice();
}

void WindowRadchoice::paintEvent(QPaintEvent*) {
    // Show radial distribution function, R² r², not R: the squares raised digits. The
    // note below gives the Bohr radius with its o lowered. Both are kept within the window.
    const std::string pieces[] = {"Show radial distribution function, R", "2", " r", "2",
                                  ", not R"};
    const QString widest = QStringLiteral("Show radial distribution function, R2 r2, not R");
    QFont font = fitted(this->font(), widest, width() - 45 - 2);
    font = fitted(font, QStringLiteral("Bohr radii, ao = 5.2917721090 pm"), 230 - 20 - 2);
    QPainter painter(this);
    QPainterGraphics g(painter, font);
    g.SetDrawingColor(textColour());
    const double H = g.TextHeight();
    std::string before;
    for (std::size_t i = 0; i < std::size(pieces); ++i) {
        const bool raised = i == 1 || i == 3;
        g.DrawText(pieces[i], 45 + g.TextWidth(before), raised ? 238 - 0.25 * H : 238);
        before += pieces[i];
    }
    g.DrawText("Distances measured in units of", 20, 290);
    g.DrawText("Bohr radii, a", 20, 290 + H);
    g.DrawText("o", 20 + g.TextWidth("Bohr radii, a"), 290 + 1.25 * H);
    g.DrawText(" = 5.2917721090 pm", 20 + g.TextWidth("Bohr radii, ao"), 290 + H);
}

} // namespace nodalux
