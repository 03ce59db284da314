#include "windows/Preferences.h"

#include "plot/Geometry.h"

namespace nodalux {

int windowSizeRow(int width, int height) {
    switch (width) {
    case 640:
        return 0;
    case 800:
        return 1;
    case 1200:
        return height == 600 ? 7 : 3;
    case 1440:
        return 4;
    case 1280:
        return 5;
    case 1920:
        return 6;
    default:
        return 2;
    }
}

void setFontChoice(PlotState& s, int button) {
    s.ifont = static_cast<Integer>(button - 2) * 2;
    // The text size follows from the margin unit as screen works it out; the canvas is the
    // plot window's, so the margin unit stays as it is.
    screen(s, s.canvaswidth, s.canvasheight);
}

} // namespace nodalux
