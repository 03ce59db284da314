// Draws the program's logo, the d x2-y2 orbital's four lobes as the angular plot draws them,
// at the given sizes: make_logo FOLDER SIZE... writes FOLDER/logoSIZE.png.
#include "app/PlotState.h"
#include "platform/Picture.h"
#include "plot/Polar.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

using namespace nodalux;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_logo FOLDER SIZE...\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        PlotState s;
        setStartValues(s);
        // The whole picture is the plot area, with no margins and no captions.
        s.canvaswidth = size;
        s.canvasheight = size;
        s.bord = 0;
        s.ibord = 0;
        s.res2 = 20;
        s.aspect = 1;
        s.angorbital = 7;
        s.afsquare = false;
        QString error;
        auto picture = Picture::create(size, size, error);
        if (!picture) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        picture->graphics().SetPenSize(std::max(1.0, size / 40.0));
        phi(s, picture->graphics(), 1.5707964f);
        const QString path =
            QStringLiteral("%1/logo%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!picture->save(path, error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
    }
    return 0;
}
