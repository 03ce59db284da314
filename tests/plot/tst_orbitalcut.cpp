// The cut through the nucleus: its node lines lie on the zeros of psi, its density map is
// coloured by the sign of psi, and it shares the plot area with the surface's picture.
#include "RecordingGraphics.h"
#include "orbitals/angular.h"
#include "orbitals/radial.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "plot/OrbitalCut.h"

#include <QTest>

#include <cmath>

using namespace nodalux;
using nodalux::testing::RecordedCall;
using nodalux::testing::RecordingGraphics;
using Op = RecordedCall::Op;

namespace {

PlotState cutState(Integer n, Integer ang, Integer plane, Integer view = 1) {
    PlotState s;
    setStartValues(s);
    screen(s, 800, 600);
    s.orbitaln = n;
    s.orbitalang = ang;
    s.orbitalplane = plane;
    s.orbitalview = view;
    return s;
}

// The lines of the cut's nodes: drawn after the density map, neither on the frame nor a
// tick that starts on it (a ray starts at the nucleus and ends on the frame).
std::vector<RecordedCall> nodeLines(const RecordingGraphics& g, const CutFrame& f) {
    std::vector<RecordedCall> lines;
    bool afterMap = false;
    const double half = f.side / 2;
    const auto onFrame = [&](double x, double y) {
        return std::abs(std::abs(x - f.cx) - half) < 1e-6 ||
               std::abs(std::abs(y - f.cy) - half) < 1e-6;
    };
    for (const RecordedCall& call : g.calls()) {
        afterMap = afterMap || call.op == Op::DrawImage;
        if (!afterMap || call.op != Op::DrawLine) {
            continue;
        }
        const auto& a = call.args;
        const bool fromNucleus = std::abs(a[0] - f.cx) < 1e-6 && std::abs(a[1] - f.cy) < 1e-6;
        if (fromNucleus || (!onFrame(a[0], a[1]) && !onFrame(a[2], a[3]))) {
            lines.push_back(call);
        }
    }
    return lines;
}

// Whether psi vanishes within one pixel of (u, v): the radial function changes sign
// between r - pixel and r + pixel, or the angular function changes sign or all but
// vanishes between the directions a pixel either side.
bool zeroWithinPixel(const Orbital3D& o, const CutPlane& p, double u, double v, double pixel) {
    const double r = std::hypot(u, v);
    if (r <= pixel) {
        return true; // the nucleus: psi is 0 there for every l above 0, and a node ends there
    }
    const Integer l = angularL(o.angorbital);
    const float Z = static_cast<float>(o.Z);
    const float inner = radial(o.n, l, Z, static_cast<float>(r - pixel));
    const float outer = radial(o.n, l, Z, static_cast<float>(r + pixel));
    if ((inner <= 0) != (outer <= 0)) {
        return true;
    }
    const auto Y = [&](double alpha) {
        const double c = std::cos(alpha);
        const double s = std::sin(alpha);
        const double x = c * p.uAxis[0] + s * p.vAxis[0];
        const double y = c * p.uAxis[1] + s * p.vAxis[1];
        const double z = c * p.uAxis[2] + s * p.vAxis[2];
        return static_cast<double>(angular(o.angorbital, 0, static_cast<float>(std::acos(z)),
                                           static_cast<float>(std::atan2(y, x))));
    };
    const double alpha = std::atan2(v, u);
    const double delta = pixel / r;
    const double before = Y(alpha - delta);
    const double after = Y(alpha + delta);
    // A touching zero: |Y| grows as the square of the angle from it, at most a few units.
    return (before <= 0) != (after <= 0) || std::abs(Y(alpha)) < 10 * delta * delta;
}

} // namespace

class TestOrbitalCut : public QObject {
    Q_OBJECT

private slots:
    void nodeLinesLieOnTheZeros_data();
    void nodeLinesLieOnTheZeros();
    void densityMapIsColouredBySign();
    void nodalPlaneSaysSo();
    void surfacePictureStandsLeftOfTheCut();
    void orbitalThatIsNotPlottedDrawsNothing();
};

