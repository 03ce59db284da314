#pragma once

#include <functional>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace nodalux {

// Enter in a window without dialog buttons: it presses the push button that has the focus,
// and otherwise fallback, when there is one and it is shown. Returns whether it pressed one.
bool pressForEnter(const QKeyEvent* event, const QWidget* window, QPushButton* fallback);

// Escape in a tool window: does what its Close button does, from whatever control has the
// focus and lets the key pass on to the window.
void closeOnEscape(QWidget& window, std::function<void()> close);

} // namespace nodalux
