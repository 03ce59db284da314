/*
 * Turns Enter or Return into a click on the focused push button, or else on a visible fallback
 * button. Turns an unmodified Escape reaching a window into a call to a close callback, through an
 * event filter that the window owns.
 */
#include "platform/EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace nodalux {

bool pressForEnter(const QKeyEvent* event, const QWidget* window, QPushButton* fallback) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return false;
    }
    // When the focus widget is not a push button this is null, so only then is the fallback looked
    // at, and a hidden fallback is never clicked.
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (!button && fallback && fallback->isVisible()) {
        button = fallback;
    }
    if (button) {
        button->click();
    }
    return button != nullptr;
}

namespace {

class EscapeKey : public QObject {
public:
    EscapeKey(QWidget& window, std::function<void()> close)
        : QObject(&window), m_close(std::move(close)) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
                m_close();
                return true;
            }
        }
        return false;
    }

private:
    std::function<void()> m_close;
};

} // namespace

void closeOnEscape(QWidget& window, std::function<void()> close) {
    // The filter is parented to window, so Qt deletes it along with the window; each call installs
    // one more filter.
    window.installEventFilter(new EscapeKey(window, std::move(close)));
}

} // namespace nodalux
