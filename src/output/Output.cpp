#include "output/Output.h"

#include "platform/Conversions.h"
#include "platform/Picture.h"
#include "platform/PrinterSettings.h"
#include "platform/QPainterGraphics.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace nodalux {
namespace {

// Puts the screen's geometry back and repaints, however the output ended.
class ScreenRestorer {
public:
    ScreenRestorer(PlotState& s, PlotView& view) : m_state(s), m_view(view) {}
    ~ScreenRestorer() {
        m_state.pf = 1;
        const QSize size = m_view.plotSize();
        screen(m_state, size.width(), size.height());
        m_view.refresh();
    }
    ScreenRestorer(const ScreenRestorer&) = delete;
    ScreenRestorer& operator=(const ScreenRestorer&) = delete;

private:
    PlotState& m_state;
    PlotView& m_view;
};

// The geometry of a page or picture of width x height: a portrait surface carries the plot
// in its upper half.
void outputGeometry(PlotState& s, Integer width, Integer height, bool withFontPreference) {
    s.canvaswidth = width;
    s.canvasheight = width < height ? height / 2 : height;
    s.bord = toInteger(static_cast<double>(std::min(s.canvaswidth, s.canvasheight)) / 20.0);
    const double preference =
        withFontPreference ? static_cast<double>(s.pf) * static_cast<double>(s.ifont) : 0.0;
    s.textfontsize = toInteger(roundToNearest(static_cast<double>(s.bord) / 2.0) + preference);
}

} // namespace

Single savingFactor(Integer ipf) {
    return ipf == 0 ? 0.5f : static_cast<Single>(ipf);
}

QString timeStamp(const QDateTime& moment) {
    return QLocale::system().toString(moment, QLocale::ShortFormat);
}

void saveplot(PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    std::unique_ptr<Picture> picture;
    QString error;
    {
        // The screen's geometry comes back as soon as the picture is drawn, so that the
        // window repaints as it should behind the save dialog.
        ScreenRestorer restore(s, view);
        s.pf = savingFactor(s.ipf);
        const QSize window = view.plotSize();
        const double factor = s.pf;
        outputGeometry(s, toInteger(window.width() * factor), toInteger(window.height() * factor),
                       false);
        picture = Picture::create(s.canvaswidth, s.canvasheight, error);
        if (picture) {
            Graphics& g = picture->graphics();
            display(s, g, view.plotTitle());
            if (s.istamp == 1) {
                const std::string stamp = timeStamp(moment).toStdString();
                g.SetDrawingColor(plotInk);
                g.DrawText(stamp, static_cast<double>(s.w0) - g.TextWidth(stamp),
                           yh(s, 1) + 2.0 * static_cast<double>(s.bord) - g.TextHeight() / 2);
            }
        }
    }
    if (!picture) {
        desktop.showProblem(QStringLiteral("Save Plot"), error);
        return;
    }
    const auto file = desktop.chooseSaveFile(QStringLiteral("image/png"), QStringLiteral(".png"));
    if (!file) {
        return;
    }
    if (!picture->save(*file, error)) {
        desktop.showProblem(QStringLiteral("Save Plot"),
                            QStringLiteral("The plot was not saved.\n%1").arg(error));
    }
}

void printer(PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    QPrinter page(QPrinter::HighResolution); // the printer's own resolution
    if (!s.psettings.empty()) {
        applyPrinterSettings(page, s.psettings);
    }
    if (!desktop.setUpPage(page)) {
        return;
    }
    s.psettings = printerSettings(page);
    if (!desktop.choosePrinter(page)) {
        return;
    }

    ScreenRestorer restore(s, view);
    QPainter painter;
    if (!painter.begin(&page)) {
        const QString target =
            page.outputFileName().isEmpty() ? page.printerName() : page.outputFileName();
        desktop.showProblem(
            QStringLiteral("Print"),
            QStringLiteral("The plot was not printed: %1 could not be opened.").arg(target));
        return;
    }
    const Integer width = page.width();
    const Integer height = page.height();
    s.pf = width < height ? 8.0f : 12.0f;
    outputGeometry(s, width, height, true);
    {
        QPainterGraphics g(painter);
        display(s, g, view.plotTitle());
        if (s.istamp == 1) {
            const std::string stamp = timeStamp(moment).toStdString();
            g.SetFontSize(g.FontSize() - 2);
            g.SetDrawingColor(plotInk);
            g.DrawText(stamp, xw(s, 1) - g.TextWidth(stamp),
                       yh(s, 1) + static_cast<double>(s.bord) + g.TextHeight());
        }
    }
    painter.end();
}

} // namespace nodalux
