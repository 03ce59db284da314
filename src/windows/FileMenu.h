#pragma once

#include "windows/PlotKind.h"

class QMenuBar;

namespace nodalux {

// What the menus ask of the program.
class MenuActions {
public:
    virtual ~MenuActions() = default;
    // The plot window's title selects the plot; then that plot's chooser shows, made if it is
    // not open, in front.
    virtual void switchPlot(PlotKind kind) = 0;
    virtual void printer() = 0;
    virtual void saveplot() = 0;
    virtual void showPreferences() = 0;
    virtual void showDownload() = 0;
    // Shows the introduction with its texts.
    virtual void about() = 0;
    // Ends the program with exit code 0.
    virtual void quit() = 0;
    virtual void showSlater() = 0;
    // Marks the radial curves' nodes and radii, or not.
    virtual void setLandmarks(bool shown) = 0;
    // The plot as an SVG or PDF file, and on the clipboard.
    virtual void exportSvg() = 0;
    virtual void exportPdf() = 0;
    virtual void copyPlot() = 0;
    // The probability table of the radial curves, in a window of its own.
    virtual void showProbabilities() = 0;
    // The radial curves as a CSV file.
    virtual void exportData() = 0;
    // The orbital's surface as an STL or OBJ file, for a 3-D printer or a modelling program.
    virtual void exportMesh() = 0;
};

// The File menu: both choosers, printing, saving, preferences, the update check, the
// about text and Quit, each with its shortcut, which works from every window; then the
// Tools menu: the whole orbital, Z* from Slater's rules, the radial landmarks, the
// probability table and the exports.
void buildFileMenu(QMenuBar& bar, MenuActions& actions);

} // namespace nodalux
