/*
 * Turns a parsed render request into files. renderMain parses the command line and reports the
 * outcome, and render draws every view into memory through renderView before it writes anything.
 * renderView builds a fresh PlotState for each view with renderState and picks the output by the
 * request's format: csv, svg and pdf each have their own branch, and any other format ends up as
 * png. An error travels back as one QString, filled by the first step that fails.
 */
#include "program/Render.h"

#include "output/PlotView.h"
#include "output/SavedPlot.h"
#include "output/VectorExport.h"
#include "platform/PngWriter.h"
#include "platform/WholeFile.h"
#include "plot/CurveData.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "program/Translations.h"
#include "program/ViewApply.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

namespace nodalux {
namespace {

// A plot window that is never shown: only its size and the plot its title selects.
class FixedView final : public PlotView {
public:
    FixedView(int width, int height, std::string_view title)
        : m_size(width, height), m_title(title) {}
    QSize plotSize() const override { return m_size; }
    std::string plotTitle() const override { return m_title; }
    void refresh() override {}

private:
    QSize m_size;
    std::string m_title;
};

// Converts to the local 8-bit encoding and adds a newline only when the text lacks one, so a help
// text that already ends in one is not followed by a blank line.
void printLine(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    if (!text.endsWith(QLatin1Char('\n'))) {
        std::fputc('\n', stream);
    }
}

} // namespace

PlotState renderState(const ViewSettings& v, int width, int height, bool stamp) {
    PlotState s;
    setStartValues(s);
    // A worksheet's figures carry the words of the language it is written in.
    s.captions = translatedCaptions();
    // The size is set before applyView so the radial steps inside it work at the plot's size.
    screen(s, width, height);
    applyView(s, v);
    // applyView copies the view's own ipf and stamp, so both are set again afterwards for the
    // request's values to win.
    s.ipf = 1;
    s.istamp = stamp ? 1 : 0;
    return s;
}

QByteArray renderView(const ViewSettings& v, const RenderRequest& request, const QDateTime& moment,
                      QString& error) {
    const PlotState s = renderState(v, request.width, request.height, request.stamp);
    if (request.format == QLatin1String("csv")) {
        // Only radial views have curves to list. A view with both flags set is named as orbital.
        if (v.angular || v.orbital) {
            error = QStringLiteral("csv holds the curves of a radial plot; an %1 view goes "
                                   "to png, svg or pdf")
                        .arg(v.orbital ? QStringLiteral("orbital") : QStringLiteral("angular"));
            return {};
        }
        return QByteArray::fromStdString(curvesCsv(s, s.landmarks, false));
    }
    // Without a window there is no 3-D view: an orbital view draws its cut.
    const FixedView view(request.width, request.height,
                         v.orbital   ? orbitalTitle
                         : v.angular ? angularTitle
                                     : radialTitle);
    if (request.format == QLatin1String("svg")) {
        return plotSvg(s, view, moment, error);
    }
    if (request.format == QLatin1String("pdf")) {
        return plotPdf(s, view, moment, error);
    }
    auto picture = savedPicture(s, view, moment, error);
    if (!picture) {
        return {};
    }
    QByteArray png;
    QBuffer buffer(&png);
    // Opening the buffer write-only lets writePng fill the QByteArray png directly.
    buffer.open(QIODevice::WriteOnly);
    if (!writePng(picture->image(), buffer, error)) {
        return {};
    }
    return png;
}

bool render(const RenderRequest& request, QString& error) {
    const QDateTime moment = QDateTime::currentDateTime();
    // Everything is drawn before anything is written.
    std::vector<QByteArray> files;
    for (const ViewSettings& v : request.views) {
        files.push_back(renderView(v, request, moment, error));
        // An empty array is how renderView reports a failure, so the first view that fails stops
        // the render before any file exists.
        if (files.back().isEmpty()) {
            return false;
        }
    }
    // With three views and output plot.png, the names are plot-1.png, plot-2.png and plot-3.png.
    const QStringList names = renderFileNames(request.output, files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!writeWholeFile(names[static_cast<qsizetype>(i)], files[i], error)) {
            // The files already written go again; what was written into a stream has gone.
            for (std::size_t k = 0; k < i; ++k) {
                const QString& name = names[static_cast<qsizetype>(k)];
                // Only regular files are removed, so a name that is not a regular file is left in
                // place.
                if (QFileInfo(name).isFile()) {
                    QFile::remove(name);
                }
            }
            return false;
        }
    }
    return true;
}

int renderMain(const QStringList& arguments) {
    const RenderArguments parsed = parseRenderArguments(arguments);
    // The exit codes are 0 for printed help or version, 2 for a command line that cannot be read,
    // and 1 for a render that fails.
    if (!parsed.print.isEmpty()) {
        printLine(stdout, parsed.print);
        return 0;
    }
    if (!parsed.request) {
        printLine(stderr, QStringLiteral("nodalux render: %1").arg(parsed.error));
        return 2;
    }
    QString error;
    if (!render(*parsed.request, error)) {
        // simplified folds newlines and runs of spaces, so the error stays on the one line
        // printLine writes.
        printLine(stderr, QStringLiteral("nodalux render: %1").arg(error.simplified()));
        return 1;
    }
    return 0;
}

} // namespace nodalux
