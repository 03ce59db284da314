/*
 * Draws a Surface with OpenGL: the fine or coarse mesh as lit triangles coloured by the sign of
 * psi, and the three axes as lines. A QPainter then writes the axes' names. ViewTurn holds the
 * rotation and zoom that drags and wheel steps change. viewMatrix() combines them with the
 * surface's reach into one matrix, which draw() and drawAxisNames() share. initialize() must run
 * with a current context before draw(); setSurface() only marks the buffers stale, and the next
 * draw() uploads them.
 */
#include "windows/SurfaceScene.h"

#include <QOpenGLContext>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace nodalux {
namespace {

constexpr float fieldOfView = 30.0f; // degrees, vertically

// One shader text for every GLSL dialect; the prefix names what differs.
const char* const vertexBody = R"(
ATTRIBUTE vec3 position;
ATTRIBUTE vec3 normal;
ATTRIBUTE float sign;
uniform mat4 mvp;
uniform mat3 turn;
VARYING vec3 vNormal;
VARYING float vSign;
void main() {
    gl_Position = mvp * vec4(position, 1.0);
    vNormal = turn * normal;
    vSign = sign;
}
)";

// Two-sided light from the upper left front, a little shine; lines in plain ink.
const char* const fragmentBody = R"(
VARYING vec3 vNormal;
VARYING float vSign;
uniform vec3 plus;
uniform vec3 minus;
uniform vec3 ink;
uniform float lit;
void main() {
    if (lit < 0.5) {
        FRAG_COLOUR = vec4(ink, 1.0);
        return;
    }
    vec3 base = vSign >= 0.0 ? plus : minus;
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec3 light = normalize(vec3(-0.4, 0.6, 1.0));
    float diffuse = abs(dot(n, light));
    vec3 halfway = normalize(light + vec3(0.0, 0.0, 1.0));
    float shine = pow(max(dot(n, halfway), 0.0), 40.0);
    FRAG_COLOUR = vec4(base * (0.3 + 0.7 * diffuse) + vec3(0.3 * shine), 1.0);
}
)";

struct Dialect {
    const char* vertex;
    const char* fragment;
};

// The prefix comes before the shared body, so #version is the first line, as GLSL requires. GLSL
// ES needs a float precision in the fragment shader. GLSL 3.30 core lacks attribute, varying and
// gl_FragColor, so they become in, out and a declared output.
Dialect dialectOf(const QOpenGLContext& context) {
    if (context.isOpenGLES()) {
        return {"#version 100\n#define ATTRIBUTE attribute\n#define VARYING varying\n",
                "#version 100\nprecision mediump float;\n#define VARYING varying\n"
                "#define FRAG_COLOUR gl_FragColor\n"};
    }
    const QSurfaceFormat format = context.format();
    if (format.version() >= qMakePair(3, 3)) {
        return {"#version 330 core\n#define ATTRIBUTE in\n#define VARYING out\n",
                "#version 330 core\n#define VARYING in\nout vec4 fragColour;\n"
                "#define FRAG_COLOUR fragColour\n"};
    }
    return {"#version 120\n#define ATTRIBUTE attribute\n#define VARYING varying\n",
            "#version 120\n#define VARYING varying\n#define FRAG_COLOUR gl_FragColor\n"};
}

// Channels go from 0–255 to 0–1: 255 gives 1.0 and 51 gives 0.2.
QVector3D toVector(Color c) {
    return {static_cast<float>(c.red) / 255.0f, static_cast<float>(c.green) / 255.0f,
            static_cast<float>(c.blue) / 255.0f};
}

// How far the surface reaches from the nucleus; the axes reach a little further.
float reachOf(const Surface* surface) {
    // This is the largest distance of a vertex from the origin: a vertex at (3, 4, 0) gives 5. An
    // empty mesh falls back on the extent, and no surface or a reach that is not positive falls
    // back on 1.
    float reach = 0;
    if (surface) {
        for (const auto& p : surface->mesh.positions) {
            reach = std::max(reach, std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]));
        }
        if (reach == 0) {
            reach = static_cast<float>(surface->extent);
        }
    }
    return reach > 0 ? reach : 1.0f;
}

// Each vertex interleaves x, y, z, then the normal, then the sign; bindAttributes() uses the same
// stride and offsets.
constexpr int floatsPerVertex = 7; // position, normal, sign

} // namespace

// The factors act from right to left: the -90° turn about x stands z upright first, then -35°
// about the vertical follows, then 20° about the horizontal.
QQuaternion ViewTurn::startRotation() {
    // z upright (the view's y), x towards the lower left, y to the right, seen from above.
    return QQuaternion::fromAxisAndAngle(1, 0, 0, 20) *
           QQuaternion::fromAxisAndAngle(0, 1, 0, -35) *
           QQuaternion::fromAxisAndAngle(1, 0, 0, -90);
}

