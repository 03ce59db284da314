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
#include <vector>

using namespace nodalux;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    PlotState s;
    setStartValues(s);
    s.orbitaln = 3;
    s.orbitalang = 4;
    SurfaceBuilder builder;
    ViewTurn turn;
    OrbitalView view(s, builder, turn, nullptr);
    view.resize(1280, 800);
    builder.request(surfaceRequestOf(s));
    QObject::connect(&builder, &SurfaceBuilder::ready, &view, [&view] { view.show(); });

    std::vector<double> times;
    QElapsedTimer clock;
    int warmUp = 10;
    QObject::connect(&view, &QOpenGLWidget::frameSwapped, &view, [&] {
        if (!builder.latest()) {
            return;
        }
        if (warmUp > 0) {
            --warmUp;
        } else {
            times.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
        if (static_cast<int>(times.size()) >= frames) {
            QApplication::quit();
            return;
        }
        clock.restart();
        turn.drag(6, 1, view.width());
        view.update();
    });
    QApplication::exec();
    if (times.empty()) {
        std::fprintf(stderr, "no frame was drawn\n");
        return 1;
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    std::printf("turning 3d z2 at 1280x800: median %.1f ms a frame, %.0f frames per second "
                "(%zu frames, %zu triangles)\n",
                median, 1000.0 / median, times.size(), builder.latest()->mesh.triangles.size());
    return 0;
}
