#include "windows/WindowIntro.h"

#include "windows/AccessibleNames.h"

#include "platform/EnterKey.h"
#include "platform/FontFit.h"
#include "windows/ChooserWindow.h"
#include "windows/Placement.h"

#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace nodalux {
namespace {

QLabel* label(QWidget* parent, const char* name, const QString& text, const QRect& place,
              bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    return button;
}

// The logo, drawn once from its two resolutions and kept for the run.
const QIcon& logo() {
    static const QIcon icon = [] {
        QIcon i;
        i.addFile(QStringLiteral(":/nodalux/logo64.png"), QSize(64, 64));
        i.addFile(QStringLiteral(":/nodalux/logo128.png"), QSize(128, 128));
        return i;
    }();
    return icon;
}

} // namespace

WindowIntro::WindowIntro(const QWidget& plotWindow, Integer bord, IntroActions& actions)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint),
      m_plotWindow(plotWindow), m_bord(bord), m_actions(actions) {
    setObjectName(QStringLiteral("WindowIntro"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Nodalux"));
    setFixedSize(370, 370);
    addControls();
    nameControls(*this);

    connect(m_radial, &QPushButton::clicked, this, [this] { choose(PlotKind::radial); });
    connect(m_angular, &QPushButton::clicked, this, [this] { choose(PlotKind::angular); });
    connect(m_quit, &QPushButton::clicked, this, [this] { m_actions.quit(); });

    // Tab runs through the buttons as they stand, left to right; Enter presses "Radial".
    setTabOrder(m_angular, m_radial);
    setTabOrder(m_radial, m_quit);
    m_radial->setDefault(true);
    m_radial->setFocus();
    // Over the running program Escape closes it like the other tool windows; at the start
    // that would end the program, and Escape does nothing.
    closeOnEscape(*this, [this] {
        if (m_actions.plotWindowShown()) {
            close();
        }
    });
    fitAndPlace();
}

void WindowIntro::fitAndPlace() {
    fitToFont(*this);
    // Placed by the frames, title bars included, as the window manager shows them.
    const QRect plot = outerGeometry(m_plotWindow);
    const int own = outerGeometry(*this).width();
    move(static_cast<int>(introLeft(plot.x(), plot.width(), own, m_bord)), plot.y());
}

void WindowIntro::addControls() {
    QLabel* canvas = label(this, "Canvas1", QString(), {45, 15, 64, 64});
    canvas->setPixmap(logo().pixmap(QSize(64, 64), devicePixelRatioF()));
    label(this, "Label1", tr("Wave Functions\nfor Hydrogen-Like\nAtomic Orbitals"),
          {134, 20, 195, 60}, true);
    m_about = label(this, "Label2", QString(), {20, 95, 310, 170});
    m_about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label(this, "Label4", tr("Which part?"), {20, 287, 108, 20}, true);
    m_angular = button(this, "PushButton3", tr("Angular"), {134, 287, 70, 20});
    m_radial = button(this, "PushButton1", tr("Radial"), {219, 287, 70, 30});
    m_quit = button(this, "PushButton2", tr("Quit"), {303, 287, 50, 30});
    m_keyboardHint =
        label(this, "Label7", tr("(keyboard = enter)"), {200, m_radial->y() + 30, 109, 15});
    m_keyboardHint->setVisible(false);
    // The hint has the room up to the window's right edge.
    widenToText(*m_keyboardHint, 370 - 1);
    m_version = label(this, "Label3", QString(), {0, 329, 370, 38});
    m_version->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void WindowIntro::setAboutText(const QString& text) {
    m_about->setText(text);
    fitAndPlace();
}

void WindowIntro::setVersionText(const QString& text) {
    m_version->setText(text);
    fitAndPlace();
}

void WindowIntro::choose(PlotKind kind) {
    m_actions.openPlot(kind);
    close();
}

void WindowIntro::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        m_keyboardHint->setVisible(isActiveWindow());
    }
    QWidget::changeEvent(event);
}

void WindowIntro::keyPressEvent(QKeyEvent* event) {
    if (!pressForEnter(event, this, m_radial)) {
        QWidget::keyPressEvent(event);
    }
}

void WindowIntro::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Closed before the plot window was ever shown, nothing of the program would be left on
    // the screen: end it.
    if (!m_actions.plotWindowShown()) {
        m_actions.quit();
    }
}

} // namespace nodalux
