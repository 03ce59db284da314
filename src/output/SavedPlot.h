#pragma once

#include "core/PlotState.h"
#include "output/PlotView.h"
#include "core/Graphics.h"
#include "platform/Picture.h"

#include <QDateTime>
#include <QSize>

#include <memory>
#include <string>

namespace nodalux {

// Puts the screen's geometry back and repaints, however an output ends.
class ScreenRestorer {
public:
    ScreenRestorer(PlotState& s, PlotView& view) : m_state(s), m_view(view) {}
    ~ScreenRestorer();
    ScreenRestorer(const ScreenRestorer&) = delete;
    ScreenRestorer& operator=(const ScreenRestorer&) = delete;

private:
    PlotState& m_state;
    PlotView& m_view;
};

// The geometry of a page or picture of width x height: a portrait surface carries the plot
// in its upper half. The font-size preference counts only where asked for.
void outputGeometry(PlotState& s, Integer width, Integer height, bool withFontPreference);

// The geometry of a saved plot: the window's size times factor, which pf takes, without
// the font-size preference.
void savedGeometry(PlotState& s, QSize window, Single factor);

// Draws the plot as it is saved, on a surface of the saved geometry's size: the plot, and
// the time stamp of moment at its bottom right when time stamps are on.
void drawSavedPlot(PlotState& s, Graphics& g, const std::string& title, const QDateTime& moment);

// The picture that saving writes: the plot the view shows, drawn at the saving factor of
// the preferences, with the time stamp of moment. Null, with the reason in error, when no
// picture of that size can be had. The state is left at the saved geometry.
std::unique_ptr<Picture> savedPicture(PlotState& s, const PlotView& view, const QDateTime& moment,
                                      QString& error);

} // namespace nodalux
