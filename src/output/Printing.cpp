#include "output/Output.h"

#include <QCoreApplication>

#include "output/SavedPlot.h"
#include "platform/PrinterSettings.h"
#include "platform/QPainterGraphics.h"
#include "platform/WholeFile.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace nodalux {
namespace {

// Draws the plot on a page, begun on painter, from a copy of s with the page's geometry:
// a portrait page carries it in its upper half at 8 times the screen's scale, a landscape
// or square page whole at 12 times.
void drawPage(const PlotState& s, QPainter& painter, const PlotView& view,
              const QDateTime& moment) {
    PlotState page = s;
    const Integer width = painter.device()->width();
    const Integer height = painter.device()->height();
    page.pf = width < height ? 8.0f : 12.0f;
    outputGeometry(page, width, height, true);
    addSurfacePicture(page, view);
    QPainterGraphics g(painter);
    display(page, g, view.plotTitle());
    if (page.istamp == 1) {
        const std::string stamp = timeStamp(moment).toStdString();
        g.SetFontSize(g.FontSize() - 2);
        g.SetDrawingColor(plotInk);
        g.DrawText(stamp, xw(page, 1) - g.TextWidth(stamp),
                   yh(page, 1) + static_cast<double>(page.bord) + g.TextHeight());
    }
}

// The page for printer's output file, which is a PDF: drawn in memory on the page and at
// the resolution the dialogs chose, and written so that the file appears only whole and
// an old one stays as it was when the disk is full. The printer itself would write
// straight into the file and say nothing of a failed write.
bool printToFile(const PlotState& s, const QPrinter& printer, const PlotView& view,
                 const QDateTime& moment, QString& error) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(printer.resolution());
    pdf.setPageLayout(printer.pageLayout());
    pdf.setTitle(printer.docName());
    pdf.setCreator(printer.creator());
    QPainter painter;
    if (!painter.begin(&pdf)) {
        error = QCoreApplication::translate("Output", "The page of %1 cannot be drawn.")
                    .arg(printer.outputFileName());
        return false;
    }
    drawPage(s, painter, view, moment);
    painter.end();
    return writeWholeFile(printer.outputFileName(), data, error);
}

bool printOnPrinter(const PlotState& s, QPrinter& printer, const PlotView& view,
                    const QDateTime& moment, QString& error) {
    const QString name = printer.printerName().isEmpty()
                             ? QCoreApplication::translate("Output", "The printer")
                             : printer.printerName();
    QPainter painter;
    if (!painter.begin(&printer)) {
        error = QCoreApplication::translate("Output", "%1 could not be opened.").arg(name);
        return false;
    }
    drawPage(s, painter, view, moment);
    if (!painter.end()) {
        error = QCoreApplication::translate("Output", "%1 did not take the page.").arg(name);
        return false;
    }
    return true;
}

} // namespace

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
    QString error;
    bool printed = false;
    {
        BusyCursor busy(desktop);
        printed = page.outputFileName().isEmpty() ? printOnPrinter(s, page, view, moment, error)
                                                  : printToFile(s, page, view, moment, error);
    }
    view.refresh();
    if (!printed) {
        desktop.showProblem(
            QCoreApplication::translate("Output", "Print"),
            QCoreApplication::translate("Output", "The plot was not printed.\n%1").arg(error));
    }
}

} // namespace nodalux
