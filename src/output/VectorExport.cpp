#include "output/VectorExport.h"

#include "output/Output.h"
#include "output/SavedPlot.h"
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

// Draws the saved plot of s, a copy in the saved geometry, on a vector device that writes
// into data; false, with the reason in error, when the device cannot be drawn on or writes
// nothing.
bool drawOn(QPaintDevice& device, const QByteArray& data, const QString& format, PlotState& s,
            const PlotView& view, const QDateTime& moment, QString& error) {
    QPainter painter;
    if (!painter.begin(&device)) {
        error = QStringLiteral("%1 of %2 × %3 pixels cannot be drawn.")
                    .arg(format)
                    .arg(s.canvaswidth)
                    .arg(s.canvasheight);
        return false;
    }
    {
        QPainterGraphics g(painter);
        drawSavedPlot(s, g, view.plotTitle(), moment);
    }
    painter.end();
    if (data.isEmpty()) {
        error = QStringLiteral("The %1 came out empty.").arg(format);
        return false;
    }
    return true;
}

// Writes the vector file that make draws, after the save dialog; reports what fails.
void exportFile(Desktop& desktop, PlotView& view, const QString& what, const QString& fileType,
                const QString& suffix, const std::function<QByteArray(QString&)>& make) {
    const QString title = QStringLiteral("Export %1").arg(what);
    QByteArray data;
    QString error;
    {
        BusyCursor busy(desktop);
        data = make(error);
    }
    // As after every output the window repaints; what it shows has not changed.
    view.refresh();
    if (data.isEmpty()) {
        desktop.showProblem(title, QStringLiteral("The plot was not exported.\n%1").arg(error));
        return;
    }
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
        desktop.showProblem(title, QStringLiteral("The plot was not exported.\n%1").arg(error));
    }
}

} // namespace

QByteArray plotSvg(const PlotState& state, const PlotView& view, const QDateTime& moment,
                   QString& error) {
    PlotState s = savedState(state, view.plotSize(), 1);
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
    return drawOn(svg, data, QStringLiteral("SVG"), s, view, moment, error) ? data : QByteArray();
}

QByteArray plotPdf(const PlotState& state, const PlotView& view, const QDateTime& moment,
                   QString& error) {
    PlotState s = savedState(state, view.plotSize(), 1);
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
    return drawOn(pdf, data, QStringLiteral("PDF"), s, view, moment, error) ? data : QByteArray();
}

void exportSvg(const PlotState& s, Desktop& desktop, PlotView& view) {
    const QDateTime moment = desktop.now();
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
        if (auto picture = savedPicture(s, view, moment, error)) {
            data->setImageData(picture->image());
        } else {
            problems << QStringLiteral("The picture was not copied: %1").arg(error);
        }
        const QByteArray svg = plotSvg(s, view, moment, error);
        if (!svg.isEmpty()) {
            data->setData(svgType, svg);
        } else {
            problems << QStringLiteral("The SVG was not copied: %1").arg(error);
        }
    }
    view.refresh();
    if (!data->formats().isEmpty()) {
        desktop.copyToClipboard(std::move(data));
    }
    if (!problems.isEmpty()) {
        desktop.showProblem(QStringLiteral("Copy plot"), problems.join(QLatin1Char('\n')));
    }
}

} // namespace nodalux
