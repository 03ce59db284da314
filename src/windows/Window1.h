#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"
#include "output/PlotView.h"
#include "plot/Readout.h"
#include "windows/SurfaceBuilder.h"
#include "windows/SurfaceScene.h"

#include <QImage>
#include <QMainWindow>

class QSplitter;

#include <memory>
#include <optional>
#include <string_view>

namespace nodalux {

class MenuActions;
class OrbitalView;
class SurfacePictures;

// What the plot window shows: the angular plot, the radial plot once an orbital is ticked,
// and otherwise the hint to tick one; over an empty radial plot, why it is empty.
void paintPlotWindow(PlotState& s, Graphics& g, std::string_view title);

// Both hints are shown in the program's language.
inline constexpr const char* selectOrbitalHint = QT_TRANSLATE_NOOP(
    "nodalux::Window1", "Please select at least one orbital in the radial function window.");
// In the plot area, where a maximum radius of 0, below 0 or not a number leaves it empty.
inline constexpr const char* badRadiusHint =
    QT_TRANSLATE_NOOP("nodalux::Window1", "The maximum radius must be a positive number.");

// The main window: the plot, sized with the window, under the File menu. Its title selects
// the plot; closing it ends the program.
class Window1 : public QMainWindow, public PlotView {
    Q_OBJECT

public:
    // The plot is drawn from s; the menus' items go to actions, and so does closing.
    Window1(PlotState& s, MenuActions& actions);
    ~Window1() override;

    // The size of the area the plot is drawn in.
    QSize plotSize() const override;
    // Stands where it and a tool window of this size beside it fit on the desk, or where
    // the tool window covers the least of it.
    void placeBesideTool(QSize tool);
    // Sets the window so that the plot area has this size.
    void setPlotSize(int width, int height);
    std::string plotTitle() const override { return m_plotTitle.toStdString(); }
    // Sets the title that selects the plot; the window shows it in the program's language.
    void setPlotTitle(const QString& title);
    // Repaints the plot soon; the orbital's 3-D view follows the state.
    void refresh() override;
    std::shared_ptr<const RgbImage> surfacePicture(int width, int height) const override;
    // The surface of the state's orbital settings, made now where it is not ready.
    std::shared_ptr<const Surface> surfaceNow() const;
    // The 3-D view of the orbital, or null while the plot has not shown it.
    OrbitalView* surfaceView() const { return m_surfaceView; }

    // The readout over the plot: where the pointer is, unless a click pinned it; none when
    // the pointer is away and nothing is pinned. Escape and a second click unpin.
    void pointAt(QPointF position);
    void pointerLeft();
    void click(QPointF position);
    void unpin();
    bool pinned() const { return m_pinned; }
    const Readout& readout() const { return m_readout; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paint();
    void resized();
    void updateReadout(std::optional<QPointF> position);
    void workOutReadout();
    // Shows the 3-D view, the plot or both, as the title and the orbital's view ask.
    void arrangeViews();
    void makeSurfaceBox();
    // The plot's summary in words, as the canvas's accessible name.
    void describePlot();

    PlotState& m_state;
    MenuActions& m_actions;
    QWidget* m_canvas;
    QSplitter* m_split;
    SurfaceBuilder m_surfaces;
    ViewTurn m_turn;
    OrbitalView* m_surfaceView = nullptr;                // made when first shown
    QWidget* m_surfaceBox = nullptr;                     // holds it in the splitter, and owns it
    mutable std::unique_ptr<SurfacePictures> m_pictures; // made for the first picture
    QImage m_buffer;
    // The plot in m_buffer is drawn anew only after refresh() or when size or title change;
    // the readout is drawn over it at every paint.
    bool m_plotStale = true;
    QString m_bufferTitle;
    QString m_plotTitle;
    std::optional<QPointF> m_pointer;
    bool m_pinned = false;
    Readout m_readout;
};

} // namespace nodalux
