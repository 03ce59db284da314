#include "windows/FileMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace nodalux {
namespace {

void addFileMenu(QMenuBar& bar, MenuActions& a) {
    QMenu* menu = bar.addMenu(QStringLiteral("File"));
    menu->setObjectName(QStringLiteral("FileMenu"));

    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
        std::function<void()> action;
    };
    const Item items[] = {
        {"FileRadial", "Radial", "Ctrl+R", [&a] { a.switchPlot(PlotKind::radial); }},
        {"FileAngular", "Angular", "Ctrl+A", [&a] { a.switchPlot(PlotKind::angular); }},
        {"FilePrint", "Print...", "Ctrl+P", [&a] { a.printer(); }},
        {"FileSave", "Save Plot", "Ctrl+S", [&a] { a.saveplot(); }},
        {"FilePreferences", "Preferences", "Ctrl+Y", [&a] { a.showPreferences(); }},
        {"FileUpdate", "Check for updates...", "", [&a] { a.showDownload(); }},
        {"FileAbout", "About this program", "", [&a] { a.about(); }},
        {"FileQuit", "Quit", "Ctrl+Q", [&a] { a.quit(); }},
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
}

// Additions of this program's own, after the File menu.
void addToolsMenu(QMenuBar& bar, MenuActions& a) {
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
    QAction* orbital = add("ToolsOrbital", QCoreApplication::translate("FileMenu", "Orbital..."),
                           QKeySequence(QStringLiteral("Ctrl+3")), Qt::ApplicationShortcut);
    QObject::connect(orbital, &QAction::triggered, tools,
                     [&a] { a.switchPlot(PlotKind::orbital); });
    QAction* slater = add("ToolsSlater", QStringLiteral("Z* from Slater's Rules..."),
                          QKeySequence(QStringLiteral("Ctrl+K")), Qt::ApplicationShortcut);
    QObject::connect(slater, &QAction::triggered, tools, [&a] { a.showSlater(); });
    QAction* landmarks = add("ToolsLandmarks", QStringLiteral("Radial Landmarks"),
                             QKeySequence(QStringLiteral("Ctrl+L")), Qt::ApplicationShortcut);
    landmarks->setCheckable(true);
    QObject::connect(landmarks, &QAction::toggled, tools,
                     [&a](bool shown) { a.setLandmarks(shown); });
    QAction* table =
        add("ToolsProbabilities", QStringLiteral("Probability Table"), {}, Qt::ApplicationShortcut);
    QObject::connect(table, &QAction::triggered, tools, [&a] { a.showProbabilities(); });

    tools->addSeparator();
    QAction* svg = add("ToolsExportSvg", QStringLiteral("Export SVG…"), {}, Qt::WindowShortcut);
    QObject::connect(svg, &QAction::triggered, tools, [&a] { a.exportSvg(); });
    QAction* pdf = add("ToolsExportPdf", QStringLiteral("Export PDF…"), {}, Qt::WindowShortcut);
    QObject::connect(pdf, &QAction::triggered, tools, [&a] { a.exportPdf(); });
    QAction* data = add("ToolsExportData", QStringLiteral("Export Data…"), {}, Qt::WindowShortcut);
    QObject::connect(data, &QAction::triggered, tools, [&a] { a.exportData(); });
    QAction* mesh = add("ToolsExportMesh", QCoreApplication::translate("FileMenu", "Export Mesh…"),
                        {}, Qt::WindowShortcut);
    QObject::connect(mesh, &QAction::triggered, tools, [&a] { a.exportMesh(); });
    // While the plot window or one of its tool windows is active; a text field there copies
    // its own text first.
    QAction* copy =
        add("ToolsCopy", QStringLiteral("Copy plot"), QKeySequence::Copy, Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, tools, [&a] { a.copyPlot(); });
}

} // namespace

void buildFileMenu(QMenuBar& bar, MenuActions& actions) {
    addFileMenu(bar, actions);
    addToolsMenu(bar, actions);
}

} // namespace nodalux
