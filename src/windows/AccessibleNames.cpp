/*
 * Sets the names and descriptions a screen reader speaks on controls, using a fixed table keyed by
 * window objectName, control objectName and an optional array index. It also installs an
 * accessibility factory that presents top-level plain widgets as windows and the plot canvas as a
 * graphic. nameControls walks the table for the window it is given and translates each text in the
 * "AccessibleNames" context. Where a name contains %1, the control's own button text goes in its
 * place. In the angular chooser, the orbital radio buttons are named first, from nameLines.
 * presentWidgetsAsWindows installs the factory at most once per run.
 */
#include "windows/AccessibleNames.h"

#include "plot/Captions.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QWidget>

#include <array>

namespace nodalux {
namespace {

// A control's name and description; in the name, %1 stands for the control's own text.
// An empty name keeps the control's own.
struct AccessibleText {
    // The objectName of the window the entry applies to, compared with the window's objectName.
    const char* window;
    const char* control;
    int index; // of a control array; -1 for every control of that name
    // Untranslated and possibly holding %1; an empty string leaves the control's current
    // accessible name alone.
    const char* name;
    // Untranslated; an empty string leaves the control's current description alone.
    const char* description;
};

// The count must equal the number of entries below; more entries than 37 do not compile. Entries
// are applied in this order, so a later entry for the same control would override an earlier one.
constexpr std::array<AccessibleText, 37> accessibleTexts{{
    {"WindowRadchoice", "TextField3", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Effective nuclear charge, Z*"),
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives "
         "4s a Z* of its own.")},
    {"WindowRadchoice", "PushButton4", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Unticks every orbital.")},
    {"WindowRadchoice", "CheckBox1", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Orbital %1"), ""},
    {"WindowRadchoice", "TextField4", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Maximum Bohr radius"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The largest distance r plotted, in Bohr radii.")},
    {"WindowRadchoice", "CheckBox2", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Show radial distribution function, R² r², not R"),
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "Ticked: the probability per radial distance, R² r². Not ticked: R itself.")},
    {"WindowRadchoice", "CheckBox3", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "r runs from minus to plus the maximum radius.")},
    {"WindowRadchoice", "PushButton5", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Switches to the angular plot.")},
    {"WindowAngchoice", "RadioButton1", 0, QT_TRANSLATE_NOOP("AccessibleNames", "xy plane, θ=90°"),
     ""},
    {"WindowAngchoice", "RadioButton1", 1, QT_TRANSLATE_NOOP("AccessibleNames", "xz plane, φ=0°"),
     ""},
    {"WindowAngchoice", "RadioButton1", 2, QT_TRANSLATE_NOOP("AccessibleNames", "yz plane, φ=90°"),
     ""},
    {"WindowAngchoice", "RadioButton1", 3,
     QT_TRANSLATE_NOOP("AccessibleNames", "fixed z above xy plane, θ=45°"), ""},
    {"WindowAngchoice", "RadioButton1", 4,
     QT_TRANSLATE_NOOP("AccessibleNames", "plane bisecting x and y, φ=45°"), ""},
    {"WindowAngchoice", "CheckBox1", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Plots the square of the angular function.")},
    {"WindowAngchoice", "PushButton4", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Switches to the radial plot.")},
    {"WindowPreferences", "RadioButton1", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Line thickness %1"), ""},
    {"WindowPreferences", "RadioButton2", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Font size %1"),
     ""},
    {"WindowPreferences", "RadioButton4", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Saving size %1 times window size"), ""},
    {"WindowPreferences", "PopupMenu1", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Window size"),
     ""},
    {"WindowPreferences", "PopupMenu2", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Colours"),
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "The classic colours, or colours that readers with colour blindness tell apart.")},
    {"WindowPreferences", "CheckBoxLineStyles", -1, "",
     QT_TRANSLATE_NOOP(
         "AccessibleNames",
         "Each orbital's curve in a dash pattern of its own, for printing in black and white.")},
    {"WindowPreferences", "CheckBoxTimestamp", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Printed and saved plots carry the date and time.")},
    {"WindowSlater", "ElementSearch", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Element"),
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "An element's symbol or name; the list below shows the matching elements.")},
    {"WindowSlater", "ElementList", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Elements"), ""},
    {"WindowSlater", "OrbitalChoice", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Orbital"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The orbital whose Z* Slater's rules work out.")},
    {"WindowSlater", "RealSubshells", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Subshells of the real atom"),
     QT_TRANSLATE_NOOP("AccessibleNames",
                       "Ticked subshells are drawn dashed, from the self-consistent atom.")},
    {"WindowOrbital", "PopupMenu1", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Principal quantum number n"), ""},
    {"WindowOrbital", "TextField1", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Effective nuclear charge, Z*"), ""},
    {"WindowOrbital", "SpinBox1", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Enclosed probability"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The surface encloses this share of the probability.")},
    {"WindowOrbital", "SpinBox2", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Mesh size"), ""},
    {"WindowProbabilities", "ProbabilityTable", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Probability table"), ""},
    {"WindowDownload", "EditField1", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Download site"), ""},
    {"WindowDownload", "ProgressBar1", -1,
     QT_TRANSLATE_NOOP("AccessibleNames", "Download progress"), ""},
    {"WindowDownload", "PushButton2", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Downloads the newer version to the desktop.")},
    {"WindowIntro", "PushButton1", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Opens the radial plot.")},
    {"WindowIntro", "PushButton3", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Opens the angular plot.")},
    {"WindowIntro", "PushButton2", -1, "",
     QT_TRANSLATE_NOOP("AccessibleNames", "Ends the program.")},
    {"Window1", "Canvas1", -1, QT_TRANSLATE_NOOP("AccessibleNames", "Plot"),
     QT_TRANSLATE_NOOP("AccessibleNames", "The plot follows every change in the choosers.")},
}};

// Uses the same "AccessibleNames" context as the table's QT_TRANSLATE_NOOP marks, so the lookups
// find their translations.
QString translated(const char* text) {
    return QCoreApplication::translate("AccessibleNames", text);
}

// Only buttons supply text; for any other control %1 is replaced by nothing. Removing the mnemonic
// ampersands means "Line thickness %1" on a radio button reading "&3" becomes "Line thickness 3".
// A pattern without %1 is returned as it is, so arg is never called on it.
QString withText(const QString& pattern, const QWidget& control) {
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QString text = button ? button->text() : QString();
    text.remove(QLatin1Char('&'));
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(text) : pattern;
}

// The angular chooser's orbitals, whose names it paints beside them: the letter and the
// Cartesian form as the name, the polar form as the description.
void nameAngularOrbitals(QWidget& window) {
    // Turns the UTF-8 form into a QString and writes the powers as superscripts, so a form written
    // x^2 is spoken as x².
    const auto spoken = [](std::string_view form) {
        QString text = QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size()));
        return text.replace(QStringLiteral("^2"), QStringLiteral("²"))
            .replace(QStringLiteral("^3"), QStringLiteral("³"));
    };
    // findChildren searches all descendants; a button whose index is outside nameLines keeps its
    // names, and a button with no index property reads 0 and takes the first line.
    for (QWidget* button : window.findChildren<QWidget*>(QStringLiteral("RadioButton0"))) {
        const int index = button->property("index").toInt();
        if (index >= 0 && index < static_cast<int>(nameLines.size())) {
            const NameLine& line = nameLines[static_cast<std::size_t>(index)];
            // The name is the letter, a space and the Cartesian form; the polar form becomes the
            // description.
            button->setAccessibleName(spoken(line.letter) + QLatin1Char(' ') +
                                      spoken(line.cartesian));
            button->setAccessibleDescription(spoken(line.polar));
        }
    }
}

// Asked for every class of an object from its own up: a plain widget that is a window of
// its own is presented as a window, and the plot window's canvas as a picture, which a
// screen reader reads out by its name, the plot's summary.
QAccessibleInterface* widgetWindow(const QString& className, QObject* object) {
    // Returning null hands the class on to the next factory or to the toolkit's default. Matching
    // only the exact class name "QWidget" means only the step where the class chain reaches plain
    // QWidget is claimed.
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || className != QLatin1String("QWidget")) {
        return nullptr;
    }
    // Any top-level widget reaching this point gets the Window role, so its title is announced.
    if (widget->isWindow()) {
        return new QAccessibleWidget(widget, QAccessible::Window);
    }
    // Only the control named Canvas1 inside the window named Window1 is made a Graphic; any other
    // plain child widget is left to the default.
    if (widget->objectName() == QLatin1String("Canvas1") &&
        widget->window()->objectName() == QLatin1String("Window1")) {
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    }
    return nullptr;
}

} // namespace

void presentWidgetsAsWindows() {
    // The static flag makes repeated calls install the factory only once, instead of adding the
    // same function again.
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(widgetWindow);
        installed = true;
    }
}

void nameControls(QWidget& window) {
    // The window's objectName must already be set when this runs, since both the angular special
    // case and every table match go by it.
    const QString windowName = window.objectName();
    if (windowName == QLatin1String("WindowAngchoice")) {
        // The orbital buttons are named before the table walk; the table has no RadioButton0
        // entries, so nothing overwrites them.
        nameAngularOrbitals(window);
    }
    for (const AccessibleText& entry : accessibleTexts) {
        if (windowName != QLatin1String(entry.window)) {
            continue;
        }
        // Every descendant with that objectName is visited, so an entry with index -1 names a
        // whole control array.
        for (QWidget* control : window.findChildren<QWidget*>(QLatin1String(entry.control))) {
            // A control without an index property reads 0 here, so it also matches entries meant
            // for index 0.
            if (entry.index >= 0 && control->property("index").toInt() != entry.index) {
                continue;
            }
            // Names and descriptions are set independently, so an entry may change only one of
            // them.
            if (*entry.name != '\0') {
                control->setAccessibleName(withText(translated(entry.name), *control));
            }
            if (*entry.description != '\0') {
                control->setAccessibleDescription(translated(entry.description));
            }
        }
    }
}

} // namespace nodalux
