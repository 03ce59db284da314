/*
 * makeSurface() samples the orbital twice and extracts a fine mesh and a coarse mesh at the same
 * level. SurfaceBuilder runs it through QtConcurrent, one request at a time. m_running holds the
 * request being worked out, m_wanted the newest one asked for, and m_latest the last surface
 * delivered. finished() either starts m_wanted or publishes the result.
 */
#include "windows/SurfaceBuilder.h"

#include <QtConcurrent/QtConcurrentRun>

namespace nodalux {

std::shared_ptr<const Surface> makeSurface(const SurfaceRequest& request) {
    auto surface = std::make_shared<Surface>();
    surface->request = request;
    // An orbital that is not plotted gives a surface holding only its request: extent and level 0,
    // both meshes empty.
    if (!isPlotted(request.orbital)) {
        return surface;
    }
    const VolumeGrid grid = sampleOrbital(request.orbital, surfaceGridSize);
    surface->extent = grid.extent;
    surface->level = isoLevelFor(grid, request.probability);
    if (surface->level > 0) {
        surface->mesh = extractSurface(grid, surface->level);
        surface->turning =
            extractSurface(sampleOrbital(request.orbital, turningGridSize), surface->level);
    }
    return surface;
}

SurfaceBuilder::SurfaceBuilder(QObject* parent) : QObject(parent) {
    connect(&m_watcher, &QFutureWatcher<std::shared_ptr<const Surface>>::finished, this,
            &SurfaceBuilder::finished);
}

SurfaceBuilder::~SurfaceBuilder() {
    // The work holds nothing of this object, but its result would come to a dead watcher.
    m_watcher.waitForFinished();
}

void SurfaceBuilder::request(const SurfaceRequest& request) {
    if (m_wanted == request || (!m_wanted && m_latest && m_latest->request == request)) {
        return;
    }
    m_wanted = request;
    if (!m_running) {
        start(request);
    }
}

void SurfaceBuilder::start(const SurfaceRequest& request) {
    m_running = request;
    m_watcher.setFuture(QtConcurrent::run([request] { return makeSurface(request); }));
}

void SurfaceBuilder::finished() {
    const std::shared_ptr<const Surface> surface = m_watcher.result();
    const SurfaceRequest done = *m_running;
    m_running.reset();
    // A result for a superseded request is dropped, m_latest stays as it was, and the wanted
    // request starts.
    if (m_wanted && !(*m_wanted == done)) {
        start(*m_wanted);
        return;
    }
    m_wanted.reset();
    m_latest = surface;
    emit ready(surface);
}

std::shared_ptr<const Surface> SurfaceBuilder::surfaceNow(const SurfaceRequest& request) const {
    if (m_latest && m_latest->request == request) {
        return m_latest;
    }
    return makeSurface(request);
}

} // namespace nodalux
