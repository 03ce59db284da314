// Exporting a 1920 x 1080 window's worst-case radial plot as SVG and as PDF: time from the
// call to the file on disk, median of repeated exports, and the file's size.
#include "FakeDesktop.h"
#include "WorstCase.h"
#include "output/VectorExport.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace nodalux;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    // With exactly one argument, that argument is the run count; otherwise each format runs 15
    // times.
    const int runs = argc == 2 ? std::atoi(argv[1]) : 15;
    QTemporaryDir dir;
    testing::FakeView view;
    view.size = QSize(1920, 1080);
    // Pairs each format's name with its export function, so both formats go through the same
    // timing loop.
    const struct {
        const char* name;
        void (*exporter)(const PlotState&, Desktop&, PlotView&);
    } formats[] = {{"SVG", &exportSvg}, {"PDF", &exportPdf}};
    for (const auto& format : formats) {
        testing::FakeDesktop desktop;
        // Each format writes to a file named after it inside the temporary directory.
        desktop.saveFile = dir.filePath(QString::fromLatin1(format.name));
        PlotState s = bench::worstCase();
        std::vector<double> times;
        for (int i = 0; i < runs; ++i) {
            // The file is deleted before every run, so the existence check below shows that the
            // export itself wrote it.
            QFile::remove(*desktop.saveFile);
            const auto start = std::chrono::steady_clock::now();
            format.exporter(s, desktop, view);
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
        // Checked once, after all runs: a problem recorded in any run fails the whole program.
        if (!desktop.problems.isEmpty() || !QFile::exists(*desktop.saveFile)) {
            std::fprintf(stderr, "the %s export failed\n", format.name);
            return 1;
        }
        std::sort(times.begin(), times.end());
        // After sorting, element size / 2 is the median for an odd run count and the upper of the
        // two middle values for an even one.
        std::printf("%s export: %.1f ms, %lld bytes\n", format.name, times[times.size() / 2],
                    static_cast<long long>(QFile(*desktop.saveFile).size()));
    }
    return 0;
}