void TestOrbitalCut::nodeLinesLieOnTheZeros_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("ang");
    QTest::addColumn<int>("plane");
    QTest::addColumn<int>("circles");
    QTest::addColumn<int>("rays");
    QTest::newRow("3s, xz: two spheres") << 3 << 0 << 1 << 2 << 0;
    QTest::newRow("2p z, xz: the xy plane") << 2 << 1 << 1 << 0 << 2;
    QTest::newRow("3p x, xy: a sphere, the yz plane") << 3 << 2 << 0 << 1 << 2;
    QTest::newRow("3d z2, xz: two cones") << 3 << 4 << 1 << 0 << 4;
    QTest::newRow("3d z2, xy: no node in the plane") << 3 << 4 << 0 << 0 << 0;
    QTest::newRow("4d xy, x=y: the z axis, touched") << 4 << 8 << 3 << 1 << 2;
    QTest::newRow("5d x2-y2, xy: two planes") << 5 << 7 << 0 << 2 << 4;
    QTest::newRow("4f z3, yz: the xy plane and a cone") << 4 << 9 << 2 << 0 << 6;
    QTest::newRow("6f x(x2-3y2), xy: three planes") << 6 << 14 << 0 << 2 << 6;
}

void TestOrbitalCut::nodeLinesLieOnTheZeros() {
    QFETCH(int, n);
    QFETCH(int, ang);
    QFETCH(int, plane);
    QFETCH(int, circles);
    QFETCH(int, rays);
    PlotState s = cutState(n, ang, plane);
    const Orbital3D o = orbitalOf(s);
    const CutPlane& p = cutPlanes[static_cast<std::size_t>(plane)];
    const CutNodes nodes = cutNodes(o, p);
    QCOMPARE(static_cast<int>(nodes.circles.size()), circles);
    QCOMPARE(static_cast<int>(nodes.rays.size()), rays);

    RecordingGraphics g;
    display(s, g, orbitalTitle);
    const CutFrame f = cutFrame(s, o);
    const std::vector<RecordedCall> lines = nodeLines(g, f);
    QCOMPARE(lines.empty(), circles + rays == 0);
    const double pixel = 2 * f.halfWidth / f.side; // Bohr radii per pixel
    int checked = 0;
    for (const RecordedCall& line : lines) {
        const auto& a = line.args;
        QCOMPARE(line.color, plotInk);
        const int steps = std::max(1, static_cast<int>(std::hypot(a[2] - a[0], a[3] - a[1]) / 2));
        for (int k = 0; k <= steps; ++k) {
            const double x = a[0] + (a[2] - a[0]) * k / steps;
            const double y = a[1] + (a[3] - a[1]) * k / steps;
            const double u = (x - f.cx) * pixel;
            const double v = (f.cy - y) * pixel;
            QVERIFY2(
                zeroWithinPixel(o, p, u, v, pixel),
                qPrintable(QStringLiteral("no zero within a pixel of (%1, %2)").arg(x).arg(y)));
            ++checked;
        }
    }
    QVERIFY(checked >= 2 * (circles + rays));
}

