#include "program/App.h"

#include "orbitals/RadialOrbitals.h"
#include "output/DataExport.h"
#include "output/Output.h"
#include "output/VectorExport.h"
#include "platform/Desktop.h"
#include "platform/Internet.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "program/Translations.h"
#include "update/WindowDownload.h"
#include "windows/AboutText.h"
#include "windows/AtomCache.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowProbabilities.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include "nodalux/Version.h"
#include "windows/AccessibleNames.h"

#include <QCoreApplication>
#include <QMenuBar>
#include <QWindow>

#ifndef NODALUX_WEBSOURCE
#define NODALUX_WEBSOURCE ""
#endif

namespace nodalux {
namespace {

// Shows the window, making it first if it is not open, and brings it to the front.
template <typename Window, typename Make> void showWindow(QPointer<Window>& window, Make make) {
    // A window being closed is deleted a moment later: make a fresh one already. One made
    // and not yet shown is used.
    if (!window || (window->isHidden() && window->testAttribute(Qt::WA_WState_ExplicitShowHide))) {
        window = make();
    }
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace

App::App(Desktop* desktop, Internet* internet)
    : m_window1(std::make_unique<Window1>(m_state, static_cast<MenuActions&>(*this))),
      m_atoms(std::make_unique<AtomCache>()) {
    // The plot speaks the language the windows do.
    m_state.captions = translatedCaptions();
    if (!desktop) {
        m_ownDesktop = std::make_unique<QtDesktop>(m_window1.get());
        desktop = m_ownDesktop.get();
    }
    m_desktop = desktop;
    if (!internet) {
        m_ownInternet = std::make_unique<Internet>();
        internet = m_ownInternet.get();
    }
    m_internet = internet;
    m_lessonMenu = new LessonMenu(*m_window1->menuBar(), static_cast<LessonActions&>(*this));
}

App::~App() {
    // The choosers are children of the plot window and go with it; the introduction not.
    delete m_intro;
    // The update window uses the desktop and the network, which go before the plot window.
    delete m_download;
}

WindowRadchoice* App::radchoice() const {
    return m_radchoice;
}

WindowAngchoice* App::angchoice() const {
    return m_angchoice;
}

WindowIntro* App::intro() const {
    return m_intro;
}

WindowPreferences* App::preferences() const {
    return m_preferences;
}

WindowSlater* App::slaterWindow() const {
    return m_slater;
}

WindowProbabilities* App::probabilities() const {
    return m_probabilities;
}

WindowDownload* App::download() const {
    return m_download;
}

void App::opening() {
    setStartValues(m_state);
    const QSize size = m_window1->plotSize();
    screen(m_state, size.width(), size.height());
    refreshPlot();
    m_window1->hide();
    about();
}

void App::setVersionAndSite() {
    m_state.version = programVersion;
    m_state.websource = NODALUX_WEBSOURCE;
}

void App::about() {
    setVersionAndSite();
    if (!m_intro || m_intro->isHidden()) {
        m_intro = new WindowIntro(*m_window1, m_state.bord, *this);
    }
    m_intro->setAboutText(QString::fromStdString(aboutText(m_state)));
    m_intro->setVersionText(QString::fromStdString(versionText(m_state, m_desktop->darkMode())));
    if (m_plotWindowShown && !m_intro->isVisible()) {
        // Over the running program, the introduction floats above the plot window like the
        // other tool windows: a tool window, which the window manager is told belongs to
        // the plot window (a plain window it would let sink under it). At the start there
        // is no plot window to float above.
        m_intro->setWindowFlag(Qt::Tool);
        m_intro->winId();
        m_window1->winId();
        m_intro->windowHandle()->setTransientParent(m_window1->windowHandle());
    }
    m_intro->show();
    m_intro->raise();
    m_intro->activateWindow();
}

void App::showRadchoice() {
    showWindow(m_radchoice, [this] { return new WindowRadchoice(m_state, *m_window1, *this); });
}

void App::showAngchoice() {
    showWindow(m_angchoice, [this] { return new WindowAngchoice(m_state, *m_window1, *this); });
}

void App::showChooser(PlotKind kind) {
    // The orbital chooser and the radial and angular ones do not stay open together: the
    // others' controls would no longer act on the plot shown.
    const auto closeIf = [](QWidget* chooser, bool other) {
        if (chooser && other) {
            chooser->close();
        }
    };
    closeIf(m_radchoice, kind == PlotKind::orbital);
    closeIf(m_angchoice, kind == PlotKind::orbital);
    closeIf(m_orbital, kind != PlotKind::orbital);
    if (kind == PlotKind::radial) {
        showRadchoice();
    } else if (kind == PlotKind::angular) {
        showAngchoice();
    } else {
        showOrbital();
    }
}

void App::switchPlot(PlotKind kind) {
    // The title selects the plot: the window must not go on showing the other one.
    m_window1->setPlotTitle(plotTitle(kind));
    refreshPlot();
    showChooser(kind);
}

void App::openPlot(PlotKind kind) {
    m_window1->setPlotTitle(plotTitle(kind));
    refreshPlot();
    if (!m_plotWindowShown) {
        placePlotWindow(kind);
    }
    showPlotWindow();
    showChooser(kind);
}

void App::placePlotWindow(PlotKind kind) {
    // Before it first shows, the plot window stands where it and the choosers, at the size
    // the desktop's font gives them, fit side by side; then the chooser stands beside it.
    // The angular chooser is the larger: where the radial one opens, one is made only to be
    // measured (its opening stores the values the state already holds).
    if (kind == PlotKind::angular && !m_angchoice) {
        m_angchoice = new WindowAngchoice(m_state, *m_window1, *this);
    }
    if (m_angchoice) {
        m_window1->placeBesideTool(m_angchoice->size());
    } else {
        const auto angular = std::make_unique<WindowAngchoice>(m_state, *m_window1,
                                                               static_cast<ChooserActions&>(*this));
        m_window1->placeBesideTool(angular->size());
    }
    if (kind == PlotKind::angular) {
        m_angchoice->placeBesidePlotWindow();
        return;
    }
    if (kind == PlotKind::orbital) {
        showOrbital();
        m_orbital->placeBesidePlotWindow();
        return;
    }
    if (!m_radchoice) {
        m_radchoice = new WindowRadchoice(m_state, *m_window1, *this);
    }
    m_radchoice->placeBesidePlotWindow();
}

void App::refreshPlot() {
    m_window1->refresh();
    if (m_probabilities) {
        m_probabilities->refresh();
    }
}

void App::showPlotWindow() {
    m_plotWindowShown = true;
    m_window1->setWindowState(m_window1->windowState() & ~Qt::WindowMinimized);
    m_window1->show();
    m_window1->raise();
}

QSize App::plotSize() const {
    return m_window1->plotSize();
}

void App::setPlotSize(int width, int height) {
    m_window1->setPlotSize(width, height);
}

void App::printer() {
    nodalux::printer(m_state, *m_desktop, *m_window1);
}

void App::saveplot() {
    nodalux::saveplot(m_state, *m_desktop, *m_window1);
}

void App::exportSvg() {
    nodalux::exportSvg(m_state, *m_desktop, *m_window1);
}

void App::exportPdf() {
    nodalux::exportPdf(m_state, *m_desktop, *m_window1);
}

void App::copyPlot() {
    nodalux::copyPlot(m_state, *m_desktop, *m_window1);
}

void App::showPreferences() {
    showWindow(m_preferences, [this] { return new WindowPreferences(m_state, *m_window1, *this); });
}

void App::showSlater() {
    showWindow(m_slater, [this] {
        return new WindowSlater(
            *m_window1,
            [this](WindowSlater::ChargeUse use, const QString& piece, int n, int l) {
                useCharge(use, piece, n, l);
            },
            m_atoms.get(),
            [this](std::vector<RealOrbital> curves) { showReal(std::move(curves)); });
    });
}

void App::showReal(std::vector<RealOrbital> curves) {
    const bool wasEmpty = m_state.realorbitals.empty();
    m_state.realorbitals = std::move(curves);
    if (m_state.realorbitals.empty()) {
        if (!wasEmpty) {
            refreshPlot();
        }
        return;
    }
    if (!m_plotWindowShown || m_window1->plotTitle() != radialTitle) {
        openPlot(PlotKind::radial);
    }
    refreshPlot();
    if (m_slater) {
        m_slater->raise();
    }
}

void App::useCharge(WindowSlater::ChargeUse use, const QString& piece, int n, int l) {
    const auto index = radialOrbitalIndex(n, l);
    if (!index) {
        return;
    }
    openPlot(PlotKind::radial);
    if (use == WindowSlater::ChargeUse::plot) {
        m_radchoice->plotCharge(piece, static_cast<int>(*index));
    } else {
        m_radchoice->addCharge(piece, static_cast<int>(*index));
    }
    if (m_slater) {
        m_slater->raise();
    }
}

void App::setLandmarks(bool shown) {
    m_state.landmarks = shown;
    refreshPlot();
}

void App::showProbabilities() {
    showWindow(m_probabilities, [this] {
        return new WindowProbabilities(m_state, *m_desktop, *m_window1, [this] { exportData(); });
    });
}

void App::exportData() {
    nodalux::exportData(m_state, *m_desktop, m_probabilities && m_probabilities->isVisible());
}

void App::showDownload() {
    // A window already open, checking or not, only comes forward; one being closed is
    // deleted a moment later, so a fresh one checks again.
    if (!m_download || m_download->isHidden()) {
        m_download = new WindowDownload(m_state, *m_desktop, *m_internet, m_window1.get());
        nameControls(*m_download);
        m_download->check(); // in the background: the window tells that it is checking
    }
    m_download->show();
    m_download->raise();
    m_download->activateWindow();
}

void App::quit() {
    QCoreApplication::exit(0);
}

} // namespace nodalux
