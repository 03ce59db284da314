// Saving a 1920 x 1080 window's worst-case radial plot at factor 5 (a 9600 x 5400 PNG):
// time from the call to the file on disk, median of repeated saves, and the peak memory
// the save takes above the idle program. With --curves FILE it writes the picture's curves
// for the comparison script instead.
#include "FakeDesktop.h"
#include "RecordingGraphics.h"
#include "WorstCase.h"
#include "core/PlotState.h"
#include "output/Output.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace nodalux;
using nodalux::bench::worstCase;

namespace {

// Kilobytes of a line of /proc/self/status.
long statusKilobytes(const char* key) {
    // Lines look like a key followed by a number of kilobytes. stol skips the spaces after the key
    // and stops at the unit. It returns 0 if the key is never found.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // rfind from position 0 is a prefix test: it matches only a line that starts with key.
        if (line.rfind(key, 0) == 0) {
            return std::stol(line.substr(std::strlen(key)));
        }
    }
    return 0;
}

// Records the worst-case plot at five times the 1920 x 1080 window, as a factor-5 save draws it,
// but writes the curve points instead of a PNG.
void writeCurves(const char* path) {
    PlotState s = worstCase();
    s.pf = 5;
    s.canvaswidth = 9600;
    s.canvasheight = 5400;
    s.bord = 270;
    s.textfontsize = 135;
    testing::RecordingGraphics g(9600, 5400);
    display(s, g, radialTitle);
    std::ofstream out(path);
    out << 9600 << ' ' << 5400 << '\n';
    bool open = false;
    double lastX = 0;
    double lastY = 0;
    // A line joins the open curve when it starts within 1e-3 of the last end. Only the position
    // decides this; colour and pen width are not compared.
    for (const auto& call : g.calls(testing::RecordedCall::Op::DrawLine)) {
        // Lines in plotInk belong to the axes, which come after the curves, so the first one ends
        // the output.
        if (call.color == plotInk) {
            break; // the axes: the curves are done
        }
        const bool continues =
            open && std::abs(call.args[0] - lastX) < 1e-3 && std::abs(call.args[1] - lastY) < 1e-3;
        if (!continues) {
            // Each new curve gets a header of colour and pen width followed by its start point.
            // The newline written first closes the previous curve's row.
            out << (open ? "\n" : "") << "curve " << int(call.color.red) << ' '
                << int(call.color.green) << ' ' << int(call.color.blue) << ' ' << call.penSize
                << '\n'
                << call.args[0] << ' ' << call.args[1];
        }
        out << ' ' << call.args[2] << ' ' << call.args[3];
        open = true;
        lastX = call.args[2];
        lastY = call.args[3];
    }
    out << '\n';
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--curves") == 0) {
        writeCurves(argv[2]);
        return 0;
    }
    // With one argument, that argument is the run count; otherwise the save runs 5 times.
    const int runs = argc == 2 ? std::atoi(argv[1]) : 5;
    QTemporaryDir dir;
    testing::FakeDesktop desktop;
    desktop.saveFile = dir.filePath("plot.png");
    testing::FakeView view;
    view.size = QSize(1920, 1080);
    PlotState s = worstCase();

    // The resident size is taken before any save, as the baseline for the peak.
    const long idle = statusKilobytes("VmRSS:");
    std::vector<double> times;
    long peak = 0;
    for (int i = 0; i < runs; ++i) {
        // The file is deleted first, so the existence check below shows that the last save wrote
        // it.
        QFile::remove(*desktop.saveFile);
        const auto start = std::chrono::steady_clock::now();
        saveplot(s, desktop, view);
        const auto end = std::chrono::steady_clock::now();
        times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        // VmHWM is the highest resident size since the process started, so the maximum over runs
        // is the same as its value after the last run.
        peak = std::max(peak, statusKilobytes("VmHWM:"));
    }
    if (!desktop.problems.isEmpty() || !QFile::exists(*desktop.saveFile)) {
        std::fprintf(stderr, "the save failed\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    // Prints three numbers: median milliseconds, the peak rise over idle in MiB, and the file size
    // in bytes. A peak of 900000 kB over an idle of 100000 kB prints 781.3.
    std::printf("%.1f %.1f %lld\n", times[times.size() / 2], (peak - idle) / 1024.0,
                static_cast<long long>(QFile(*desktop.saveFile).size()));
    return 0;
}
