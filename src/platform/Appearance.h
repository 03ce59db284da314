#pragma once

namespace nodalux {

// True while the desktop uses a dark appearance (light text on dark windows).
bool isDarkMode();

} // namespace nodalux
