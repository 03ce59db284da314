// Repaint times of whole plots drawn by display() on an off-screen picture through the
// QPainter surface, as medians of repeated runs. With --curves NAME FILE it writes the
// curves of the case NAME (points in pixels, colour, pen width) for the comparison script
// instead, with --png NAME FILE its picture; --only NAME runs one case, for profiling.
#include "RecordingGraphics.h"
#include "WorstCase.h"
#include "core/PlotState.h"
#include "orbitals/RadialOrbitals.h"
#include "platform/Picture.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <QGuiApplication>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace nodalux;

namespace {

struct Case {
    std::string name;
    std::function<void(PlotState&)> setUp;
    Integer width;
    Integer height;
    std::string_view title;
    int runs;
};

void tick(PlotState& s, std::initializer_list<std::string_view> names) {
    for (const auto& orbital : radialOrbitals) {
        if (names.size() != 0 &&
            std::find(names.begin(), names.end(), orbital.name) == names.end()) {
            continue;
        }
        s.radchoice[static_cast<std::size_t>(orbital.index)] = 1;
        const auto k = static_cast<std::size_t>(++s.norbit);
        s.n[k] = orbital.n;
        s.L[k] = orbital.l;
        s.name[k] = std::string(orbital.name);
    }
}

void setCharges(PlotState& s, const std::string& text) {
    s.zstore = text;
    s.z.clear();
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        s.z.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

PlotState stateFor(const Case& c) {
    PlotState s;
    setStartValues(s);
    c.setUp(s);
    screen(s, c.width, c.height);
    return s;
}

// Milliseconds of processor time this thread has used.
double processorMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The median time a repaint takes, and the median processor time it uses: on a machine
// shared with other work the second shows what the repaint itself costs.
std::pair<double, double> medianMilliseconds(const Case& c) {
    PlotState s = stateFor(c);
    QString error;
    auto picture = Picture::create(c.width, c.height, error);
    std::vector<double> times;
    std::vector<double> processor;
    for (int i = 0; i < c.runs; ++i) {
        const double startProcessor = processorMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        display(s, picture->graphics(), c.title);
        picture->image(); // every line reaches the pixels
        const auto end = std::chrono::steady_clock::now();
        processor.push_back(processorMilliseconds() - startProcessor);
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return {median(times), median(processor)};
}

// The curves as the surface receives them: runs of joined lines in one colour and width.
void writeCurves(const Case& c, const char* path) {
    PlotState s = stateFor(c);
    testing::RecordingGraphics g(static_cast<double>(c.width), static_cast<double>(c.height));
    display(s, g, c.title);
    std::ofstream out(path);
    out << c.width << ' ' << c.height << '\n';
    bool open = false;
    double lastX = 0;
    double lastY = 0;
    Color lastColor;
    double lastPen = 0;
    int curves = 0;
    for (const auto& call : g.calls(testing::RecordedCall::Op::DrawLine)) {
        // The curves come first; the frame drawn by the axes ends them.
        if (call.color == plotInk) {
            break;
        }
        // Rounding in the plot's mapping leaves ends and starts a hair apart.
        const bool continues = open && std::abs(call.args[0] - lastX) < 1e-3 &&
                               std::abs(call.args[1] - lastY) < 1e-3 && call.color == lastColor &&
                               call.penSize == lastPen;
        if (!continues) {
            out << (open ? "\n" : "") << "curve " << int(call.color.red) << ' '
                << int(call.color.green) << ' ' << int(call.color.blue) << ' ' << call.penSize
                << '\n'
                << call.args[0] << ' ' << call.args[1];
            ++curves;
        }
        out << ' ' << call.args[2] << ' ' << call.args[3];
        open = true;
        lastX = call.args[2];
        lastY = call.args[3];
        lastColor = call.color;
        lastPen = call.penSize;
    }
    out << '\n';
    std::fprintf(stderr, "wrote %d curves to %s\n", curves, path);
}

// The case's picture as a PNG file, to look at.
int writePicture(const Case& c, const char* path) {
    PlotState s = stateFor(c);
    QString error;
    auto picture = Picture::create(c.width, c.height, error);
    if (picture) {
        display(s, picture->graphics(), c.title);
    }
    if (!picture || !picture->save(QString::fromLocal8Bit(path), error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    return 0;
}

std::string manyCharges() {
    std::string text;
    for (int i = 1; text.size() < 10000; ++i) {
        text += std::to_string(i % 97 + 1) + ".5,";
    }
    text.resize(10000);
    return text;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const std::vector<Case> cases{
        {"typical repaint",
         [](PlotState& s) {
             tick(s, {"1s", "2s", "2p"});
             setCharges(s, "1");
         },
         800, 600, radialTitle, 200},
        {"worst-case repaint", [](PlotState& s) { s = bench::worstCase(); }, 1920, 1080,
         radialTitle, 30},
        // The same on a 4K projector.
        {"worst-case repaint 3840x2160", [](PlotState& s) { s = bench::worstCase(); }, 3840, 2160,
         radialTitle, 30},
        // Every orbital at every charge the chooser draws, as far out as the plot goes:
        // the repaint a keystroke in the radial chooser waits for at its slowest.
        {"slowest live edit",
         [](PlotState& s) {
             tick(s, {});
             std::string charges = "1";
             for (int z = 2; z <= 21; ++z) {
                 charges += "," + std::to_string(z);
             }
             setCharges(s, charges);
             s.maxx = 10000;
             s.plusminus = true;
             s.landmarks = true;
         },
         1920, 1080, radialTitle, 9},
        {"angular repaint",
         [](PlotState& s) {
             s.angorbital = 10;
             s.angview = 1;
             s.afsquare = false;
         },
         1920, 1080, angularTitle, 100},
        {"10,000-character Z* repaint",
         [](PlotState& s) {
             tick(s, {});
             setCharges(s, manyCharges());
             s.plusminus = true;
         },
         1920, 1080, radialTitle, 5},
        {"maximum radius 1e30 repaint",
         [](PlotState& s) {
             tick(s, {});
             setCharges(s, "0.01,0.02,0.03");
             s.maxx = 1e30f;
             s.plusminus = true;
         },
         1920, 1080, radialTitle, 5},
    };

    if (argc == 4 &&
        (std::strcmp(argv[1], "--curves") == 0 || std::strcmp(argv[1], "--png") == 0)) {
        for (const auto& c : cases) {
            if (c.name == argv[2]) {
                return std::strcmp(argv[1], "--png") == 0 ? writePicture(c, argv[3])
                                                          : (writeCurves(c, argv[3]), 0);
            }
        }
        std::fprintf(stderr, "no case %s\n", argv[2]);
        return 2;
    }
    const std::string only = argc == 3 && std::strcmp(argv[1], "--only") == 0 ? argv[2] : "";
    for (const auto& c : cases) {
        if (!only.empty() && only != c.name) {
            continue;
        }
        const auto [time, processor] = medianMilliseconds(c);
        std::printf("%s: %.2f ms\n%s, processor time: %.2f ms\n", c.name.c_str(), time,
                    c.name.c_str(), processor);
        std::fflush(stdout);
    }
    return 0;
}
