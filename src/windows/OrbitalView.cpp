/*
 * Shows and draws the orbital's surface in 3-D, on the screen and off it. OrbitalView draws
 * whatever surface the builder last finished, seen through the shared ViewTurn; mouse, wheel and
 * keys change that turn and repaint. A single-shot settle timer stays active while the user keeps
 * turning, so the scene draws its coarser mesh, and it repaints once more when it runs out.
 * SurfacePictures makes its own offscreen surface and context on first use, draws into a
 * multisampled framebuffer, paints the axis names with QPainter and copies the rows into an
 * RgbImage. Both delete their SurfaceScene only while their context is current.
 */
#include "windows/OrbitalView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace nodalux {
namespace {

// Output pictures are drawn at most this large a side and enlarged beyond it: every
// renderer takes it, and a printed page needs no more.
constexpr int maxPictureSide = 4096;

} // namespace

// orbitalprob is a percentage, turned into a fraction and held to 0..1: 90 gives 0.9, 150 gives
// 1.0 and -5 gives 0.
SurfaceRequest surfaceRequestOf(const PlotState& s) {
    SurfaceRequest request;
    request.orbital.n = s.orbitaln;
    request.orbital.angorbital = s.orbitalang;
    request.orbital.Z = static_cast<double>(s.orbitalz);
    request.probability = std::clamp(static_cast<double>(s.orbitalprob) / 100.0, 0.0, 1.0);
    return request;
}

QSurfaceFormat surfaceFormat(int samples) {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    format.setSamples(samples);
    return format;
}

// The builder's ready signal only asks for a repaint; paintGL then sees that latest() has changed
// and hands the new surface to the scene.
OrbitalView::OrbitalView(const PlotState& s, SurfaceBuilder& builder, ViewTurn& turn)
    : m_state(s), m_builder(builder), m_turn(turn), m_settle(new QTimer(this)) {
    m_settle->setSingleShot(true);
    m_settle->setInterval(200);
    // qOverload<> picks update() without arguments, because QPaintDeviceWindow also has update
    // overloads that take a rectangle or a region.
    connect(m_settle, &QTimer::timeout, this, qOverload<>(&QPaintDeviceWindow::update));
    setObjectName(QStringLiteral("OrbitalView"));
    setFormat(surfaceFormat(0));
    connect(&m_builder, &SurfaceBuilder::ready, this, [this] { update(); });
}

bool openGLAvailable() {
    // The display does not change while the program runs: asked once.
    static const bool available = [] {
        QOpenGLContext probe;
        probe.setFormat(surfaceFormat(0));
        return probe.create();
    }();
    return available;
}

OrbitalView::~OrbitalView() {
    // The scene's OpenGL objects belong to this window's context, so it is made current while they
    // are deleted. Without a scene there is nothing to delete.
    if (m_scene) {
        makeCurrent();
        m_scene.reset();
        doneCurrent();
    }
}

// The default ViewTurn is written into the shared turn, so every holder of it sees the reset. The
// settle timer is not started, so the next frame draws the fine mesh.
void OrbitalView::resetTurn() {
    m_turn = ViewTurn{};
    update();
}

void OrbitalView::turnBy(double dx, double dy) {
    m_turn.drag(static_cast<float>(dx), static_cast<float>(dy), width());
    turned();
}

void OrbitalView::turned() {
    m_settle->start();
    update();
}

// kolor[2] is passed as the plus colour and kolor[1] as the minus colour, in the same order as
// SurfacePictures passes m_plus and m_minus.
void OrbitalView::initializeGL() {
    if (!QOpenGLContext::currentContext()) {
        return; // no context could be made: nothing is drawn rather than drawing without one
    }
    m_scene = std::make_unique<SurfaceScene>(m_state.kolor[2], m_state.kolor[1]);
    m_scene->initialize();
}

void OrbitalView::paintGL() {
    if (!m_scene || !QOpenGLContext::currentContext()) {
        return;
    }
    // Sizes are in device pixels: an 800 x 600 window at ratio 1.5 is drawn at 1200 x 900.
    const qreal ratio = devicePixelRatio();
    const int width = static_cast<int>(std::lround(this->width() * ratio));
    const int height = static_cast<int>(std::lround(this->height() * ratio));
    // A pointer comparison: the scene keeps the old surface until the builder has a newer one.
    if (m_scene->surface() != m_builder.latest()) {
        m_scene->setSurface(m_builder.latest());
    }
    // While the settle timer runs, the last argument is true, which selects the coarse mesh.
    m_scene->draw(width, height, m_turn, m_settle->isActive());
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The scale maps device pixels back to logical ones, so drawAxisNames and the busy text can be
    // given device-pixel positions.
    painter.scale(1 / ratio, 1 / ratio);
    m_scene->drawAxisNames(painter, width, height, m_turn);
    if (m_builder.busy()) {
        painter.drawText(QPointF(10 * ratio, 10 * ratio + painter.fontMetrics().ascent()),
                         tr("Working…"));
    }
}

