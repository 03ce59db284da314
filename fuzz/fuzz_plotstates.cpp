// Extreme plot states, within what the windows and outputs can set, drawn on every kind of
// surface: the null surface at any canvas size, a small picture, SVG and PDF.
#include "FuzzSupport.h"
#include "output/VectorExport.h"
#include "platform/Picture.h"
#include "plot/Display.h"
#include "plot/Geometry.h"

#include <fuzzer/FuzzedDataProvider.h>

using namespace nodalux;

namespace {

// Starts from the start values and pushes them to the limits the windows allow; the input is read
// in a fixed order, so the same bytes give the same state.
PlotState extremeState(FuzzedDataProvider& input) {
    PlotState s;
    setStartValues(s);
    const auto ticked = input.ConsumeIntegral<std::uint32_t>();
    for (std::size_t i = 0; i < s.radchoice.size(); ++i) {
        // Bit i of the word ticks orbital i; each tick takes the next slot, with norbit counted up
        // first.
        if ((ticked >> i) & 1u) {
            s.radchoice[i] = 1;
            ++s.norbit;
            const auto k = static_cast<std::size_t>(s.norbit);
            s.n[k] = input.ConsumeIntegralInRange<Integer>(1, 6);
            // L stays below n, as for a real subshell: an n of 1 forces L to 0.
            s.L[k] = input.ConsumeIntegralInRange<Integer>(0, s.n[k] - 1);
            s.name[k] = "1s";
        }
    }
    // Between 1 and 30 charge texts, each then replaced by up to 12 random bytes.
    s.z.assign(input.ConsumeIntegralInRange<std::size_t>(1, 30), "1");
    for (auto& charge : s.z) {
        charge = input.ConsumeRandomLengthString(12);
    }
    // Any finite float, from the most negative to the largest.
    s.maxx = input.ConsumeFloatingPoint<float>();
    s.rfsquare = input.ConsumeBool();
    s.plusminus = input.ConsumeBool();
    s.landmarks = input.ConsumeBool();
    s.angorbital = input.ConsumeIntegralInRange<Integer>(0, 15);
    s.angview = input.ConsumeIntegralInRange<Integer>(0, 4);
    s.afsquare = input.ConsumeBool();
    s.linethickness = input.ConsumeIntegralInRange<Integer>(1, 5);
    // Only even font steps from -4 to 4.
    s.ifont = 2 * input.ConsumeIntegralInRange<Integer>(-2, 2);
    s.ipf = input.ConsumeIntegralInRange<Integer>(0, 4);
    s.istamp = input.ConsumeBool() ? 1 : 0;
    s.pf = input.PickValueInArray({0.5f, 1.0f, 2.0f, 4.0f, 8.0f, 12.0f});
    return s;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // 0 is the null surface, 1 a picture, 2 SVG, 3 PDF.
    const int surface = input.ConsumeIntegralInRange(0, 3);
    const std::string_view title = input.ConsumeBool() ? radialTitle : angularTitle;
    // Pictures and vector files stay small so that a run tries many states.
    const Integer largest = surface == 0 ? Picture::maxSide : 160;
    const auto width = input.ConsumeIntegralInRange<Integer>(1, largest);
    const auto height = input.ConsumeIntegralInRange<Integer>(1, largest);
    PlotState s = extremeState(input);
    // The layout is worked out for the same size as the surface drawn on.
    screen(s, width, height);

    QString error;
    if (surface == 0) {
        fuzz::NullGraphics g(static_cast<double>(width), static_cast<double>(height));
        display(s, g, title);
    } else if (surface == 1) {
        const auto picture = Picture::create(width, height, error);
        fuzz::check(picture != nullptr, "a small picture could not be made");
        display(s, picture->graphics(), title);
        // Drawing must not resize the picture.
        fuzz::check(picture->image().size() == QSize(int(width), int(height)),
                    "the picture changed its size");
    } else {
        const fuzz::FixedView view{QSize(int(width), int(height)), std::string(title)};
        const QDateTime moment(QDate(2026, 1, 1), QTime(12, 0));
        const QByteArray file =
            surface == 2 ? plotSvg(s, view, moment, error) : plotPdf(s, view, moment, error);
        // An SVG or PDF may fail, but then it must say why.
        fuzz::check(!file.isEmpty() || !error.isEmpty(), "an empty file without a reason");
    }
    return 0;
}
