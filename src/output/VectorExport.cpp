#include "output/VectorExport.h"

#include "output/Output.h"
#include "output/SavedPlot.h"
#include "platform/Picture.h"
#include "platform/QPainterGraphics.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>

namespace nodalux {
namespace {

// Vector files measure the plot in pixels of 1/96 inch, as the desktop does, so that a
// file opens at the window's size.
constexpr int pixelsPerInch = 96;

const QString svgType = QStringLiteral("image/svg+xml");

QString titleOf(const PlotView& view) {
    return QString::fromStdString(view.plotTitle());
}

// The plot's size in the saved geometry.
QSize plotSize(const PlotState& s) {
    return {static_cast<int>(s.canvaswidth), static_cast<int>(s.canvasheight)};
}

// Writes the vector file that make draws, after the save dialog; reports what fails.
void exportFile(PlotState& s, Desktop& desktop, PlotView& view, const QString& what,
                const QString& fileType, const QString& suffix,
                const std::function<QByteArray(QString&)>& make) {
    const QString title = QStringLiteral("Export %1").arg(what);
    QByteArray data;
    QString error;
    {
        ScreenRestorer restore(s, view);
        data = make(error);
    }
    if (data.isEmpty()) {
        desktop.showProblem(title, QStringLiteral("The plot was not exported.\n%1").arg(error));
        return;
    }
    const auto file = desktop.chooseSaveFile(fileType, QStringLiteral(".") + suffix, suffix);
    if (!file) {
        return;
    }
    if (!writeWholeFile(*file, data, error)) {
        desktop.showProblem(title, QStringLiteral("The plot was not exported.\n%1").arg(error));
    }
}

} // namespace

QByteArray plotSvg(PlotState& s, const PlotView& view, const QDateTime& moment) {
    savedGeometry(s, view.plotSize(), 1);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setResolution(pixelsPerInch);
    svg.setSize(plotSize(s));
    svg.setViewBox(QRect(QPoint(0, 0), plotSize(s)));
    svg.setTitle(titleOf(view));
    svg.setDescription(QStringLiteral("Drawn by Nodalux"));
    {
        QPainterGraphics g(svg);
        drawSavedPlot(s, g, view.plotTitle(), moment);
    }
    return data;
}

QByteArray plotPdf(PlotState& s, const PlotView& view, const QDateTime& moment, QString& error) {
    savedGeometry(s, view.plotSize(), 1);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setResolution(pixelsPerInch);
    pdf.setTitle(titleOf(view));
    pdf.setCreator(QStringLiteral("Nodalux"));
    // A page takes whole points: the next one up leaves at most a hair of white beside
    // the plot rather than cutting it.
    const auto points = [](Integer pixels) {
        return std::ceil(static_cast<double>(pixels) * 72.0 / pixelsPerInch);
    };
    const QPageSize page(QSizeF(points(s.canvaswidth), points(s.canvasheight)), QPageSize::Point,
                         QString(), QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(page, QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf)) {
        error = QStringLiteral("A PDF page of %1 × %2 pixels cannot be made.")
                    .arg(s.canvaswidth)
                    .arg(s.canvasheight);
        return {};
    }
    {
        QPainterGraphics g(painter);
        drawSavedPlot(s, g, view.plotTitle(), moment);
    }
    painter.end();
    return data;
}

void exportSvg(PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    exportFile(s, desktop, view, QStringLiteral("SVG"), svgType, QStringLiteral("svg"),
               [&](QString&) { return plotSvg(s, view, moment); });
}

void exportPdf(PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    exportFile(s, desktop, view, QStringLiteral("PDF"), QStringLiteral("application/pdf"),
               QStringLiteral("pdf"),
               [&](QString& error) { return plotPdf(s, view, moment, error); });
}

void copyPlot(PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
    auto data = std::make_unique<QMimeData>();
    QString error;
    {
        ScreenRestorer restore(s, view);
        savedGeometry(s, view.plotSize(), savingFactor(s.ipf));
        if (auto picture = Picture::create(s.canvaswidth, s.canvasheight, error)) {
            drawSavedPlot(s, picture->graphics(), view.plotTitle(), moment);
            data->setImageData(picture->image());
        }
        data->setData(svgType, plotSvg(s, view, moment));
    }
    desktop.copyToClipboard(std::move(data));
    if (!error.isEmpty()) {
        desktop.showProblem(QStringLiteral("Copy plot"),
                            QStringLiteral("The plot was copied as SVG only.\n%1").arg(error));
    }
}

} // namespace nodalux
