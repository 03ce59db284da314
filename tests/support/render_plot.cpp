// Renders a plot to a PNG file, or as the export does to an SVG or PDF file, to look at
// what display draws:
//   render_plot out.png|out.svg|out.pdf [key=value ...]
// keys: plot=radial|angular  orbitals=1s,2s,3d  z=1,2  maxx=25  square=1|0  pm=0|1
//       angorbital=0..15  angview=0..4  asquare=1|0  size=800x600  thickness=2
//       landmarks=0|1
#include "FakeDesktop.h"
#include "core/Conversions.h"
#include "core/PlotState.h"
#include "orbitals/RadialOrbitals.h"
#include "output/VectorExport.h"
#include "platform/Picture.h"
#include "platform/WholeFile.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "windows/RadialSelection.h"

#include <QGuiApplication>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace nodalux;

namespace {

// Splits on each separator. An empty text gives no pieces, "a,,b" gives "a", "" and "b", and a
// trailing separator adds no final empty piece.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::stringstream stream(text);
    std::string piece;
    while (std::getline(stream, piece, separator)) {
        pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_plot out.png [key=value ...]\n");
        return 2;
    }
    // These defaults hold until overridden. A key given twice keeps its last value.
    std::map<std::string, std::string> options{
        {"plot", "radial"}, {"orbitals", "1s"}, {"size", "800x600"}};
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        // Any argument without '=' ends the program with exit code 2 before anything is drawn.
        if (equals == std::string::npos) {
            std::fprintf(stderr, "not key=value: %s\n", argv[i]);
            return 2;
        }
        // The split is at the first '=', so a value may itself contain '='.
        options[argument.substr(0, equals)] = argument.substr(equals + 1);
    }

    PlotState s;
    setStartValues(s);
    // The count check comes first, so a missing key is not inserted into options and the fallback
    // is used.
    const auto number = [&](const char* key, double fallback) {
        return options.count(key) ? textToNumber(options[key]) : fallback;
    };
    s.rfsquare = number("square", 1) != 0;
    s.plusminus = number("pm", 0) != 0;
    s.angorbital = toInteger(number("angorbital", 0));
    s.angview = toInteger(number("angview", 0));
    s.afsquare = number("asquare", 1) != 0;
    s.landmarks = number("landmarks", 0) != 0;
    s.linethickness = toInteger(number("thickness", 2));
    // Each listed name is matched against radialOrbitals. Unknown names are skipped without a
    // message, and a repeated name sets the same flag again.
    for (const auto& wanted : split(options["orbitals"], ',')) {
        for (const auto& orbital : radialOrbitals) {
            if (orbital.name == wanted) {
                s.radchoice[static_cast<std::size_t>(orbital.index)] = 1;
            }
        }
    }
    // The Z* text, the ticked orbitals and the radius, taken as the radial chooser takes them.
    const std::string charges = options.count("z") ? options["z"] : "1";
    // The charges are taken before processRadial, which gets the same text along with the radius,
    // 25 by default.
    takeCharges(s, charges);
    processRadial(s, charges, options.count("maxx") ? options["maxx"] : "25");
    const auto size = split(options["size"], 'x');
    // The size must split into exactly two pieces. "1024" alone, or "1x2x3", falls back to 800 by
    // 600 for both sides.
    const Integer width = size.size() == 2 ? toInteger(textToNumber(size[0])) : 800;
    const Integer height = size.size() == 2 ? toInteger(textToNumber(size[1])) : 600;
    // The parsed size is applied to the state before either output path draws.
    screen(s, width, height);

    const QString out = QString::fromLocal8Bit(argv[1]);
    QString error;
    // Only the .svg and .pdf endings take the export path. Any other name goes to the picture
    // path.
    if (out.endsWith(QStringLiteral(".svg")) || out.endsWith(QStringLiteral(".pdf"))) {
        testing::FakeView view;
        view.size = QSize(static_cast<int>(width), static_cast<int>(height));
        // Only the exact value "angular" selects the angular title. Any other plot value gives the
        // radial one.
        view.title = std::string(options["plot"] == "angular" ? angularTitle : radialTitle);
        const QDateTime moment = QDateTime::currentDateTime();
        const QByteArray data = out.endsWith(QStringLiteral(".svg"))
                                    ? plotSvg(s, view, moment, error)
                                    : plotPdf(s, view, moment, error);
        // Empty output counts as failure as well as a failed write, and both print error.
        if (data.isEmpty() || !writeWholeFile(out, data, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    auto picture = Picture::create(width, height, error);
    if (!picture) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Picture takes the same angular-or-radial title choice as the export path above.
    display(s, picture->graphics(), options["plot"] == "angular" ? angularTitle : radialTitle);
    if (!picture->save(out, error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
