/*
 * Holds the plot state and the plot window, and creates each other window on its first request,
 * passing it a reference to the App. The QPointer members drop to null when their window is
 * deleted, so the next request makes a fresh one. Printing and saving go through the free output
 * functions with the desktop and the plot window. opening sets the start values, derives the plot
 * geometry, repaints, hides the plot window and then shows the introduction.
 */
#include "windows/App.h"

#include "output/Output.h"
#include "platform/Appearance.h"
#include "platform/Desktop.h"
#include "plot/Geometry.h"
#include "windows/AboutText.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowRadchoice.h"

#include <QCoreApplication>

#ifndef NODALUX_WEBSOURCE
// The download site used unless the build defines NODALUX_WEBSOURCE.
#define NODALUX_WEBSOURCE "https://nodalux.example.org/download/"
#endif

namespace nodalux {

// The plot window is made in the initializer, before the body, because the default desktop is
// given it. After the body m_desktop is never null, which printer and saveplot rely on when they
// dereference it.
App::App(Desktop* desktop) : m_window1(std::make_unique<Window1>(*this)) {
    if (!desktop) {
        m_ownDesktop = std::make_unique<QtDesktop>(m_window1.get());
        desktop = m_ownDesktop.get();
    }
    m_desktop = desktop;
}

// Deleting a QPointer that a closed introduction already nulled deletes nothing.
App::~App() {
    // The choosers are children of the plot window and go with it; the introduction not.
    delete m_intro;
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

void App::opening() {
    // The start values must be in place before screen derives the geometry from them and the plot
    // window's plot size.
    setStartValues(m_state);
    const QSize size = m_window1->plotSize();
    screen(m_state, size.width(), size.height());
    refreshPlot();
    m_window1->hide();
    about();
}

void App::about() {
    // Set on every call, before the texts are built, because versionText reads the version from
    // the state.
    m_state.version = programVersion;
    m_state.websource = NODALUX_WEBSOURCE;
    // A closed and deleted introduction leaves the pointer null, so it is made again here.
    if (!m_intro) {
        m_intro = new WindowIntro(*this);
    }
    m_intro->setAboutText(QString::fromStdString(aboutText(m_state)));
    // The dark-mode check is made on every call, so reopening the introduction follows the current
    // appearance.
    m_intro->setVersionText(QString::fromStdString(versionText(m_state, isDarkMode())));
    m_intro->show();
    m_intro->raise();
    m_intro->activateWindow();
}

void App::showRadchoice() {
    if (!m_radchoice) {
        m_radchoice = new WindowRadchoice(*this);
    }
    m_radchoice->show();
    m_radchoice->raise();
    m_radchoice->activateWindow();
}

void App::showAngchoice() {
    if (!m_angchoice) {
        m_angchoice = new WindowAngchoice(*this);
    }
    m_angchoice->show();
    m_angchoice->raise();
    m_angchoice->activateWindow();
}

void App::setPlotTitle(const QString& title) {
    m_window1->setWindowTitle(title);
}

void App::refreshPlot() {
    m_window1->refresh();
}

void App::showPlotWindow() {
    // The flag is set once and never cleared here.
    m_plotWindowShown = true;
    m_window1->show();
    m_window1->raise();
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

void App::showPreferences() {
    if (!m_preferences) {
        m_preferences = new WindowPreferences(*this);
    }
    m_preferences->show();
    m_preferences->raise();
    m_preferences->activateWindow();
}

void App::showDownload() {}

void App::quit() {
    // This asks the event loop to return 0; the call itself returns and the loop ends afterwards.
    QCoreApplication::exit(0);
}

} // namespace nodalux
