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
    const auto add = [tools](const char* name, const QString& text, const QKeySequence& shortcut,
                             Qt::ShortcutContext context) {
        QAction* action = tools->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(context);
        return action;
    };
    QAction* slater = add("ToolsSlater", QStringLiteral("Z* from Slater's Rules..."),
                          QKeySequence(QStringLiteral("Ctrl+K")), Qt::ApplicationShortcut);
    QObject::connect(slater, &QAction::triggered, tools, [&app] { app.showSlater(); });
    QAction* landmarks = add("ToolsLandmarks", QStringLiteral("Radial Landmarks"),
                             QKeySequence(QStringLiteral("Ctrl+L")), Qt::ApplicationShortcut);
    landmarks->setCheckable(true);
    QObject::connect(landmarks, &QAction::toggled, tools,
                     [&app](bool shown) { app.setLandmarks(shown); });

    tools->addSeparator();
    QAction* svg = add("ToolsExportSvg", QStringLiteral("Export SVG…"), {}, Qt::WindowShortcut);
    QObject::connect(svg, &QAction::triggered, tools, [&app] { app.exportSvg(); });
    QAction* pdf = add("ToolsExportPdf", QStringLiteral("Export PDF…"), {}, Qt::WindowShortcut);
    QObject::connect(pdf, &QAction::triggered, tools, [&app] { app.exportPdf(); });
    // While the plot window or one of its tool windows is active; a text field there copies
    // its own text first.
    QAction* copy =
        add("ToolsCopy", QStringLiteral("Copy plot"), QKeySequence::Copy, Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, tools, [&app] { app.copyPlot(); });
}

} // namespace nodalux