void ViewTurn::drag(float dx, float dy, int viewWidth) {
    const float length = std::hypot(dx, dy);
    if (length == 0 || viewWidth <= 0) {
        return;
    }
    // A drag turns half a turn per view width: 400 pixels in an 800-pixel view turns 90°.
    const float degrees = 180.0f * length / static_cast<float>(viewWidth);
    // The axis (dy, dx, 0) lies in the screen plane across the drag, so a sideways drag turns
    // about the vertical. Multiplying on the left turns in view coordinates, and normalizing keeps
    // repeated products a unit quaternion.
    rotation = (QQuaternion::fromAxisAndAngle(dy / length, dx / length, 0, degrees) * rotation)
                   .normalized();
}

void ViewTurn::wheel(int angleDelta) {
    // Each step of 120 multiplies by 1.12, so -240 divides zoom by about 1.25; the clamp holds it
    // between 0.2 and 8.
    zoom = std::clamp(zoom * std::pow(1.12f, static_cast<float>(angleDelta) / 120.0f), 0.2f, 8.0f);
}

SurfaceScene::SurfaceScene(Color plus, Color minus) : m_plus(plus), m_minus(minus) {}

SurfaceScene::~SurfaceScene() = default;

bool SurfaceScene::initialize() {
    const QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context) {
        return false;
    }
    initializeOpenGLFunctions();
    const Dialect dialect = dialectOf(*context);
    const QByteArray vertex = QByteArray(dialect.vertex) + vertexBody;
    const QByteArray fragment = QByteArray(dialect.fragment) + fragmentBody;
    m_program.addShaderFromSourceCode(QOpenGLShader::Vertex, vertex);
    m_program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment);
    // Bound before link(), when they take effect, so locations 0, 1 and 2 match bindAttributes().
    m_program.bindAttributeLocation("position", 0);
    m_program.bindAttributeLocation("normal", 1);
    m_program.bindAttributeLocation("sign", 2);
    // A shader that fails to compile makes the link fail, and draw() then only clears.
    m_ready = m_program.link();
    m_vao.create(); // where there are none, the attributes are set at every draw
    for (MeshBuffers* buffers : {&m_fine, &m_coarse}) {
        buffers->vertices.create();
        buffers->indices.create();
    }
    m_axes.create();
    m_uploaded = false;
    return m_ready;
}

void SurfaceScene::setSurface(std::shared_ptr<const Surface> surface) {
    m_surface = std::move(surface);
    m_uploaded = false;
}

void SurfaceScene::upload(const Mesh* mesh, MeshBuffers& buffers) {
    std::vector<float> data;
    std::vector<std::uint32_t> indices;
    if (mesh) {
        data.reserve(mesh->positions.size() * floatsPerVertex);
        for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
            const auto& p = mesh->positions[i];
            const auto& n = mesh->normals[i];
            // A vertex beyond the sign list counts as positive. normals is read at every
            // position's index.
            const float sign = i < mesh->sign.size() ? static_cast<float>(mesh->sign[i]) : 1.0f;
            data.insert(data.end(), {p[0], p[1], p[2], n[0], n[1], n[2], sign});
        }
        indices.reserve(mesh->triangles.size() * 3);
        for (const auto& t : mesh->triangles) {
            indices.insert(indices.end(), {t[0], t[1], t[2]});
        }
    }
    buffers.vertices.bind();
    buffers.vertices.allocate(data.data(), static_cast<int>(data.size() * sizeof(float)));
    buffers.indices.bind();
    buffers.indices.allocate(indices.data(),
                             static_cast<int>(indices.size() * sizeof(std::uint32_t)));
    buffers.indexCount = static_cast<int>(indices.size());
}

void SurfaceScene::upload() {
    upload(m_surface ? &m_surface->mesh : nullptr, m_fine);
    upload(m_surface ? &m_surface->turning : nullptr, m_coarse);
    const float a = 1.25f * reachOf(m_surface.get());
    // Six vertices of seven floats each draw the x, y and z axes from -a to a, with zero normal
    // and sign. A surface reaching 10 gives axes from -12.5 to 12.5.
    const std::vector<float> axes{-a, 0, 0, 0, 0, 0, 0, a, 0, 0,  0, 0, 0, 0, 0, -a, 0, 0, 0, 0, 0,
                                  0,  a, 0, 0, 0, 0, 0, 0, 0, -a, 0, 0, 0, 0, 0, 0,  a, 0, 0, 0, 0};
    m_axes.bind();
    m_axes.allocate(axes.data(), static_cast<int>(axes.size() * sizeof(float)));
    m_uploaded = true;
}

