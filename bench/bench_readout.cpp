// A pointer sweep over the worst-case plot at 1920 x 1080: per pointer move, the readout
// worked out and painted over the kept plot image as the plot window does it (the pixels
// the old and the new readout cover are put back from the plot, then the new readout is
// drawn). Prints the median and the 90th percentile in milliseconds, of the wall clock and
// of this thread's processor time.
#include "WorstCase.h"
#include "platform/QPainterGraphics.h"
#include "plot/Display.h"
#include "plot/Readout.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace nodalux;

namespace {

// This thread's processor time: on a machine shared with other work, the wall clock
// counts their turns too.
double cpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

QRect rectOf(const OverlayRect& r) {
    return QRectF(r.x, r.y, r.width, r.height).toAlignedRect();
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    PlotState s = bench::worstCase();
    s.pf = 1; // on screen
    QImage plot(1920, 1080, QImage::Format_RGB32);
    {
        QPainterGraphics g(plot);
        display(s, g, radialTitle);
    }
    QImage window = plot.copy();
    std::vector<double> times;
    std::vector<double> workTimes;
    std::vector<double> cpuTimes;
    Readout shown;
    const double y = yh(s, 0.5);
    for (int sweep = 0; sweep < 3; ++sweep) {
        for (double x = xw(s, 0); x <= xw(s, 1); x += 3) {
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = cpuMilliseconds();
            Readout readout;
            {
                QImage probe(1, 1, QImage::Format_RGB32);
                QPainterGraphics metrics(probe);
                readout = readoutAt(s, metrics, radialTitle, x, y);
            }
            workTimes.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            const QRect dirty = rectOf(shown.bounds()).united(rectOf(readout.bounds()));
            {
                QPainter painter(&window);
                painter.setClipRect(dirty);
                painter.drawImage(dirty, plot, dirty);
                QPainterGraphics g(painter);
                drawReadout(g, readout);
            }
            shown = readout;
            cpuTimes.push_back(cpuMilliseconds() - cpuStart);
            const auto end = std::chrono::steady_clock::now();
            times.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        }
    }
    std::sort(times.begin(), times.end());
    std::sort(workTimes.begin(), workTimes.end());
    std::sort(cpuTimes.begin(), cpuTimes.end());
    std::printf("readout pointer sweep (%zu moves, %zu curves): median %.3f ms, 90th percentile "
                "%.3f ms; of which working it out: median %.3f ms; processor time: median %.3f ms, "
                "90th percentile %.3f ms\n",
                times.size(), shown.lines.size() - 2, times[times.size() / 2],
                times[times.size() * 9 / 10], workTimes[workTimes.size() / 2],
                cpuTimes[cpuTimes.size() / 2], cpuTimes[cpuTimes.size() * 9 / 10]);
    if (argc == 2) {
        window.save(QString::fromLocal8Bit(argv[1]));
    }
    return 0;
}
