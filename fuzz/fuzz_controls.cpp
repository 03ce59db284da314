// Random sequences of real control actions: the program's windows, made as at the start,
// driven by the input through their named controls, menu actions and keys. Dialogs are
// cancelled and the network is offline.
#include "FuzzSupport.h"
#include "program/App.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <vector>

using namespace nodalux;

namespace {

// The name a control is known by: window, control and index, so that the order is fixed.
QString key(const QObject* control) {
    // Climbs to the top-level object, so a control or action deep inside a window is keyed by that
    // window's name.
    const QObject* window = control;
    while (window->parent()) {
        window = window->parent();
    }
    return window->objectName() + '/' + control->objectName() + '/' +
           control->property("index").toString();
}

// Every named control of the visible windows that a user could use now.
std::vector<QObject*> controls() {
    std::vector<QObject*> found;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        // The window is a target of its own, for key presses.
        found.push_back(window); // keys go to the window itself
        for (QWidget* child : window->findChildren<QWidget*>()) {
            const bool usable =
                qobject_cast<QAbstractButton*>(child) || qobject_cast<QLineEdit*>(child) ||
                qobject_cast<QComboBox*>(child) || qobject_cast<QListWidget*>(child);
            // Only named, visible, enabled widgets of the four kinds count.
            if (usable && !child->objectName().isEmpty() && child->isVisible() &&
                child->isEnabled()) {
                found.push_back(child);
            }
        }
        // Actions need only be enabled, not shown, so a menu action can fire with its menu closed.
        for (QAction* action : window->findChildren<QAction*>()) {
            if (!action->objectName().isEmpty() && action->isEnabled()) {
                found.push_back(action);
            }
        }
    }
    // Sorting by key makes the same input pick the same control whatever order Qt lists the
    // widgets in.
    std::sort(found.begin(), found.end(),
              [](const QObject* a, const QObject* b) { return key(a) < key(b); });
    return found;
}

// The casts go from specific to general: a button is also a widget, so the last branch is left for
// the windows themselves.
void use(QObject* control, FuzzedDataProvider& input) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        action->trigger();
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->click();
    } else if (auto* field = qobject_cast<QLineEdit*>(control)) {
        const QString text = QString::fromStdString(input.ConsumeRandomLengthString(12));
        // One bool chooses between appending up to 12 bytes and replacing the text.
        field->setText(input.ConsumeBool() ? field->text() + text : text);
    } else if (auto* box = qobject_cast<QComboBox*>(control)) {
        // From -1, no selection, to count, one past the last item, so both ends outside the items
        // are tried.
        box->setCurrentIndex(input.ConsumeIntegralInRange(-1, box->count()));
    } else if (auto* list = qobject_cast<QListWidget*>(control)) {
        list->setCurrentRow(input.ConsumeIntegralInRange(-1, list->count()));
    } else if (auto* window = qobject_cast<QWidget*>(control)) {
        const int pressed = input.PickValueInArray(
            {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Space, Qt::Key_C});
        const auto modifiers = input.ConsumeBool() ? Qt::ControlModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, pressed, modifiers);
        // The key goes to the focused widget if there is one.
        QApplication::sendEvent(window->focusWidget() ? window->focusWidget() : window, &press);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    fuzz::QuietDesktop desktop;
    fuzz::Offline internet;
    {
        // App lives in this block so that it is gone before the final flush below deletes what it
        // left behind.
        App app(&desktop, &internet);
        app.opening();
        for (int step = 0; step < 40 && input.remaining_bytes() > 0; ++step) {
            // Rebuilt each step: the last action may have opened, closed or disabled windows and
            // controls.
            const std::vector<QObject*> found = controls();
            if (found.empty()) {
                break;
            }
            use(found[input.ConsumeIntegralInRange<std::size_t>(0, found.size() - 1)], input);
            // Deferred deletes come first, so objects marked for deletion are gone before
            // controls() looks again.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return 0;
}
