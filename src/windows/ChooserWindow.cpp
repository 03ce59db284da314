#include "windows/ChooserWindow.h"

#include "platform/Appearance.h"
#include "platform/EnterKey.h"
#include "windows/Placement.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace nodalux {

ChooserWindow::ChooserWindow(QWidget& plotWindow, const QString& title, int width, int height)
    : QWidget(&plotWindow,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_plotWindow(plotWindow) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(width, height);
}

void ChooserWindow::setControlName(QWidget* control, const char* name, int index) {
    control->setObjectName(QString::fromLatin1(name));
    if (index >= 0) {
        control->setProperty("index", index);
    }
}

QLabel* ChooserWindow::addLabel(const char* name, const QString& text, const QRect& place,
                                bool bold) {
    auto* label = new QLabel(text, this);
    setControlName(label, name);
    label->setGeometry(place);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(text.contains(' ') && place.height() > 2 * QFontMetrics(font).height()
                       ? font // wraps over several lines
                       : fitted(font, text, place.width()));
    return label;
}

QFont ChooserWindow::fitted(QFont font, const QString& text, int width) {
    // Desktop fonts come sized in points or in pixels.
    const bool points = font.pointSizeF() > 0;
    while (QFontMetricsF(font).horizontalAdvance(text) > width) {
        if (points && font.pointSizeF() > 6) {
            font.setPointSizeF(font.pointSizeF() - 0.5);
        } else if (!points && font.pixelSize() > 8) {
            font.setPixelSize(font.pixelSize() - 1);
        } else {
            break;
        }
    }
    return font;
}

QPushButton* ChooserWindow::addButton(const char* name, const QString& text, const QRect& place) {
    auto* button = new QPushButton(text, this);
    setControlName(button, name);
    button->setGeometry(place);
    return button;
}

ChooserWindow::OutputButtons ChooserWindow::addOutputButtons(ChooserActions& actions,
                                                             const QRect& close, const QRect& print,
                                                             const QRect& save) {
    const OutputButtons buttons{addButton("PushButton1", QStringLiteral("Close"), close),
                                addButton("PushButton2", QStringLiteral("Print"), print),
                                addButton("PushButton3", QStringLiteral("Save Plot"), save)};
    setDefaultButton(buttons.close);
    connect(buttons.close, &QPushButton::clicked, this, &QWidget::close);
    connect(buttons.print, &QPushButton::clicked, this, [&actions] { actions.printer(); });
    connect(buttons.save, &QPushButton::clicked, this, [&actions] { actions.saveplot(); });
    return buttons;
}

void ChooserWindow::placeBesidePlotWindow(int gap, std::optional<int> top) {
    const QRect plot = m_plotWindow.geometry();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double screenWidth = screen ? screen->geometry().width() : plot.right() + width();
    const auto left = chooserLeft(plot.x(), plot.width(), screenWidth, width(), gap);
    move(static_cast<int>(left), top.value_or(plot.y()));
}

Color ChooserWindow::textColour() {
    return isDarkMode() ? Color::RGB(255, 255, 255) : plotInk;
}

void ChooserWindow::keyPressEvent(QKeyEvent* event) {
    if (!pressForEnter(event, this, m_defaultButton)) {
        QWidget::keyPressEvent(event);
    }
}

void ChooserWindow::closeEvent(QCloseEvent* event) {
    process();
    QWidget::closeEvent(event);
}

} // namespace nodalux
