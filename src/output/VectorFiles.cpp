#include "output/VectorFiles.h"

#include "output/SavedPlot.h"
#include "platform/QPainterGraphics.h"

#include <QBuffer>
#include <QCoreApplication>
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
        error = QCoreApplication::translate("Output", "%1 of %2 × %3 pixels cannot be drawn.")
                    .arg(format)
                    .arg(s.canvaswidth)
                    .arg(s.canvasheight);
        return false;
    }
    addSurfacePicture(s, view);
    {
        QPainterGraphics g(painter);
        drawSavedPlot(s, g, view.plotTitle(), moment);
    }
    painter.end();
    if (data.isEmpty()) {
        error = QCoreApplication::translate("Output", "The %1 came out empty.").arg(format);
        return false;
    }
    return true;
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

} // namespace nodalux
