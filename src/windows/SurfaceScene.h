#pragma once

#include "core/Color.h"
#include "windows/SurfaceBuilder.h"

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QQuaternion>

#include <memory>

class QPainter;

namespace nodalux {

// How the surface is seen: turned by rotation (z upright and seen from a little above at
// the start) and enlarged by zoom.
struct ViewTurn {
    QQuaternion rotation = startRotation();
    float zoom = 1.0f;

    static QQuaternion startRotation();
    // Turns by a drag of (dx, dy) pixels: a drag across the whole view is about half a turn.
    void drag(float dx, float dy, int viewWidth);
    // A wheel step of 120 enlarges by about 12 %; zoom stays between 0.2 and 8.
    void wheel(int angleDelta);
};

// The lit surface, red where psi is positive and blue where it is negative, with the x, y
// and z axes, drawn with OpenGL in the current context: with GLSL 3.30 in a core profile,
// GLSL 1.20 in an older or compatibility one, GLSL ES 1.00 in OpenGL ES.
class SurfaceScene : protected QOpenGLFunctions {
public:
    SurfaceScene(Color plus, Color minus);
    ~SurfaceScene();
    SurfaceScene(const SurfaceScene&) = delete;
    SurfaceScene& operator=(const SurfaceScene&) = delete;

    // Compiles the shaders for the current context; false where they do not compile.
    bool initialize();
    // The surface to draw from the next draw on.
    void setSurface(std::shared_ptr<const Surface> surface);
    const std::shared_ptr<const Surface>& surface() const { return m_surface; }
    // Draws on the bound framebuffer of width x height pixels, cleared to white: the
    // surface's coarser mesh while turning.
    void draw(int width, int height, const ViewTurn& turn, bool turning = false);
    // The names of the axes at their ends, for the same size and turn, in ink.
    void drawAxisNames(QPainter& painter, int width, int height, const ViewTurn& turn) const;

private:
    QMatrix4x4 viewMatrix(int width, int height, const ViewTurn& turn) const;
    struct MeshBuffers {
        QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
        QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
        int indexCount = 0;
    };
    void upload();
    void upload(const Mesh* mesh, MeshBuffers& buffers);
    void bindAttributes(QOpenGLBuffer& buffer);

    Color m_plus;
    Color m_minus;
    QOpenGLShaderProgram m_program;
    QOpenGLVertexArrayObject m_vao;
    MeshBuffers m_fine;
    MeshBuffers m_coarse;
    QOpenGLBuffer m_axes{QOpenGLBuffer::VertexBuffer};
    std::shared_ptr<const Surface> m_surface;
    bool m_uploaded = false;
    bool m_ready = false;
};

} // namespace nodalux
