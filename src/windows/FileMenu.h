#pragma once

class QMenuBar;

namespace nodalux {

class App;

// The File menu: both choosers, printing, saving, preferences, the update check, the
// about text and Quit, each with its shortcut, which works from every window; then the
// Tools menu: Z* from Slater's rules and the radial landmarks.
void buildFileMenu(QMenuBar& bar, App& app);

} // namespace nodalux
