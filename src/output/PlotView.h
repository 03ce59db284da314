#pragma once

#include "core/RgbImage.h"

#include <QSize>

#include <memory>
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
    // The orbital's surface as the 3-D view shows it, drawn at width x height pixels; null
    // where the view has none or it cannot be drawn.
    virtual std::shared_ptr<const RgbImage> surfacePicture(int /*width*/, int /*height*/) const {
        return nullptr;
    }

protected:
    PlotView() = default;
    PlotView(const PlotView&) = default;
    PlotView& operator=(const PlotView&) = default;
};

} // namespace nodalux
