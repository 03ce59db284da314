#include "platform/Appearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace nodalux {

// Dark when window backgrounds are less light than their text, as in a dark palette.
bool isDarkMode() {
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::Window).lightness() <
           palette.color(QPalette::WindowText).lightness();
}

} // namespace nodalux
