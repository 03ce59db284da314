#include "output/Output.h"

#include "output/SavedPlot.h"
#include "core/Conversions.h"
#include "platform/Picture.h"
#include "platform/PrinterSettings.h"
#include "platform/QPainterGraphics.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <QLocale>
#include <QPainter>
#include <QPrinter>

namespace nodalux {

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
        picture = savedPicture(s, view, moment, error);
    }
    if (!picture) {
        desktop.showProblem(QStringLiteral("Save Plot"), error);
        return;
    }
    // The name is taken as the user gives it, with or without an extension.
    const auto file =
        desktop.chooseSaveFile(QStringLiteral("image/png"), QStringLiteral(".png"), QString());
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
