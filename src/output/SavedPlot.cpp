#include "output/SavedPlot.h"

#include "output/Output.h"
#include "core/Conversions.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <algorithm>

namespace nodalux {

ScreenRestorer::~ScreenRestorer() {
    m_state.pf = 1;
    const QSize size = m_view.plotSize();
    screen(m_state, size.width(), size.height());
    m_view.refresh();
}

void outputGeometry(PlotState& s, Integer width, Integer height, bool withFontPreference) {
    s.canvaswidth = width;
    s.canvasheight = width < height ? height / 2 : height;
    s.bord = toInteger(static_cast<double>(std::min(s.canvaswidth, s.canvasheight)) / 20.0);
    const double preference =
        withFontPreference ? static_cast<double>(s.pf) * static_cast<double>(s.ifont) : 0.0;
    s.textfontsize = toInteger(roundToNearest(static_cast<double>(s.bord) / 2.0) + preference);
}

void savedGeometry(PlotState& s, QSize window, Single factor) {
    s.pf = factor;
    const double f = factor;
    outputGeometry(s, toInteger(window.width() * f), toInteger(window.height() * f), false);
}

void drawSavedPlot(PlotState& s, Graphics& g, const std::string& title, const QDateTime& moment) {
    display(s, g, title);
    if (s.istamp == 1) {
        const std::string stamp = timeStamp(moment).toStdString();
        g.SetDrawingColor(plotInk);
        g.DrawText(stamp, static_cast<double>(s.w0) - g.TextWidth(stamp),
                   yh(s, 1) + 2.0 * static_cast<double>(s.bord) - g.TextHeight() / 2);
    }
}

std::unique_ptr<Picture> savedPicture(PlotState& s, const PlotView& view, const QDateTime& moment,
                                      QString& error) {
    savedGeometry(s, view.plotSize(), savingFactor(s.ipf));
    auto picture = Picture::create(s.canvaswidth, s.canvasheight, error);
    if (picture) {
        drawSavedPlot(s, picture->graphics(), view.plotTitle(), moment);
    }
    return picture;
}

} // namespace nodalux
