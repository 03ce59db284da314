#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"
#include "output/PlotView.h"
#include "platform/Picture.h"

#include <QDateTime>
#include <QSize>

#include <memory>
#include <string>

namespace nodalux {

// Every output draws from a copy of the shared state that carries the output's geometry;
// the shared state, which the windows paint from, is never changed by an output.

// Gives s the geometry of a page or picture of width x height: a portrait surface carries
// the plot in its upper half. The font-size preference counts only where asked for.
void outputGeometry(PlotState& s, Integer width, Integer height, bool withFontPreference);

// Gives s the geometry of a saved plot: the window's size times factor, which pf takes,
// without the font-size preference.
void savedGeometry(PlotState& s, QSize window, Single factor);

// A copy of s with the geometry of a saved plot.
PlotState savedState(const PlotState& s, QSize window, Single factor);

// Gives s, a copy in an output's geometry, the picture of the orbital's surface that its
// plot places, drawn by the view at the size it takes there, when the view shows the orbital.
void addSurfacePicture(PlotState& s, const PlotView& view);

// Draws the plot as it is saved, from s in the saved geometry, on a surface of that size:
// the plot, and the time stamp of moment at its bottom right when time stamps are on. The
// plot's results (its scale, the surface width w0 the stamp is aligned on) go into s.
void drawSavedPlot(PlotState& s, Graphics& g, const std::string& title, const QDateTime& moment);

// The picture that saving writes: the plot the view shows, drawn at the saving factor of
// the preferences, with the time stamp of moment. Null, with the reason in error, when no
// picture of that size can be had; the reason then names the saving size that would do.
std::unique_ptr<Picture> savedPicture(const PlotState& s, const PlotView& view,
                                      const QDateTime& moment, QString& error);

// The saving factor of a saving-size choice: 1/2 for 0, else the choice itself.
Single savingFactor(Integer ipf);

// The time stamp's text: the date and time in the desktop's locale, on one line.
QString timeStamp(const QDateTime& moment);

// The saving-size choice as Preferences lists it: "1/2" for 0, else the number.
QString savingSizeName(Integer ipf);

} // namespace nodalux
