// Draws the program's logo, the d x2-y2 orbital's four lobes as the angular plot draws them,
// at the given sizes: make_logo FOLDER SIZE... writes FOLDER/logoSIZE.png, on a transparent
// background.
#include "core/PlotState.h"
#include "platform/Picture.h"
#include "plot/Polar.h"

#include <QGuiApplication>

#include <algorithm>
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
        // Drawn on white: take the white out again, so that a pixel partly covered by a
        // red or blue lobe becomes that colour, partly transparent.
        QImage logo = picture->image().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < logo.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(logo.scanLine(y));
            for (int x = 0; x < logo.width(); ++x) {
                const QRgb p = line[x];
                const int lightest = std::min({qRed(p), qGreen(p), qBlue(p)});
                const int alpha = 255 - lightest;
                const auto unblend = [&](int channel) {
                    return alpha == 0 ? 0 : std::clamp((channel - lightest) * 255 / alpha, 0, 255);
                };
                line[x] = qRgba(unblend(qRed(p)), unblend(qGreen(p)), unblend(qBlue(p)), alpha);
            }
        }
        const QString path =
            QStringLiteral("%1/logo%2.png").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!logo.save(path, "png")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