SurfacePictures::SurfacePictures(Color plus, Color minus) : m_plus(plus), m_minus(minus) {}

SurfacePictures::~SurfacePictures() {
    if (m_scene && m_context->makeCurrent(m_offscreen.get())) {
        m_scene.reset();
        m_context->doneCurrent();
    }
}

// The offscreen surface and context are made on the first call only, and every later call reuses
// them. The scene is made once a context is current; if it fails to initialise, it is dropped and
// the context released, so the next call tries again. On true the context is left current and the
// caller must call doneCurrent.
bool SurfacePictures::makeCurrent() {
    if (!m_context) {
        m_offscreen = std::make_unique<QOffscreenSurface>();
        m_offscreen->setFormat(surfaceFormat(0));
        m_offscreen->create();
        m_context = std::make_unique<QOpenGLContext>();
        m_context->setFormat(surfaceFormat(0));
        m_context->create();
    }
    if (!m_context->isValid() || !m_context->makeCurrent(m_offscreen.get())) {
        return false;
    }
    if (!m_scene) {
        m_scene = std::make_unique<SurfaceScene>(m_plus, m_minus);
        if (!m_scene->initialize()) {
            m_scene.reset();
            m_context->doneCurrent();
            return false;
        }
    }
    return true;
}

std::shared_ptr<const RgbImage> SurfacePictures::picture(std::shared_ptr<const Surface> surface,
                                                         int width, int height,
                                                         const ViewTurn& turn) {
    if (width < 1 || height < 1) {
        return nullptr;
    }
    // A larger picture is drawn at the same shape, as large as allowed, and enlarged.
    const double shrink =
        std::min(1.0, static_cast<double>(maxPictureSide) / std::max(width, height));
    const int w = std::max(1, static_cast<int>(width * shrink));
    const int h = std::max(1, static_cast<int>(height * shrink));
    if (!makeCurrent()) {
        return nullptr;
    }
    // The scene keeps this surface after the picture is taken.
    m_scene->setSurface(std::move(surface));
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(4);
    QImage image;
    {
        QOpenGLFramebufferObject framebuffer(w, h, format);
        if (framebuffer.isValid() && framebuffer.bind()) {
            m_scene->draw(w, h, turn);
            framebuffer.release();
            // RGB888 gives three bytes per pixel, the layout RgbImage stores.
            image = framebuffer.toImage().convertToFormat(QImage::Format_RGB888);
        }
    }
    m_context->doneCurrent();
    // The image stays null when the framebuffer could not be made or bound.
    if (image.isNull()) {
        return nullptr;
    }
    {
        // The axis names are painted by QPainter onto the QImage, after the context has been
        // released.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        m_scene->drawAxisNames(painter, w, h, turn);
    }
    auto rgb = std::make_shared<RgbImage>();
    rgb->width = w;
    rgb->height = h;
    // RgbImage rows are packed at w * 3 bytes, while QImage pads each scan line to a multiple of
    // four bytes. So the rows are copied one at a time: at w = 5 that is 15 bytes of data from a
    // 16-byte line.
    rgb->rgb.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 3);
    for (int y = 0; y < h; ++y) {
        std::copy_n(image.constScanLine(y), static_cast<std::size_t>(w) * 3,
                    rgb->rgb.begin() + static_cast<std::ptrdiff_t>(y) * w * 3);
    }
    return rgb;
}

void OrbitalView::mousePressEvent(QMouseEvent* event) {
    // Storing the press point makes the first drag step measure from where the button went down.
    m_last = event->position();
    // The keyboard follows the pointer into the view, for Home and R.
    requestActivate();
}

// m_last is updated on every move, with or without a button, so each step is the distance since
// the previous event. A press at (100, 50) and a move to (110, 47) turn by (10, -3).
void OrbitalView::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        const QPointF delta = event->position() - m_last;
        turnBy(delta.x(), delta.y());
    }
    m_last = event->position();
}

void OrbitalView::wheelEvent(QWheelEvent* event) {
    // The raw vertical angle delta is passed on, in eighths of a degree, usually 120 per wheel
    // notch.
    m_turn.wheel(event->angleDelta().y());
    turned();
    event->accept();
}

void OrbitalView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_R) {
        resetTurn();
        return;
    }
    // Keys other than Home and R go to QOpenGLWindow.
    QOpenGLWindow::keyPressEvent(event);
}

} // namespace nodalux
