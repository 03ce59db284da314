#pragma once

#include "core/PlotState.h"
#include "windows/PlotKind.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace nodalux {

// What the introduction asks of the program.
class IntroActions {
public:
    virtual ~IntroActions() = default;
    // The plot window's title selects the plot; the plot window shows, then the plot's
    // chooser.
    virtual void openPlot(PlotKind kind) = 0;
    // Whether the plot window has been shown since the start.
    virtual bool plotWindowShown() const = 0;
    // Ends the program with exit code 0.
    virtual void quit() = 0;
};

// The introduction and about box: the logo, what the program plots, the version, and the
// choice of the radial or the angular part. Enter chooses the radial part.
class WindowIntro : public QWidget {
    Q_OBJECT

public:
    // Stands with its right edge one margin unit bord inside the plot window's; grows where
    // the desktop's font needs more room than the design gives.
    WindowIntro(const QWidget& plotWindow, Integer bord, IntroActions& actions);

    void setAboutText(const QString& text);
    void setVersionText(const QString& text);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void addControls();
    // Grows the window where the desktop's font needs room, and places it by the plot window.
    void fitAndPlace();
    void choose(PlotKind kind);

    const QWidget& m_plotWindow;
    Integer m_bord;
    IntroActions& m_actions;
    QLabel* m_about = nullptr;
    QLabel* m_version = nullptr;
    QLabel* m_keyboardHint = nullptr;
    QPushButton* m_radial = nullptr;
    QPushButton* m_angular = nullptr;
    QPushButton* m_quit = nullptr;
};

} // namespace nodalux
