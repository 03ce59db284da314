#pragma once

#include "core/PlotState.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <string>

namespace nodalux {

class Desktop;
class Internet;
class WindowDownload;
class Window1;
class WindowPreferences;
class WindowSlater;
class WindowAngchoice;
class WindowIntro;
class WindowRadchoice;

// The running program: the shared plot state, the plot window, and the other windows,
// each made when it is first needed and gone when it is closed; a window reopened later
// restores itself from the state.
class App : public QObject {
    Q_OBJECT

public:
    // Dialogs, clock, folders and messages come from desktop, the network from internet;
    // the real ones where null.
    explicit App(Desktop* desktop = nullptr, Internet* internet = nullptr);
    ~App() override;

    PlotState& state() { return m_state; }
    Window1& window1() { return *m_window1; }

    // The start: the start values, the plot geometry from the plot window's size, and the
    // introduction, with the plot window not yet shown.
    void opening();

    // Sets the version and the download site and shows the introduction with its texts.
    void about();

    // Shows the chooser, making it if it is not open, and brings it to the front.
    void showRadchoice();
    void showAngchoice();

    // The open windows, or nullptr.
    WindowRadchoice* radchoice() const;
    WindowAngchoice* angchoice() const;
    WindowIntro* intro() const;
    WindowPreferences* preferences() const;
    WindowDownload* download() const;
    WindowSlater* slaterWindow() const;

    // The plot window's title selects the plot.
    void setPlotTitle(const QString& title);
    // Asks the plot window to repaint soon; several requests give one repaint.
    void refreshPlot();
    // Shows the plot window (the introduction's buttons do); remembered for the close box.
    void showPlotWindow();
    bool plotWindowShown() const { return m_plotWindowShown; }
    // Sets the plot window so that its plot is this size.
    void setPlotSize(int width, int height);

    void printer();
    void saveplot();
    // The plot as an SVG or PDF file, and on the clipboard.
    void exportSvg();
    void exportPdf();
    void copyPlot();
    void showPreferences();
    void showDownload();
    void showSlater();
    // Adds a Z* to the radial chooser's field and ticks orbital (n, l), showing the radial
    // plot; the plot follows through the chooser's own handlers.
    void addCharge(const QString& charge, int n, int l);
    // Marks the radial curves' nodes and radii, or not.
    void setLandmarks(bool shown);

    // Ends the program with exit code 0.
    void quit();

private:
    PlotState m_state;
    std::unique_ptr<Window1> m_window1;
    QPointer<WindowRadchoice> m_radchoice;
    QPointer<WindowAngchoice> m_angchoice;
    QPointer<WindowIntro> m_intro;
    QPointer<WindowPreferences> m_preferences;
    QPointer<WindowDownload> m_download;
    QPointer<WindowSlater> m_slater;
    std::unique_ptr<Desktop> m_ownDesktop;
    Desktop* m_desktop;
    std::unique_ptr<Internet> m_ownInternet;
    Internet* m_internet;
    bool m_plotWindowShown = false;
};

} // namespace nodalux
