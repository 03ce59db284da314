#pragma once

class QKeyEvent;
class QPushButton;
class QWidget;

namespace nodalux {

// Enter in a window without dialog buttons: it presses the push button that has the focus,
// and otherwise fallback, when there is one and it is shown. Returns whether it pressed one.
bool pressForEnter(const QKeyEvent* event, const QWidget* window, QPushButton* fallback);

} // namespace nodalux
