#include "platform/EnterKey.h"

#include <QKeyEvent>
#include <QPushButton>

namespace nodalux {

bool pressForEnter(const QKeyEvent* event, const QWidget* window, QPushButton* fallback) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(window->focusWidget());
    if (!button && fallback && fallback->isVisible()) {
        button = fallback;
    }
    if (button) {
        button->click();
    }
    return button != nullptr;
}

} // namespace nodalux
