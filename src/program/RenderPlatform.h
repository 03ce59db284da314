#pragma once

// The platform the renderer draws on: no display, no windows, no desktop theme, and of the
// system's fonts at first only the one the plot is drawn in. Reading the whole font
// configuration (some fifty files) and listing every installed font took longer than
// drawing the plot; it is done only when a text has a letter that font lacks.
//
// It is built into the renderer as a static plugin. Selecting it:
//   qputenv("QT_QPA_PLATFORM", nodalux::renderPlatformName) before the QGuiApplication.

namespace nodalux {

inline constexpr char renderPlatformName[] = "nodalux-files";

} // namespace nodalux
