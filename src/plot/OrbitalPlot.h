#pragma once

#include "core/Graphics.h"
#include "core/PlotState.h"

namespace nodalux {

// The size in pixels of the picture of the surface that the orbital plot of s places on its
// surface (the whole canvas for the surface alone, its left half beside the cut), or 0 x 0
// where it shows the cut alone.
struct PictureSize {
    int width = 0;
    int height = 0;
};
PictureSize surfacePictureSize(const PlotState& s);

// The orbital plot: the cut alone, or orbitalpicture (the surface as the 3-D view renders
// it) alone, or the picture in the left half and the cut in the right. Without a picture
// (no OpenGL, as for `nodalux render`) the cut fills the plot area.
void orbitalPlot(PlotState& s, Graphics& g);

} // namespace nodalux
