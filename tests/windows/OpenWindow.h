#pragma once

// A window opened by its name as a user reaches it: a fresh program past its introduction,
// then the menu item that shows the window. What it makes it owns, and closes.
#include "WindowTestSupport.h"
#include "platform/Desktop.h"
#include "platform/Internet.h"
#include "program/App.h"
#include "update/WindowDownload.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowIntro.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowPreferences.h"
#include "windows/WindowProbabilities.h"
#include "windows/WindowRadchoice.h"
#include "windows/WindowSlater.h"

#include <QLabel>
#include <QPointer>

#include <functional>
#include <memory>
#include <utility>

namespace nodalux::testing {

// The orbital chooser is made by itself: through the program it would also show the
// orbital's 3-D view, which needs OpenGL that the headless tests do not have.
class QuietActions : public ChooserActions {
public:
    void refreshPlot() override {}
    void switchPlot(PlotKind) override {}
    void printer() override {}
    void saveplot() override {}
};

class OpenWindow {
public:
    // chooseRadial, when given, sets the radial chooser up before any other window opens.
    explicit OpenWindow(std::function<void(App&)> chooseRadial = {})
        : m_chooseRadial(std::move(chooseRadial)) {}
    OpenWindow(const OpenWindow&) = delete;
    OpenWindow& operator=(const OpenWindow&) = delete;
    ~OpenWindow() { close(); }

    // One of intro, radial, angular, preferences, slater, probabilities, orbital, update
    // and plot, shown in a program of its own; any other name gives the radial chooser.
    QWidget* open(const QString& name) {
        close();
        m_app = std::make_unique<App>();
        m_app->opening();
        settle();
        if (name == "intro") {
            return m_app->intro();
        }
        QTest::keyClick(m_app->intro(), Qt::Key_Return);
        settle();
        if (m_chooseRadial) {
            m_chooseRadial(*m_app);
        }
        QWidget* opened = viaMenu(name);
        if (name == "orbital") {
            opened = new WindowOrbital(m_app->state(), m_app->window1(), m_quiet, [] {});
            opened->show();
        } else if (name == "update") {
            // Made without its check: no network is asked.
            m_desktop = std::make_unique<QtDesktop>();
            m_internet = std::make_unique<Internet>();
            m_download =
                new WindowDownload(m_app->state(), *m_desktop, *m_internet, &m_app->window1());
            m_download->show();
            opened = m_download;
        } else if (name == "plot") {
            opened = &m_app->window1();
        }
        settle();
        return opened;
    }

    // Closes the program and all it showed.
    void close() {
        delete m_download;
        m_app.reset();
        settle();
    }

    App& app() { return *m_app; }

private:
    // The window a menu item shows, or the radial chooser when the name has no item.
    QWidget* viaMenu(const QString& name) {
        const auto trigger = [this](const char* item) {
            window1Actions(m_app->window1(), item)->trigger();
            settle();
        };
        if (name == "angular") {
            trigger("FileAngular");
            return m_app->angchoice();
        }
        if (name == "preferences") {
            trigger("FilePreferences");
            return m_app->preferences();
        }
        if (name == "probabilities") {
            trigger("ToolsProbabilities");
            return m_app->probabilities();
        }
        if (name == "slater") {
            trigger("ToolsSlater");
            awaitRealAtom(m_app->slaterWindow());
            return m_app->slaterWindow();
        }
        return m_app->radchoice();
    }

    // The real atom is solved in the background and its result replaces the short "solving"
    // line: looked at before, the window is caught between the two texts.
    static void awaitRealAtom(QWidget* slater) {
        const auto* charge = control<QLabel>(slater, "RealAtomCharge");
        if (!QTest::qWaitFor(
                [charge] { return !charge->text().contains(QStringLiteral("solving")); }, 60000)) {
            qWarning("The real atom was not solved within a minute");
        }
    }

    std::function<void(App&)> m_chooseRadial;
    QuietActions m_quiet; // outlives the program, whose orbital chooser calls it
    std::unique_ptr<Desktop> m_desktop;
    std::unique_ptr<Internet> m_internet;
    std::unique_ptr<App> m_app;
    QPointer<WindowDownload> m_download;
};

} // namespace nodalux::testing
