#pragma once

#include "core/PlotState.h"
#include "core/RgbImage.h"
#include "windows/SurfaceBuilder.h"
#include "windows/SurfaceScene.h"

#include <QOpenGLWindow>

#include <memory>

class QOffscreenSurface;
class QTimer;
class QOpenGLContext;

namespace nodalux {

// The request for the surface that the state's orbital settings ask for.
SurfaceRequest surfaceRequestOf(const PlotState& s);

// The 3-D view of the orbital: the surface of the state's settings, lit and coloured by the
// sign of psi, with its axes. Dragging turns it, the wheel zooms, Home or R turns it back.
// Surfaces are worked out in the background; until the new one is ready the old one stays.
//
// A window of its own, which the plot window holds in a container: it draws straight into
// its window, where a widget draws into a buffer that is then copied into the plot
// window's. On Mesa's software renderer at 1280 x 800 that copy took half of every frame
// (a frame's processor time 33 ms as a widget, 15 ms as a window).
// Whether this display can make an OpenGL context for the 3-D view at all.
bool openGLAvailable();

class OrbitalView : public QOpenGLWindow {
    Q_OBJECT

public:
    // Shows the surfaces that builder makes, turned as turn says; a turn by the user is
    // written there.
    OrbitalView(const PlotState& s, SurfaceBuilder& builder, ViewTurn& turn);
    ~OrbitalView() override;

    // Turns back to the start.
    void resetTurn();
    // Turns as a drag of (dx, dy) pixels does.
    void turnBy(double dx, double dy);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    const PlotState& m_state;
    SurfaceBuilder& m_builder;
    ViewTurn& m_turn;
    // Marks the view as turning: it shows the coarser mesh until a moment after the last
    // turn or zoom, then the fine one.
    void turned();

    std::unique_ptr<SurfaceScene> m_scene;
    QPointF m_last;
    QTimer* m_settle;
};

// The surface format the views ask for: OpenGL 3.3 core with depth; samples per pixel for
// smooth edges (the view on the screen takes none: on a software renderer four would
// cost it most of its frames).
QSurfaceFormat surfaceFormat(int samples);

// Draws surfaces off the screen, in an OpenGL context of its own, so that saving, printing
// and copying need no 3-D view on the screen.
class SurfacePictures {
public:
    SurfacePictures(Color plus, Color minus);
    ~SurfacePictures();
    SurfacePictures(const SurfacePictures&) = delete;
    SurfacePictures& operator=(const SurfacePictures&) = delete;

    // The surface as a picture of width x height pixels seen with turn, as the view shows
    // it; null where OpenGL cannot draw.
    std::shared_ptr<const RgbImage> picture(std::shared_ptr<const Surface> surface, int width,
                                            int height, const ViewTurn& turn);

private:
    bool makeCurrent();

    Color m_plus;
    Color m_minus;
    std::unique_ptr<QOffscreenSurface> m_offscreen;
    std::unique_ptr<QOpenGLContext> m_context;
    std::unique_ptr<SurfaceScene> m_scene;
};

} // namespace nodalux
