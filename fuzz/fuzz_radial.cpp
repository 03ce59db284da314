// The radial chooser's rules for the Z* and radius texts and the ticked orbitals, then the
// plot window's drawing of the result, on a surface that only checks the coordinates.
#include "FuzzSupport.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "windows/RadialSelection.h"
#include "windows/Window1.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace nodalux;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    PlotState s;
    setStartValues(s);
    const auto ticked = input.ConsumeIntegral<std::uint32_t>();
    for (std::size_t i = 0; i < s.radchoice.size(); ++i) {
        s.radchoice[i] = (ticked >> i) & 1u;
    }
    s.rfsquare = input.ConsumeBool();
    s.plusminus = input.ConsumeBool();
    s.landmarks = input.ConsumeBool();
    const auto width = input.ConsumeIntegralInRange<Integer>(1, 1600);
    const auto height = input.ConsumeIntegralInRange<Integer>(1, 1200);
    const std::string radius = input.ConsumeRandomLengthString(40);
    const std::string charges = input.ConsumeRemainingBytesAsString();

    takeCharges(s, charges);
    processRadial(s, charges, radius);
    screen(s, width, height);
    fuzz::NullGraphics g(static_cast<double>(width), static_cast<double>(height));
    paintPlotWindow(s, g, radialTitle);
    return 0;
}
