#pragma once

#include "core/Color.h"
#include "platform/FontFit.h"
#include "windows/PlotKind.h"

#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QPushButton;

namespace nodalux {

// What a chooser asks of the program: a repaint of the plot, the switch to the other plot,
// and the plot's output.
class ChooserActions {
public:
    virtual ~ChooserActions() = default;
    // Asks the plot window to repaint soon; several requests give one repaint.
    virtual void refreshPlot() = 0;
    // The plot window's title selects the plot; then that plot's chooser shows, made if it is
    // not open, in front.
    virtual void switchPlot(PlotKind kind) = 0;
    virtual void printer() = 0;
    virtual void saveplot() = 0;
};

// Where a window stands on the screen with its frame and title bar. Until the window
// manager has framed it, its frame is taken to be that of another of the program's
// windows that is framed (a window manager frames them alike), and its position to be
// the one asked for, which is the frame's.
QRect outerGeometry(const QWidget& window);

// What the two choosers share: a small fixed-size tool window floating over the plot
// window, with controls at fixed places, a default button that answers Enter, placement
// beside the plot window, and text painted in near-black, or white on a dark desktop.
class ChooserWindow : public QWidget {
    Q_OBJECT

public:
    // Floats over plotWindow and stands beside it.
    ChooserWindow(QWidget& plotWindow, const QString& title, int width, int height);

    // Stands gap points right of the plot window, kept on the main screen; at the plot
    // window's top unless told otherwise. Both are placed by their frames, title bars
    // included, as the window manager shows them.
    void placeBesidePlotWindow(int gap = 5, std::optional<int> top = std::nullopt);

protected:
    QLabel* addLabel(const char* name, const QString& text, const QRect& place, bool bold = false);
    QPushButton* addButton(const char* name, const QString& text, const QRect& place);
    // A control of an array: all share the name, each carries its index.
    static void setControlName(QWidget* control, const char* name, int index = -1);

    // Grows the window and its controls just enough for the desktop's font, once the
    // controls are made: at a large font no caption, and no text the window paints, is cut.
    void fitToDesktopFont();
    // The texts the window paints itself, in design points.
    virtual std::vector<PaintedText> paintedTexts() const { return {}; }
    // How much the window grew: painted text stands at design places times this.
    const Stretch& stretch() const { return m_stretch; }

    // The button Enter presses, drawn as the default button.
    void setDefaultButton(QPushButton* button);

    // The buttons both choosers carry, at the given places: "Close", the default button,
    // "Print" and "Save Plot", wired to closing and to the actions' printing and saving.
    struct OutputButtons {
        QPushButton* close;
        QPushButton* print;
        QPushButton* save;
    };
    OutputButtons addOutputButtons(ChooserActions& actions, const QRect& close, const QRect& print,
                                   const QRect& save);
    const QWidget& plotWindow() const { return m_plotWindow; }
    // The colour of painted text in the current appearance.
    static Color textColour();

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Commits the edits: every handler ends here, and so does closing.
    virtual void process() = 0;

private:
    QWidget& m_plotWindow;
    QPushButton* m_defaultButton = nullptr;
    Stretch m_stretch;
};

} // namespace nodalux
