#pragma once

#include <string>

namespace nodalux {

// A line of text that can be turned. It is centred along its own direction on the anchor
// (X, Y), with its baseline through the anchor, and turned about the anchor by Rotation
// radians (negative turns it counter-clockwise, so -pi/2 reads from bottom to top).
struct TextShape {
    std::string Value;
    std::string FontName;
    float FontSize = 0.0f;
    double X = 0.0;
    double Y = 0.0;
    double Rotation = 0.0;
};

} // namespace nodalux
