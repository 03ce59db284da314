/*
 * Turns the arguments of a windowless render into a RenderRequest: the views to draw and the file
 * to write. parseRenderArguments fills one parser from RenderOptions, stops on a parse error or
 * help, then runs readPlot and readOutput in that order, stopping at the first error. readPlot
 * hands the plot to readRadial, readAngular or readLessonViews, which fill ViewSettings; each
 * reader returns one error line, or an empty text when all is well. renderFileNames gives each
 * drawn view its own file when a lesson yields several.
 */
#include "program/CommandLine.h"

#include "lessons/LessonFile.h"
#include "plot/ChargedCurves.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>

namespace nodalux {
namespace {

// The readers test isSet and value against these same option objects, so the parser and the
// readers must share one instance.
struct RenderOptions {
    QCommandLineOption radial{"radial", "Radial plot of these orbitals, as 1s,2s,3d.", "orbitals"};
    QCommandLineOption charges{"z", "Effective nuclear charges Z*, as 1,2 (default 1).", "values"};
    QCommandLineOption distribution{"distribution",
                                    "Plot the radial distribution R² r² (default)."};
    QCommandLineOption function{"function", "Plot the radial function R(r)."};
    QCommandLineOption plusMinus{"pm", "Let r run from minus to plus the maximum radius."};
    QCommandLineOption maxx{"maxx", "Maximum radius in Bohr radii (default 25).", "radius"};
    QCommandLineOption angular{"angular", "Angular plot of this orbital, as \"d z2\".", "orbital"};
    QCommandLineOption plane{"plane", "xy (default), xz, yz, cone or bisector.", "plane"};
    QCommandLineOption squared{"squared", "Plot the square of the angular function."};
    QCommandLineOption lesson{"lesson", "Draw views of this lesson.", "file"};
    QCommandLineOption view{"view", "The lesson's view to draw, from 1, or all (default 1).", "n"};
    QCommandLineOption size{"size", "Size in pixels (default 800x600).", "WxH"};
    QCommandLineOption format{"format", "png, svg, pdf or csv (default: the file's suffix).",
                              "format"};
    // -o and --output are one option under two names.
    QCommandLineOption output{{"o", "output"}, "The file to write.", "file"};
    QCommandLineOption stamp{"stamp", "Put the date and time at the bottom right."};
    QCommandLineOption help{{"h", "help"}, "Show this help."};

