/*
 * Exports the plot as SVG or PDF and copies it to the clipboard. exportSvg and exportPdf hand
 * exportFile a function that draws the file's bytes. exportFile draws first and treats empty bytes
 * as a failure, which it reports before any dialog opens; it then asks for a file and writes it
 * whole. copyPlot builds the saved picture and the SVG independently, so one can fail while the
 * other still reaches the clipboard.
 */
#include "output/VectorExport.h"

#include <QCoreApplication>

#include "output/Output.h"
#include "output/SavedPlot.h"
#include "platform/WholeFile.h"

#include <QMimeData>

namespace nodalux {
namespace {

// The same type names the SVG save filter and the clipboard's SVG format.
const QString svgType = QStringLiteral("image/svg+xml");

// Writes the vector file that make draws, after the save dialog; reports what fails.
void exportFile(Desktop& desktop, PlotView& view, const QString& what, const QString& fileType,
                const QString& suffix, const std::function<QByteArray(QString&)>& make) {
    const QString title = QCoreApplication::translate("Output", "Export %1").arg(what);
    QByteArray data;
    QString error;
    {
        BusyCursor busy(desktop);
        data = make(error);
    }
    // As after every output the window repaints; what it shows has not changed.
    view.refresh();
    if (data.isEmpty()) {
        desktop.showProblem(
            title,
            QCoreApplication::translate("Output", "The plot was not exported.\n%1").arg(error));
        return;
    }
    // suffix is both the suggested name's extension and the one the dialog adds to a bare name.
    const auto file = desktop.chooseSaveFile(fileType, suggestedFileName(view, suffix), suffix);
    if (!file) {
        return;
    }
    bool written = false;
    {
        BusyCursor busy(desktop);
        written = writeWholeFile(*file, data, error);
    }
    if (!written) {
        desktop.showProblem(
            title,
            QCoreApplication::translate("Output", "The plot was not exported.\n%1").arg(error));
    }
}

} // namespace

void exportSvg(const PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    // The lambda holds references to s, view and moment; it is called only inside exportFile,
    // while they still live.
    exportFile(desktop, view, QStringLiteral("SVG"), svgType, QStringLiteral("svg"),
               [&](QString& error) { return plotSvg(s, view, moment, error); });
}

void exportPdf(const PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    exportFile(desktop, view, QStringLiteral("PDF"), QStringLiteral("application/pdf"),
               QStringLiteral("pdf"),
               [&](QString& error) { return plotPdf(s, view, moment, error); });
}

void copyPlot(const PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    auto data = std::make_unique<QMimeData>();
    QStringList problems;
    {
        BusyCursor busy(desktop);
        QString error;
        // A failure is collected rather than stopping the copy, and all failures are shown once
        // both formats have been tried.
        if (auto picture = savedPicture(s, view, moment, error)) {
            data->setImageData(picture->image());
        } else {
            problems << QCoreApplication::translate("Output", "The picture was not copied: %1")
                            .arg(error);
        }
        const QByteArray svg = plotSvg(s, view, moment, error);
        if (!svg.isEmpty()) {
            data->setData(svgType, svg);
        } else {
            problems
                << QCoreApplication::translate("Output", "The SVG was not copied: %1").arg(error);
        }
    }
    view.refresh();
    // Nothing reaches the clipboard when both formats failed, so its earlier content stays.
    if (!data->formats().isEmpty()) {
        // Ownership of the data passes to the desktop.
        desktop.copyToClipboard(std::move(data));
    }
    if (!problems.isEmpty()) {
        desktop.showProblem(QCoreApplication::translate("Output", "Copy plot"),
                            problems.join(QLatin1Char('\n')));
    }
}

} // namespace nodalux
