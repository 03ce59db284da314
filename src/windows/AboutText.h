#pragma once

#include "core/PlotState.h"

#include <string>

namespace nodalux {

// The introduction's explanation of what is plotted, line by line.
std::string aboutText(const PlotState& s);

// The credit line and the version line; " dark mode" is added while the desktop is dark.
std::string versionText(const PlotState& s, bool darkMode);

} // namespace nodalux