    // The parser lists the options in its help in the order they are added here.
    void addTo(QCommandLineParser& parser) const {
        for (const QCommandLineOption* option :
             {&radial, &charges, &distribution, &function, &plusMinus, &maxx, &angular, &plane,
              &squared, &lesson, &view, &size, &format, &output, &stamp, &help}) {
            parser.addOption(*option);
        }
    }
};

// Reads the plot from --radial or --angular and their switches into v; an error line, or
// an empty text.
QString readRadial(const QCommandLineParser& p, const RenderOptions& o, ViewSettings& v) {
    // Each comma-separated name is trimmed and must be known; the first unknown one is named in
    // the error.
    for (const QString& name : p.value(o.radial).split(QLatin1Char(','))) {
        const auto index = radialIndexOf(name.trimmed().toStdString());
        if (!index) {
            return QStringLiteral("unknown radial orbital \"%1\": give 1s to 6h, as 1s,2p")
                .arg(name.trimmed());
        }
        v.orbitals[static_cast<std::size_t>(*index)] = true;
    }
    if (p.isSet(o.charges)) {
        // The charges are kept as the text given; the pieces are only checked, not stored one by
        // one.
        v.charges = p.value(o.charges).toStdString();
        // Each piece a positive number, or a charge bound to an orbital ("4s=2.2").
        for (const QString& piece : p.value(o.charges).split(QLatin1Char(','))) {
            const ChargePiece read = readChargePiece(piece.toStdString());
            // Written as !(Z > 0), the test also rejects a value that is not a number.
            if (read.kind == ChargePiece::Kind::unread || !(read.Z > 0)) {
                return QStringLiteral("Z* \"%1\" is not a positive number or a charge of an "
                                      "orbital such as 4s=2.2")
                    .arg(piece);
            }
        }
    }
    if (p.isSet(o.distribution) && p.isSet(o.function)) {
        return QStringLiteral("--distribution and --function exclude each other");
    }
    // With neither switch given the plot is the distribution, the default.
    v.distribution = !p.isSet(o.function);
    v.plusminus = p.isSet(o.plusMinus);
    if (p.isSet(o.maxx)) {
        bool number = false;
        const double radius = p.value(o.maxx).toDouble(&number);
        // The negated range test also rejects a value that is not a number.
        if (!number || !(radius > 0 && radius <= static_cast<double>(maxRadius))) {
            return QStringLiteral("--maxx \"%1\" is not a radius above 0 and at most 1000000")
                .arg(p.value(o.maxx));
        }
        v.maxx = static_cast<Single>(radius);
    }
    return {};
}

QString readAngular(const QCommandLineParser& p, const RenderOptions& o, ViewSettings& v) {
    // The view is marked angular before the orbital is checked; an error makes the caller drop the
    // request anyway.
    v.angular = true;
    const auto orbital = angularIndexOf(p.value(o.angular).toStdString());
    if (!orbital) {
        return QStringLiteral("unknown angular orbital \"%1\": give s, p z, p x, p y, d z2, d xz, "
                              "d yz, d x2-y2, d xy, f z3, f xz2, f yz2, f xyz, f z(x2-y2), "
                              "f x(x2-3y2) or f y(3x2-y2)")
            .arg(p.value(o.angular));
    }
    v.angorbital = *orbital;
    if (p.isSet(o.plane)) {
        const auto plane = orientationIndexOf(p.value(o.plane).toStdString());
        if (!plane) {
            return QStringLiteral("unknown plane \"%1\": give xy, xz, yz, cone or bisector")
                .arg(p.value(o.plane));
        }
        v.angview = *plane;
    }
    v.squared = p.isSet(o.squared);
    return {};
}

QString readLessonViews(const QCommandLineParser& p, const RenderOptions& o,
                        std::vector<ViewSettings>& views) {
    // An empty path is rejected here, before the lesson reader could report it in its own words.
    if (p.value(o.lesson).isEmpty()) {
        return QStringLiteral("--lesson needs a file: give the path of a .nodalux lesson");
    }
    const LessonRead read = readLesson(p.value(o.lesson));
    if (!read.lesson) {
        return read.problem;
    }
    const auto& all = read.lesson->views;
    const QString which = p.isSet(o.view) ? p.value(o.view) : QStringLiteral("1");
    // "all" takes every view in the lesson's order; otherwise n counts from 1, so "--view 2" takes
    // the second, and "0", or "3" in a lesson of two views, is an error.
    if (which == QLatin1String("all")) {
        for (const LessonView& view : all) {
            views.push_back(view.settings);
        }
        return {};
    }
    bool number = false;
    const int n = which.toInt(&number);
    if (!number || n < 1 || static_cast<std::size_t>(n) > all.size()) {
        return QStringLiteral("--view \"%1\": the lesson has views 1 to %2, or give all")
            .arg(which)
            .arg(all.size());
    }
    views.push_back(all[static_cast<std::size_t>(n - 1)].settings);
    return {};
}

// The plot to draw, from exactly one of --radial, --angular and --lesson.
QString readPlot(const QCommandLineParser& p, const RenderOptions& o, RenderRequest& r) {
    // Zero sources and two sources are refused alike.
    const int sources = int(p.isSet(o.radial)) + int(p.isSet(o.angular)) + int(p.isSet(o.lesson));
    if (sources != 1) {
        return QStringLiteral("give one of --radial, --angular or --lesson");
    }
    const bool radialOptions = p.isSet(o.charges) || p.isSet(o.distribution) ||
                               p.isSet(o.function) || p.isSet(o.plusMinus) || p.isSet(o.maxx);
    const bool angularOptions = p.isSet(o.plane) || p.isSet(o.squared);
    // A switch that belongs to the other kind of plot, or to a plot not asked for, is refused
    // rather than ignored.
    if ((radialOptions && !p.isSet(o.radial)) || (angularOptions && !p.isSet(o.angular))) {
        return QStringLiteral("--z, --distribution, --function, --pm and --maxx go with --radial; "
                              "--plane and --squared with --angular");
    }
    if (p.isSet(o.view) && !p.isSet(o.lesson)) {
        return QStringLiteral("--view goes with --lesson");
    }
    if (p.isSet(o.lesson)) {
        return readLessonViews(p, o, r.views);
    }
    ViewSettings v;
    // The view is added even when it has an error; the request is only kept when the error text is
    // empty.
    QString error = p.isSet(o.radial) ? readRadial(p, o, v) : readAngular(p, o, v);
    r.views.push_back(v);
    return error;
}

QString readOutput(const QCommandLineParser& p, const RenderOptions& o, RenderRequest& r) {
    if (p.isSet(o.size)) {
        // One to five digits on each side of an x: "800x600" matches, "800 x 600" does not. A text
        // that does not match gives 0 by 0, which the range test then refuses.
        static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
        const auto match = pattern.match(p.value(o.size));
        r.width = match.hasMatch() ? match.captured(1).toInt() : 0;
        r.height = match.hasMatch() ? match.captured(2).toInt() : 0;
        if (r.width < 16 || r.height < 16 || r.width > 10000 || r.height > 10000) {
            return QStringLiteral("--size \"%1\" is not WxH with each side 16 to 10000 pixels")
                .arg(p.value(o.size));
        }
    }
    if (!p.isSet(o.output) || p.value(o.output).isEmpty()) {
        return QStringLiteral("no file to write: give -o FILE");
    }
    r.output = p.value(o.output);
    const QString suffix = QFileInfo(r.output).suffix().toLower();
    // --format wins over the suffix, and both are lowered: "plot.SVG" gives svg, a file with no
    // suffix gives png, and "plot.jpg" is refused.
    r.format = p.isSet(o.format) ? p.value(o.format).toLower()
                                 : (suffix.isEmpty() ? QStringLiteral("png") : suffix);
    if (r.format != QLatin1String("png") && r.format != QLatin1String("svg") &&
        r.format != QLatin1String("pdf") && r.format != QLatin1String("csv")) {
        return QStringLiteral("unknown format \"%1\": give png, svg, pdf or csv").arg(r.format);
    }
    r.stamp = p.isSet(o.stamp);
    return {};
}

} // namespace

RenderArguments parseRenderArguments(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(QStringLiteral(
        "Draws a plot without a window, as the program saves it, into a PNG, SVG or PDF file."));
    // Single-dash words are read as long options, so -radial works like --radial, and -o still
    // finds its short name.
    p.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const RenderOptions o;
    o.addTo(p);
    p.addPositionalArgument(QStringLiteral("render"), QStringLiteral("Draw a plot to a file."));
    RenderArguments result;
    if (!p.parse(arguments)) {
        result.error = p.errorText();
        return result;
    }
    if (p.isSet(o.help)) {
        result.print = p.helpText();
        return result;
    }
    // Only the one word that selects rendering is accepted; with more, the last is named in the
    // error.
    if (p.positionalArguments().size() != 1) {
        result.error =
            QStringLiteral("unexpected argument \"%1\"").arg(p.positionalArguments().last());
        return result;
    }
    RenderRequest request;
    result.error = readPlot(p, o, request);
    if (result.error.isEmpty()) {
        result.error = readOutput(p, o, request);
    }
    // The request is filled only when both readers pass, so a caller gets either a request or an
    // error.
    if (result.error.isEmpty()) {
        result.request = std::move(request);
    }
    return result;
}

// A single file keeps its name; for more, a number goes before the suffix: "out.png" with 3 views
// gives out-1.png, out-2.png and out-3.png, and "out" gives out-1 to out-3.
QStringList renderFileNames(const QString& output, std::size_t count) {
    if (count == 1) {
        return {output};
    }
    const QFileInfo info(output);
    const QString suffix = info.suffix();
    // The suffix and its dot are cut from the end to leave the base the number is added to.
    const QString base = suffix.isEmpty() ? output : output.left(output.size() - suffix.size() - 1);
    QStringList names;
    for (std::size_t i = 1; i <= count; ++i) {
        names << (suffix.isEmpty() ? QStringLiteral("%1-%2").arg(base).arg(i)
                                   : QStringLiteral("%1-%2.%3").arg(base).arg(i).arg(suffix));
    }
    return names;
}

} // namespace nodalux
