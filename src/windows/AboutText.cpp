/*
 * Builds the introduction window's two texts from translated paragraphs, joined with the line
 * ending the plot state carries in CR. The helper paragraph looks up a source string in the
 * "AboutText" translation context, fills in at most one argument and swaps each newline for s.CR.
 * The source strings can therefore keep plain \n while the result uses the state's own line
 * ending. QT_TRANSLATE_NOOP only marks the literals for extraction; the lookup itself happens
 * later, in paragraph or in the direct translate call.
 */
#include "windows/AboutText.h"

#include <QCoreApplication>

namespace nodalux {
namespace {

// A paragraph in the program's language, its lines ended by CR.
std::string paragraph(const PlotState& s, const char* text, const std::string& argument = {}) {
    // The lookup is by the untranslated text itself, so the key must match the QT_TRANSLATE_NOOP
    // literal exactly; with no translation the source text comes back.
    QString translated = QCoreApplication::translate("AboutText", text);
    // An empty argument skips arg, so any %1 in the text is left as it is rather than filled with
    // nothing.
    if (!argument.empty()) {
        translated = translated.arg(QString::fromStdString(argument));
    }
    // The swap runs after translation, so a translator's own line breaks also get s.CR.
    return translated.replace(QLatin1Char('\n'), QString::fromStdString(s.CR)).toStdString();
}

} // namespace

std::string aboutText(const PlotState& s) {
    const std::string& CR = s.CR;
    // With the symbols T, t, P and p this gives "T(t)P(p)"; it is used both in the untranslated
    // equation line and as the %1 of the second paragraph.
    const std::string angularPart = s.symbol_theta_upper + "(" + s.symbol_theta + ")" +
                                    s.symbol_phi_upper + "(" + s.symbol_phi + ")";
    // The equation line between the paragraphs is not translated: it is built from the state's
    // symbols and indented with spaces.
    return paragraph(s, QT_TRANSLATE_NOOP("AboutText",
                                          "The Schroedinger equation can be factored into a\n"
                                          "radial part and an angular part when the equation\n"
                                          "is expressed in polar coordinates:")) +
           CR + "           " + s.symbol_psi_upper + "(x,y,z) = " + s.symbol_psi_upper + "(r," +
           s.symbol_theta + "," + s.symbol_phi + ") = R(r) " + angularPart + "." + CR +
           paragraph(s,
                     QT_TRANSLATE_NOOP("AboutText",
                                       "This program separately plots the radial part, R(r),\n"
                                       "that determines the orbital size and the angular\n"
                                       "part, %1, that determines the orbital shape."),
                     angularPart) +
           CR + CR +
           paragraph(s, QT_TRANSLATE_NOOP("AboutText",
                                          "To save the picture use the Save Plot button or\n"
                                          "use menu File/Save Plot or CTRL-S."));
}

std::string versionText(const PlotState& s, bool darkMode) {
    // The leading space lets the mode join straight onto "HiDPI": version x in dark mode gives
    // "Version x (64 bit) HiDPI dark mode.", and otherwise "... HiDPI.".
    const QString mode =
        darkMode ? QCoreApplication::translate("AboutText", " dark mode") : QString();
    // The version line is translated directly, not through paragraph, so it gets no newline swap;
    // the two-argument arg fills %1 with the version and %2 with the mode.
    return paragraph(s, QT_TRANSLATE_NOOP("AboutText",
                                          "Nodalux, wave functions of hydrogen-like atoms")) +
           s.CR +
           QCoreApplication::translate("AboutText", "Version %1 (64 bit) HiDPI%2.")
               .arg(QString::fromStdString(s.version), mode)
               .toStdString();
}

} // namespace nodalux