QMatrix4x4 SurfaceScene::viewMatrix(int width, int height, const ViewTurn& turn) const {
    const float reach = 1.25f * reachOf(m_surface.get());
    // Far enough that a sphere of the axes' reach fits the shorter side.
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const float halfAngle = fieldOfView / 2 * 3.14159265f / 180.0f;
    // Seen from d, a sphere of radius R fills a half-angle whose sine is R / d; in a narrow view
    // the aspect below 1 moves it back further. With R = 10 in a wide view, fit is about 38.6 and
    // the distance at zoom 1 about 46.4.
    const float fit = reach / std::sin(halfAngle) / std::min(1.0f, aspect);
    // A little further still, so that the axes' names stand inside the view.
    const float distance = fit * 1.2f / turn.zoom;
    QMatrix4x4 m;
    // The near plane sits at a twentieth of the distance and the far plane 2 R behind the nucleus.
    // The model turns about the nucleus before it is moved back.
    m.perspective(fieldOfView, aspect, distance / 20, distance + 2 * reach);
    m.translate(0, 0, -distance);
    m.rotate(turn.rotation);
    return m;
}

// This runs at every draw for each buffer, since the axes and the mesh sit in different buffers.
void SurfaceScene::bindAttributes(QOpenGLBuffer& buffer) {
    buffer.bind();
    const int stride = floatsPerVertex * static_cast<int>(sizeof(float));
    m_program.enableAttributeArray(0);
    m_program.enableAttributeArray(1);
    m_program.enableAttributeArray(2);
    m_program.setAttributeBuffer(0, GL_FLOAT, 0, 3, stride);
    m_program.setAttributeBuffer(1, GL_FLOAT, 3 * sizeof(float), 3, stride);
    m_program.setAttributeBuffer(2, GL_FLOAT, 6 * sizeof(float), 1, stride);
}

void SurfaceScene::draw(int width, int height, const ViewTurn& turn, bool turning) {
    glViewport(0, 0, width, height);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!m_ready) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    QOpenGLVertexArrayObject::Binder binder(&m_vao);
    if (!m_uploaded) {
        upload();
    }
    m_program.bind();
    m_program.setUniformValue("mvp", viewMatrix(width, height, turn));
    // Normals need only the turn: the translation does not move them, and a rotation keeps their
    // length.
    m_program.setUniformValue("turn", turn.rotation.toRotationMatrix());
    m_program.setUniformValue("plus", toVector(m_plus));
    m_program.setUniformValue("minus", toVector(m_minus));
    m_program.setUniformValue("ink", toVector(plotInk));

    // With lit at 0 the fragment shader paints the three axis lines (six vertices) in plain ink.
    m_program.setUniformValue("lit", 0.0f);
    bindAttributes(m_axes);
    glDrawArrays(GL_LINES, 0, 6);

    // The coarse mesh is used only while turning, and only when it has triangles.
    MeshBuffers& mesh = turning && m_coarse.indexCount > 0 ? m_coarse : m_fine;
    if (mesh.indexCount > 0) {
        m_program.setUniformValue("lit", 1.0f);
        bindAttributes(mesh.vertices);
        mesh.indices.bind();
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    m_program.release();
    glDisable(GL_DEPTH_TEST);
}

void SurfaceScene::drawAxisNames(QPainter& painter, int width, int height,
                                 const ViewTurn& turn) const {
    const QMatrix4x4 m = viewMatrix(width, height, turn);
    // 1.32 against the axes' 1.25 times the reach puts each name just beyond the end of its line.
    const float a = 1.32f * reachOf(m_surface.get());
    const std::array<std::pair<QVector3D, const char*>, 3> ends{
        {{{a, 0, 0}, "x"}, {{0, a, 0}, "y"}, {{0, 0, a}, "z"}}};
    painter.setPen(QColor(plotInk.red, plotInk.green, plotInk.blue));
    QFont font = painter.font();
    // The font size is a 28th of the shorter side, at least 10 pixels: 21 in an 800 x 600 view.
    font.setPixelSize(std::max(10, std::min(width, height) / 28));
    font.setItalic(true);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const auto& [end, name] : ends) {
        // map() divides by w, giving -1 to 1 across the view; (0, 0) lands at the centre.
        const QVector3D ndc = m.map(end);
        const double x = (ndc.x() + 1) / 2 * static_cast<double>(width);
        const double y = (1 - ndc.y()) / 2 * static_cast<double>(height);
        const QString text = QString::fromLatin1(name);
        // Each name is centred across its point and moved down half the ascent, so the letter
        // stands roughly centred on it.
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, y + metrics.ascent() / 2),
                         text);
    }
}

} // namespace nodalux
