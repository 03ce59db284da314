#pragma once

#include "volume/Orbital3D.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>

namespace nodalux {

// The grid the surfaces are found on: 128 points a side keeps the lobes of 6h round and
// takes about 60 ms on two cores. While the view turns it shows the surface of a grid of
// 64: a quarter of the triangles, which a software renderer turns at 30 frames a second
// at 1280 x 800 where it manages 10 with the fine one.
inline constexpr int surfaceGridSize = 128;
inline constexpr int turningGridSize = 64;

// What a surface is made from: the orbital and the probability it encloses (0 to 1).
struct SurfaceRequest {
    Orbital3D orbital;
    double probability = 0.9;
    bool operator==(const SurfaceRequest& other) const {
        return orbital.n == other.orbital.n && orbital.angorbital == other.orbital.angorbital &&
               orbital.Z == other.orbital.Z && probability == other.probability;
    }
};

// A finished surface: the closed mesh |psi| = level, in Bohr radii, and the cube it was
// found in. Empty for an orbital that is not plotted.
struct Surface {
    SurfaceRequest request;
    double extent = 0;
    double level = 0;
    Mesh mesh;
    Mesh turning; // the same level on the coarser grid, shown while the view turns
};

// The surface of the request, worked out on the calling thread.
std::shared_ptr<const Surface> makeSurface(const SurfaceRequest& request);

// Works out surfaces off the event thread, one at a time: a request made while one is
// being worked out supersedes every earlier one not yet begun, and a finished surface that
// is no longer the latest request is dropped. ready() comes on the event thread.
class SurfaceBuilder : public QObject {
    Q_OBJECT

public:
    explicit SurfaceBuilder(QObject* parent = nullptr);
    ~SurfaceBuilder() override;

    // Asks for the surface of request, unless it is the one last made or asked for.
    void request(const SurfaceRequest& request);
    // The latest finished surface, or null.
    std::shared_ptr<const Surface> latest() const { return m_latest; }
    // The surface of request now: the latest one when it matches, else made on this thread.
    std::shared_ptr<const Surface> surfaceNow(const SurfaceRequest& request) const;
    bool busy() const { return m_running.has_value(); }

signals:
    void ready(std::shared_ptr<const Surface> surface);

private:
    void start(const SurfaceRequest& request);
    void finished();

    QFutureWatcher<std::shared_ptr<const Surface>> m_watcher;
    std::optional<SurfaceRequest> m_running;
    std::optional<SurfaceRequest> m_wanted;
    std::shared_ptr<const Surface> m_latest;
};

} // namespace nodalux
