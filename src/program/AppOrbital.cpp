// The whole orbital: its chooser and the export of its surface.
#include "program/App.h"

#include "lessons/ViewSettings.h"
#include "output/MeshExport.h"
#include "windows/Window1.h"
#include "windows/WindowOrbital.h"

#include <algorithm>

namespace nodalux {

WindowOrbital* App::orbitalChooser() const {
    return m_orbital;
}

void App::showOrbital() {
    // A window being closed is deleted a moment later: make a fresh one already.
    if (!m_orbital ||
        (m_orbital->isHidden() && m_orbital->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
        m_orbital = new WindowOrbital(m_state, *m_window1, *this, [this] { exportMesh(); });
    }
    m_orbital->show();
    m_orbital->raise();
    m_orbital->activateWindow();
}

void App::exportMesh() {
    const auto surface = m_window1->surfaceNow();
    const SurfaceRequest& request = surface->request;
    // "orbital-3dz2.stl": the orbital as the chooser names it, without spaces.
    const QString name = QStringLiteral("orbital-%1%2.stl")
                             .arg(request.orbital.n)
                             .arg(QString::fromStdString(
                                      std::string(angularNames[static_cast<std::size_t>(
                                          std::clamp<Integer>(request.orbital.angorbital, 0, 15))]))
                                      .remove(QLatin1Char(' '))
                                      .remove(QLatin1Char('('))
                                      .remove(QLatin1Char(')')));
    nodalux::exportMesh(surface->mesh, static_cast<double>(m_state.orbitalmm), *m_desktop, name);
}

} // namespace nodalux