void TestOrbitalCut::densityMapIsColouredBySign() {
    // 2p z in the xz plane: positive above the xy plane, red; negative below, blue.
    PlotState s = cutState(2, 1, 1);
    RecordingGraphics g;
    display(s, g, orbitalTitle);
    const auto images = g.calls(Op::DrawImage);
    QCOMPARE(images.size(), std::size_t(1));
    const RgbImage& map = images[0].image;
    QVERIFY(map.valid());
    QCOMPARE(map.width, map.height);
    const CutFrame f = cutFrame(s, orbitalOf(s));
    QCOMPARE(images[0].args[2], f.side);
    const auto pixel = [&map](double u, double v, double halfWidth) {
        const int column = static_cast<int>((u / halfWidth + 1) / 2 * map.width);
        const int row = static_cast<int>((1 - v / halfWidth) / 2 * map.height);
        const std::size_t i = 3 * (static_cast<std::size_t>(row) * map.width + column);
        return Color::RGB(map.rgb[i], map.rgb[i + 1], map.rgb[i + 2]);
    };
    // Where 2p's density is largest, 2 Bohr radii out along z, and where it is 0.
    const Color above = pixel(0, 2, f.halfWidth);
    const Color below = pixel(0, -2, f.halfWidth);
    QVERIFY(above.red == 255 && above.green < 60 && above.blue < 60);
    QVERIFY(below.blue == 255 && below.green < 60 && below.red < 60);
    const Color onNode = pixel(5, 0.01, f.halfWidth);
    QVERIFY(onNode.red > 230 && onNode.green > 230 && onNode.blue > 230);
}

void TestOrbitalCut::nodalPlaneSaysSo() {
    // 2p z in the xy plane: psi is 0 all over it.
    PlotState s = cutState(2, 1, 0);
    QVERIFY(cutNodes(orbitalOf(s), cutPlanes[0]).wholePlane);
    RecordingGraphics g;
    display(s, g, orbitalTitle);
    const auto texts = g.calls(Op::DrawText);
    QVERIFY(std::any_of(texts.begin(), texts.end(),
                        [](const RecordedCall& c) { return c.text == "Nodal plane!"; }));
}

void TestOrbitalCut::surfacePictureStandsLeftOfTheCut() {
    PlotState s = cutState(3, 4, 1, 2);
    auto picture = std::make_shared<RgbImage>();
    picture->width = 4;
    picture->height = 6;
    picture->rgb.assign(4 * 6 * 3, 7);
    s.orbitalpicture = picture;
    RecordingGraphics g;
    display(s, g, orbitalTitle);
    const auto images = g.calls(Op::DrawImage);
    QCOMPARE(images.size(), std::size_t(2));
    QCOMPARE(images[0].args, (std::vector<double>{0, 0, 400, 600}));
    QCOMPARE(images[0].image.rgb, picture->rgb);
    // The cut's map lies wholly in the right half.
    QVERIFY(images[1].args[0] >= 400);
    QVERIFY(images[1].args[0] + images[1].args[2] <= 800);

    // The surface alone fills the area with its picture.
    s.orbitalview = 0;
    RecordingGraphics surface;
    display(s, surface, orbitalTitle);
    QCOMPARE(surface.calls(Op::DrawImage).size(), std::size_t(1));
    QCOMPARE(surface.calls(Op::DrawImage)[0].args, (std::vector<double>{0, 0, 800, 600}));
    QVERIFY(surface.calls(Op::DrawLine).empty());
    // Without a picture the cut has the whole area, whatever was asked for.
    s.orbitalpicture.reset();
    for (const Integer view : {0, 2}) {
        s.orbitalview = view;
        RecordingGraphics cutOnly;
        display(s, cutOnly, orbitalTitle);
        QCOMPARE(cutOnly.calls(Op::DrawImage).size(), std::size_t(1));
        QVERIFY(cutOnly.calls(Op::DrawImage)[0].args[0] < 400);
    }
}

void TestOrbitalCut::orbitalThatIsNotPlottedDrawsNothing() {
    // d functions need n of 3 or more.
    PlotState s = cutState(2, 4, 1);
    RecordingGraphics g;
    display(s, g, orbitalTitle);
    QVERIFY(g.calls(Op::DrawImage).empty());
    QVERIFY(g.calls(Op::DrawLine).empty());
    QVERIFY(g.calls(Op::DrawText).empty());
}

QTEST_APPLESS_MAIN(TestOrbitalCut)
#include "tst_orbitalcut.moc"
