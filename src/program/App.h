#pragma once

#include "core/PlotState.h"
#include "lessons/LessonFile.h"
#include "lessons/LessonMenu.h"
#include "windows/ChooserWindow.h"
#include "windows/FileMenu.h"
#include "windows/WindowIntro.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowSlater.h"

#include <QObject>
#include <QPointer>

#include <memory>

namespace nodalux {

class AtomCache;
class Desktop;
class Internet;
class WindowDownload;
class Window1;
class WindowProbabilities;
class WindowAngchoice;
class WindowOrbital;
class WindowRadchoice;

// The running program: the shared plot state, the plot window, and the other windows,
// each made when it is first needed and gone when it is closed; a window reopened later
// restores itself from the state. Each window is handed the state and the few actions it
// asks of the program; App carries them out.
class App : public QObject,
            private MenuActions,
            private ChooserActions,
            private PreferencesActions,
            private IntroActions,
            private LessonActions {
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

    // The start with a lesson: the start values, then the lesson's first view in the plot
    // window with its chooser, and no introduction. A lesson that cannot be read is reported
    // and the start goes on as without it.
    void openingWithLesson(const QString& path);
    // Reads the lesson at path and shows its first view; one that cannot be read is
    // reported, naming the file and the problem, and changes nothing.
    bool loadLesson(const QString& path);
    // Shows view index of the lesson: the state takes it as the choosers would, and the
    // open choosers and the landmarks' menu item follow.
    void showView(int index);
    const Lesson& lesson() const { return m_lesson; }
    int viewIndex() const { return m_viewIndex; }

    // Shows the chooser, making it if it is not open, and brings it to the front.
    void showRadchoice();
    void showAngchoice();
    void showOrbital();
    void showPreferences() override;
    // Shows the plot window (the introduction's buttons do); remembered for the close box.
    void showPlotWindow();
    // Sets the plot window so that its plot is this size.
    void setPlotSize(int width, int height) override;

    // The open windows, or nullptr.
    WindowRadchoice* radchoice() const;
    WindowAngchoice* angchoice() const;
    WindowOrbital* orbitalChooser() const;
    WindowIntro* intro() const;
    WindowPreferences* preferences() const;
    WindowDownload* download() const;
    WindowSlater* slaterWindow() const;
    WindowProbabilities* probabilities() const;
    AtomCache& atoms() { return *m_atoms; }

private:
    // Sets the version and the download site and shows the introduction with its texts.
    void about() override;
    void switchPlot(PlotKind kind) override;
    void openPlot(PlotKind kind) override;
    void placePlotWindow(PlotKind kind);
    void showChooser(PlotKind kind);
    void refreshPlot() override;
    QSize plotSize() const override;
    bool plotWindowShown() const override { return m_plotWindowShown; }
    void printer() override;
    void saveplot() override;
    void exportSvg() override;
    void exportPdf() override;
    void copyPlot() override;
    void showDownload() override;
    void showSlater() override;
    // Puts a Z* piece bound to orbital (n, l) into the radial chooser's field, in place of
    // its text or after it, showing the radial plot; the plot follows through the
    // chooser's own handlers.
    void useCharge(WindowSlater::ChargeUse use, const QString& piece, int n, int l);
    // Draws the real atom's curves, dashed, on the radial plot.
    void showReal(std::vector<RealOrbital> curves);
    void setLandmarks(bool shown) override;
    void showProbabilities() override;
    void exportData() override;
    void exportMesh() override;
    void quit() override;

    void openLesson() override;
    void saveLesson() override;
    void addView() override;
    void nextView() override;
    void previousView() override;
    void openRecentLesson(const QString& path) override;
    QStringList recentLessons() override;
    void showLessonPosition();
    void setVersionAndSite();

    PlotState m_state;
    std::unique_ptr<Window1> m_window1;
    QPointer<WindowRadchoice> m_radchoice;
    QPointer<WindowAngchoice> m_angchoice;
    QPointer<WindowOrbital> m_orbital;
    QPointer<WindowIntro> m_intro;
    QPointer<WindowPreferences> m_preferences;
    QPointer<WindowDownload> m_download;
    QPointer<WindowSlater> m_slater;
    QPointer<WindowProbabilities> m_probabilities;
    // Solved atoms, kept for the whole run.
    std::unique_ptr<AtomCache> m_atoms;
    std::unique_ptr<Desktop> m_ownDesktop;
    Desktop* m_desktop;
    std::unique_ptr<Internet> m_ownInternet;
    Internet* m_internet;
    bool m_plotWindowShown = false;
    LessonMenu* m_lessonMenu = nullptr;
    Lesson m_lesson;
    int m_viewIndex = -1;
    QString m_lessonPath;
};

} // namespace nodalux
