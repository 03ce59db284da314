#pragma once

#include "core/PlotCaptions.h"

#include <QLocale>

namespace nodalux {

// Shows the program in the language of locale where a translation of it fits (German,
// French, Spanish, Brazilian Portuguese, Simplified Chinese), with the toolkit's own
// dialogs in that language too where the system has them; English otherwise. A second
// call replaces the first. Returns whether the program's own texts are translated.
bool useLanguage(const QLocale& locale = QLocale::system());

// The words of the plot in the language in use.
PlotCaptions translatedCaptions();

} // namespace nodalux
