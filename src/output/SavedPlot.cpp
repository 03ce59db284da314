#include "output/SavedPlot.h"

#include <QCoreApplication>

#include "core/Conversions.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "plot/OrbitalPlot.h"

#include <QLocale>

#include <algorithm>

namespace nodalux {
namespace {

// Advice for a picture that could not be made: the largest smaller saving size whose
// picture has sides the platform takes, or nothing when there is none.
QString smallerSavingSize(const PlotState& s, QSize window) {
    for (Integer choice = s.ipf - 1; choice >= 0; --choice) {
        const PlotState smaller = savedState(s, window, savingFactor(choice));
        if (Picture::sizeAllowed(smaller.canvaswidth, smaller.canvasheight)) {
            return QCoreApplication::translate(
                       "Output", " Choose the saving size %1 or smaller in Preferences.")
                .arg(savingSizeName(choice));
        }
    }
    return {};
}

} // namespace

Single savingFactor(Integer ipf) {
    return ipf == 0 ? 0.5f : static_cast<Single>(ipf);
}

QString timeStamp(const QDateTime& moment) {
    return QLocale::system().toString(moment, QLocale::ShortFormat);
}

void outputGeometry(PlotState& s, Integer width, Integer height, bool withFontPreference) {
    s.canvaswidth = width;
    s.canvasheight = width < height ? height / 2 : height;
    s.bord = toInteger(static_cast<double>(std::min(s.canvaswidth, s.canvasheight)) / 20.0);
    // A saved picture leaves the font-size preference out; a printed page scales it by pf.
    s.textfontsize = textSizeFor(s.bord, s.pf, withFontPreference ? s.ifont : 0);
}

void savedGeometry(PlotState& s, QSize window, Single factor) {
    s.pf = factor;
    const double f = factor;
    outputGeometry(s, toInteger(window.width() * f), toInteger(window.height() * f), false);
}

PlotState savedState(const PlotState& s, QSize window, Single factor) {
    PlotState saved = s;
    savedGeometry(saved, window, factor);
    return saved;
}

void addSurfacePicture(PlotState& s, const PlotView& view) {
    if (view.plotTitle() != orbitalTitle) {
        return;
    }
    const PictureSize size = surfacePictureSize(s);
    if (size.width > 0 && size.height > 0) {
        s.orbitalpicture = view.surfacePicture(size.width, size.height);
    }
}

void drawSavedPlot(PlotState& s, Graphics& g, const std::string& title, const QDateTime& moment) {
    display(s, g, title);
    if (s.istamp == 1) {
        const std::string stamp = timeStamp(moment).toStdString();
        g.SetDrawingColor(plotInk);
        const double x = static_cast<double>(s.w0) - g.TextWidth(stamp);
        double y = yh(s, 1) + 2.0 * static_cast<double>(s.bord) - g.TextHeight() / 2;
        // On the orbital's name line where there is room after it, else above it, clear of
        // its raised digits (the orbital plot's name line runs in its right half beside the
        // surface, where the stamp would meet it).
        if (x < s.captionright + g.TextWidth(" ")) {
            y -= 1.5 * g.TextHeight();
        }
        g.DrawText(stamp, x, y);
    }
}

std::unique_ptr<Picture> savedPicture(const PlotState& s, const PlotView& view,
                                      const QDateTime& moment, QString& error) {
    PlotState saved = savedState(s, view.plotSize(), savingFactor(s.ipf));
    auto picture = Picture::create(saved.canvaswidth, saved.canvasheight, error);
    if (!picture) {
        error += smallerSavingSize(s, view.plotSize());
        return nullptr;
    }
    addSurfacePicture(saved, view);
    drawSavedPlot(saved, picture->graphics(), view.plotTitle(), moment);
    return picture;
}

QString savingSizeName(Integer ipf) {
    return ipf == 0 ? QStringLiteral("1/2") : QString::number(ipf);
}

} // namespace nodalux
