/*
 * Implements the tool window both choosers build on: a fixed-size Tool child of the plot window,
 * deleted when closed, with controls placed by rectangle and named for the accessibility table.
 * The shared Close, Print and Save Plot buttons forward to ChooserActions. Enter goes to the
 * default button and Escape closes the window. Every close runs the subclass's process first.
 * Placement measures windows by their frames, borrowing a framed sibling's frame while the window
 * manager has not yet framed this one.
 */
#include "windows/ChooserWindow.h"

#include "platform/Appearance.h"
#include "platform/EnterKey.h"
#include "windows/Placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace nodalux {

ChooserWindow::ChooserWindow(QWidget& plotWindow, const QString& title, int width, int height)
    : QWidget(&plotWindow,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_plotWindow(plotWindow) {
    // Deleting on close is what nulls the App's QPointer, so the chooser is made anew on its next
    // request.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(width, height);
    // Escape goes through close(), so it also passes through closeEvent and commits the edits.
    closeOnEscape(*this, [this] { close(); });
}

void ChooserWindow::setControlName(QWidget* control, const char* name, int index) {
    control->setObjectName(QString::fromLatin1(name));
    // The index property is set only for array members; nameControls matches its indexed entries
    // against it.
    if (index >= 0) {
        control->setProperty("index", index);
    }
}

QLabel* ChooserWindow::addLabel(const char* name, const QString& text, const QRect& place,
                                bool bold) {
    auto* label = new QLabel(text, this);
    setControlName(label, name);
    label->setGeometry(place);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

void ChooserWindow::fitToDesktopFont() {
    // The stretch is kept so painted text can be scaled to the grown window.
    m_stretch = fitToFont(*this, paintedTexts());
}

void ChooserWindow::setDefaultButton(QPushButton* button) {
    m_defaultButton = button;
    // setDefault only changes the drawing; pressing the button on Enter is done in keyPressEvent
    // with m_defaultButton.
    button->setDefault(true);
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
    const OutputButtons buttons{addButton("PushButton1", tr("Close"), close),
                                addButton("PushButton2", tr("Print"), print),
                                addButton("PushButton3", tr("Save Plot"), save)};
    setDefaultButton(buttons.close);
    // Close goes through close(), and therefore through process, like the close box.
    connect(buttons.close, &QPushButton::clicked, this, &QWidget::close);
    // actions is captured by reference, so it must outlive these buttons.
    connect(buttons.print, &QPushButton::clicked, this, [&actions] { actions.printer(); });
    connect(buttons.save, &QPushButton::clicked, this, [&actions] { actions.saveplot(); });
    return buttons;
}

namespace {

// The margins between the frame and the client area; for a frame from (100,70) to (500,400) around
// an area from (101,100) to (499,399) they are 1, 30, 1 and 1, and all are zero before the window
// is framed.
QMargins frameOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

} // namespace

QRect outerGeometry(const QWidget& window) {
    if (!frameOf(window).isNull()) {
        return window.frameGeometry();
    }
    // The first visible top-level widget with a frame lends its margins; the position stays the
    // one asked for, because move places the frame's corner.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other->isVisible() && !frameOf(*other).isNull()) {
            const QMargins frame = frameOf(*other);
            return {window.geometry().topLeft(), window.size().grownBy(frame)};
        }
    }
    // With no framed window to borrow from, the bare client geometry is used.
    return window.geometry();
}

void ChooserWindow::placeBesidePlotWindow(int gap, std::optional<int> top) {
    const QRect plot = outerGeometry(m_plotWindow);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int own = outerGeometry(*this).width();
    // Without a primary screen, the screen is taken to end just where the chooser would fit to the
    // right of the plot window.
    const double screenWidth = screen ? screen->geometry().width() : plot.right() + own;
    const auto left = chooserLeft(plot.x(), plot.width(), screenWidth, own, gap);
    // A window's position is its frame's.
    move(static_cast<int>(left), top.value_or(plot.y()));
}

Color ChooserWindow::textColour() {
    // White on a dark desktop, otherwise the plot's ink colour.
    return isDarkMode() ? Color::RGB(255, 255, 255) : plotInk;
}

void ChooserWindow::keyPressEvent(QKeyEvent* event) {
    // pressForEnter reports whether it handled the key; any other key goes to the base class.
    if (!pressForEnter(event, this, m_defaultButton)) {
        QWidget::keyPressEvent(event);
    }
}

void ChooserWindow::closeEvent(QCloseEvent* event) {
    // process runs before the base handler, so edits are committed however the window is closed.
    process();
    QWidget::closeEvent(event);
}

} // namespace nodalux
