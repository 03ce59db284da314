#pragma once

class QWidget;

namespace nodalux {

// Gives the controls of a window the names and descriptions a screen reader speaks where
// their own caption does not say it: a field whose label stands apart, a box or radio
// button whose text the window paints, a button of a row that reads only "2". Every window
// calls it once its controls are made; it finds them by the window's and their objectName
// (and index, for a control array). Translated with the program's language.
void nameControls(QWidget& window);

// Makes the program's windows that are plain widgets (the choosers, the introduction, the
// tool windows) windows to a screen reader too, which then says their title when they
// come forward, and the plot a picture; the toolkit alone presents them as mere areas.
// Once per run, before the windows are made: the plot window does it.
void presentWidgetsAsWindows();

} // namespace nodalux
