#include "windows/FileMenu.h"

#include "plot/Display.h"
#include "windows/App.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace nodalux {

void buildFileMenu(QMenuBar& bar, App& app) {
    QMenu* menu = bar.addMenu(QStringLiteral("File"));
    menu->setObjectName(QStringLiteral("FileMenu"));

    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
        std::function<void()> action;
    };
    const Item items[] = {
        {"FileRadial", "Radial", "Ctrl+R",
         [&app] {
             app.setPlotTitle(QString::fromUtf8(radialTitle.data(), radialTitle.size()));
             app.showRadchoice();
         }},
        {"FileAngular", "Angular", "Ctrl+A",
         [&app] {
             app.setPlotTitle(QString::fromUtf8(angularTitle.data(), angularTitle.size()));
             app.showAngchoice();
         }},
        {"FilePrint", "Print...", "Ctrl+P", [&app] { app.printer(); }},
        {"FileSave", "Save Plot", "Ctrl+S", [&app] { app.saveplot(); }},
        {"FilePreferences", "Preferences", "Ctrl+Y", [&app] { app.showPreferences(); }},
        {"FileUpdate", "Check for updates...", "", [&app] { app.showDownload(); }},
        {"FileAbout", "About this program", "", [&app] { app.about(); }},
        {"FileQuit", "Quit", "Ctrl+Q", [&app] { app.quit(); }},
    };
    for (const Item& item : items) {
        QAction* action = menu->addAction(QString::fromUtf8(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        if (*item.shortcut != '\0') {
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            // The choosers float over the plot window; its shortcuts work from them too.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        QObject::connect(action, &QAction::triggered, menu, item.action);
    }
    menu->actions().last()->setMenuRole(QAction::QuitRole);

    // Additions of this program's own, after the File menu.
    QMenu* tools = bar.addMenu(QStringLiteral("Tools"));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    QAction* slater = tools->addAction(QStringLiteral("Z* from Slater's Rules..."));
    slater->setObjectName(QStringLiteral("ToolsSlater"));
    slater->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    slater->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(slater, &QAction::triggered, tools, [&app] { app.showSlater(); });
    QAction* landmarks = tools->addAction(QStringLiteral("Radial Landmarks"));
    landmarks->setObjectName(QStringLiteral("ToolsLandmarks"));
    landmarks->setCheckable(true);
    landmarks->setShortcut(QKeySequence(QStringLiteral("Ctrl+L")));
    landmarks->setShortcutContext(Qt::ApplicationShortcut);
    QObject::connect(landmarks, &QAction::toggled, tools,
                     [&app](bool shown) { app.setLandmarks(shown); });
}

} // namespace nodalux
