#pragma once

#include "core/PlotState.h"

#include <array>

namespace nodalux {

// The main window sizes the Preferences offer, in the order of their rows.
struct WindowSize {
    const char* text;
    int width;
    int height;
};

inline constexpr std::array<WindowSize, 8> windowSizes{{
    {"640x480 (16:12)", 640, 480},
    {"800x600 (16:12)", 800, 600},
    {"1024x768 (16:12)", 1024, 768},
    {"1200x800 (16:10)", 1200, 800},
    {"1440x900 (16:10)", 1440, 900},
    {"1280x720 (16:9)", 1280, 720},
    {"1920x1080 (16:9)", 1920, 1080},
    {"1200x600 (16:8)", 1200, 600},
}};

// The row that shows a main window of this size: chosen by its width (1200 wide and 600
// high is the 16:8 row); widths not offered show as 1024x768.
int windowSizeRow(int width, int height);

// The font-size choice: ifont is twice the step of the button (-2 .. +2), and the plot's
// text size follows at once.
void setFontChoice(PlotState& s, int button);

} // namespace nodalux
