#pragma once

#include <QSize>

#include <string>

namespace nodalux {

// What printing and saving need of the plot window: the size and title of the plot it
// shows, and a repaint at the end of an output.
class PlotView {
public:
    virtual ~PlotView() = default;
    virtual QSize plotSize() const = 0;
    virtual std::string plotTitle() const = 0;
    virtual void refresh() = 0;

protected:
    PlotView() = default;
    PlotView(const PlotView&) = default;
    PlotView& operator=(const PlotView&) = default;
};

} // namespace nodalux
