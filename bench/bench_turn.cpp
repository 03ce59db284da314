// How fast the orbital's 3-D view turns: a window of 1280 x 800 showing 3d z2 at 90 %,
// turned a little at every frame, each frame timed from one finished swap to the next.
// Run it on the X server to be measured (bench/turn starts Xvfb with Mesa's software
// renderer). Prints the median time a frame and the frames per second it gives.
#include "core/PlotState.h"
#include "windows/OrbitalView.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

using namespace nodalux;

namespace {

// Processor time of the whole program, the renderer's threads included, in milliseconds:
// on a shared machine it shows a frame's own cost where the clock shows the others' too.
double processorMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    PlotState s;
    setStartValues(s);
    s.orbitaln = 3;
    s.orbitalang = 4;
    SurfaceBuilder builder;
    ViewTurn turn;
    OrbitalView view(s, builder, turn);
    view.resize(argc > 2 ? std::atoi(argv[2]) : 1280, argc > 3 ? std::atoi(argv[3]) : 800);
    builder.request(surfaceRequestOf(s));
    QObject::connect(&builder, &SurfaceBuilder::ready, &view, [&view] { view.show(); });

    std::vector<double> times;
    std::vector<double> processor;
    double processorStart = 0;
    QElapsedTimer clock;
    int warmUp = 10;
    QObject::connect(&view, &QOpenGLWindow::frameSwapped, &view, [&] {
        if (!builder.latest()) {
            return;
        }
        if (warmUp > 0) {
            --warmUp;
        } else {
            times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            processor.push_back(processorMs() - processorStart);
        }
        if (static_cast<int>(times.size()) >= frames) {
            QApplication::quit();
            return;
        }
        clock.restart();
        processorStart = processorMs();
        view.turnBy(6, 1);
    });
    QApplication::exec();
    if (times.empty()) {
        std::fprintf(stderr, "no frame was drawn\n");
        return 1;
    }
    const double wall = median(times);
    std::printf("turning 3d z2 at %dx%d: median %.1f ms a frame, %.0f frames per second; "
                "processor time %.1f ms a frame (%zu frames, %zu triangles while turning, %zu at "
                "rest)\n",
                view.width(), view.height(), wall, 1000.0 / wall, median(processor), times.size(),
                builder.latest()->turning.triangles.size(),
                builder.latest()->mesh.triangles.size());
    return 0;
}
