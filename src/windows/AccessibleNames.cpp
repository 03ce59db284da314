#include "windows/AccessibleNames.h"

#include "plot/Captions.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QWidget>

#include <array>

namespace nodalux {
namespace {

// A control's name and description; in the name, %1 stands for the control's own text.
// An empty name keeps the control's own.
struct AccessibleText {
    const char* window;
    const char* control;
    int index; // of a control array; -1 for every control of that name
    const char* name;
    const char* description;
};

#define NAME(text) QT_TRANSLATE_NOOP("AccessibleNames", text)

constexpr std::array<AccessibleText, 33> accessibleTexts{{
    {"WindowRadchoice", "TextField3", -1, NAME("Effective nuclear charge, Z*"),
     NAME("Several values separated by commas draw every ticked orbital at each; 4s=2.2 gives "
          "4s a Z* of its own.")},
    {"WindowRadchoice", "PushButton4", -1, "", NAME("Unticks every orbital.")},
    {"WindowRadchoice", "CheckBox1", -1, NAME("Orbital %1"), ""},
    {"WindowRadchoice", "TextField4", -1, NAME("Maximum Bohr radius"),
     NAME("The largest distance r plotted, in Bohr radii.")},
    {"WindowRadchoice", "CheckBox2", -1, NAME("Show radial distribution function, R² r², not R"),
     NAME("Ticked: the probability per radial distance, R² r². Not ticked: R itself.")},
    {"WindowRadchoice", "CheckBox3", -1, "", NAME("r runs from minus to plus the maximum radius.")},
    {"WindowRadchoice", "PushButton5", -1, "", NAME("Switches to the angular plot.")},
    {"WindowAngchoice", "RadioButton1", 0, NAME("xy plane, θ=90°"), ""},
    {"WindowAngchoice", "RadioButton1", 1, NAME("xz plane, φ=0°"), ""},
    {"WindowAngchoice", "RadioButton1", 2, NAME("yz plane, φ=90°"), ""},
    {"WindowAngchoice", "RadioButton1", 3, NAME("fixed z above xy plane, θ=45°"), ""},
    {"WindowAngchoice", "RadioButton1", 4, NAME("plane bisecting x and y, φ=45°"), ""},
    {"WindowAngchoice", "CheckBox1", -1, "", NAME("Plots the square of the angular function.")},
    {"WindowAngchoice", "PushButton4", -1, "", NAME("Switches to the radial plot.")},
    {"WindowPreferences", "RadioButton1", -1, NAME("Line thickness %1"), ""},
    {"WindowPreferences", "RadioButton2", -1, NAME("Font size %1"), ""},
    {"WindowPreferences", "RadioButton4", -1, NAME("Saving size %1 times window size"), ""},
    {"WindowPreferences", "PopupMenu1", -1, NAME("Window size"), ""},
    {"WindowPreferences", "PopupMenu2", -1, NAME("Colours"),
     NAME("The classic colours, or colours that readers with colour blindness tell apart.")},
    {"WindowPreferences", "CheckBoxLineStyles", -1, "",
     NAME("Each orbital's curve in a dash pattern of its own, for printing in black and white.")},
    {"WindowPreferences", "CheckBoxTimestamp", -1, "",
     NAME("Printed and saved plots carry the date and time.")},
    {"WindowSlater", "ElementSearch", -1, NAME("Element"),
     NAME("An element's symbol or name; the list below shows the matching elements.")},
    {"WindowSlater", "ElementList", -1, NAME("Elements"), ""},
    {"WindowSlater", "OrbitalChoice", -1, NAME("Orbital"),
     NAME("The orbital whose Z* Slater's rules work out.")},
    {"WindowSlater", "RealSubshells", -1, NAME("Subshells of the real atom"),
     NAME("Ticked subshells are drawn dashed, from the self-consistent atom.")},
    {"WindowProbabilities", "ProbabilityTable", -1, NAME("Probability table"), ""},
    {"WindowDownload", "EditField1", -1, NAME("Download site"), ""},
    {"WindowDownload", "ProgressBar1", -1, NAME("Download progress"), ""},
    {"WindowDownload", "PushButton2", -1, "", NAME("Downloads the newer version to the desktop.")},
    {"WindowIntro", "PushButton1", -1, "", NAME("Opens the radial plot.")},
    {"WindowIntro", "PushButton3", -1, "", NAME("Opens the angular plot.")},
    {"WindowIntro", "PushButton2", -1, "", NAME("Ends the program.")},
    {"Window1", "Canvas1", -1, NAME("Plot"),
     NAME("The plot follows every change in the choosers.")},
}};

#undef NAME

QString translated(const char* text) {
    return QCoreApplication::translate("AccessibleNames", text);
}

QString withText(const QString& pattern, const QWidget& control) {
    const auto* button = qobject_cast<const QAbstractButton*>(&control);
    QString text = button ? button->text() : QString();
    text.remove(QLatin1Char('&'));
    return pattern.contains(QLatin1String("%1")) ? pattern.arg(text) : pattern;
}

// The angular chooser's orbitals, whose names it paints beside them: the letter and the
// Cartesian form as the name, the polar form as the description.
void nameAngularOrbitals(QWidget& window) {
    const auto spoken = [](std::string_view form) {
        QString text = QString::fromUtf8(form.data(), static_cast<qsizetype>(form.size()));
        return text.replace(QStringLiteral("^2"), QStringLiteral("²"))
            .replace(QStringLiteral("^3"), QStringLiteral("³"));
    };
    for (QWidget* button : window.findChildren<QWidget*>(QStringLiteral("RadioButton0"))) {
        const int index = button->property("index").toInt();
        if (index >= 0 && index < static_cast<int>(nameLines.size())) {
            const NameLine& line = nameLines[static_cast<std::size_t>(index)];
            button->setAccessibleName(spoken(line.letter) + QLatin1Char(' ') +
                                      spoken(line.cartesian));
            button->setAccessibleDescription(spoken(line.polar));
        }
    }
}

} // namespace

void nameControls(QWidget& window) {
    const QString windowName = window.objectName();
    if (windowName == QLatin1String("WindowAngchoice")) {
        nameAngularOrbitals(window);
    }
    for (const AccessibleText& entry : accessibleTexts) {
        if (windowName != QLatin1String(entry.window)) {
            continue;
        }
        for (QWidget* control : window.findChildren<QWidget*>(QLatin1String(entry.control))) {
            if (entry.index >= 0 && control->property("index").toInt() != entry.index) {
                continue;
            }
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
