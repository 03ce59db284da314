#pragma once

#include "core/PlotState.h"
#include "windows/ChooserWindow.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;

namespace nodalux {

// What the preferences ask of the program: a repaint of the plot, and the plot's size.
class PreferencesActions {
public:
    virtual ~PreferencesActions() = default;
    // Asks the plot window to repaint soon; several requests give one repaint.
    virtual void refreshPlot() = 0;
    // The size of the area the plot is drawn in, and setting it: the window follows.
    virtual QSize plotSize() const = 0;
    virtual void setPlotSize(int width, int height) = 0;
};

// Line thickness, font size, main window size, saving size, the colours and line styles of
// the curves, and the time stamp; every change takes effect at once.
class WindowPreferences : public ChooserWindow {
    Q_OBJECT

public:
    WindowPreferences(PlotState& s, QWidget& plotWindow, PreferencesActions& actions);

protected:
    void process() override {}

private:
    void addControls();
    void addCurveStyles();
    void addFoot();
    void connectHandlers();
    void restoreFromState();

    PlotState& m_state;
    PreferencesActions& m_actions;
    QButtonGroup* m_thickness = nullptr;
    QButtonGroup* m_font = nullptr;
    QComboBox* m_sizes = nullptr;
    QButtonGroup* m_saving = nullptr;
    QComboBox* m_colours = nullptr;
    QCheckBox* m_lineStyles = nullptr;
    QCheckBox* m_stamp = nullptr;
    QPushButton* m_close = nullptr;
};

} // namespace nodalux
