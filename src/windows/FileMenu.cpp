/*
 * Builds the File and Tools menus on a menu bar, giving each action an objectName, a text
 * translated in the "FileMenu" context, an optional shortcut and a MenuActions call. The File
 * items come from a table added in order; the Tools items come one by one through a small helper.
 * Most shortcuts are application-wide so they also work while a chooser tool window is active. The
 * export items carry no shortcut, and Copy acts only while its own window is active.
 */
#include "windows/FileMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace nodalux {
namespace {

// The menus' texts in the program's language. Each & marks the key that, with Alt, opens a
// menu or, in an open menu, chooses an item; no two in one menu share a key.
QString menuText(const char* text) {
    // The "FileMenu" context must match the QT_TRANSLATE_NOOP marks, or the lookups miss their
    // translations.
    return QCoreApplication::translate("FileMenu", text);
}

void addFileMenu(QMenuBar& bar, MenuActions& a) {
    // The bar owns the new menu.
    QMenu* menu = bar.addMenu(menuText(QT_TRANSLATE_NOOP("FileMenu", "&File")));
    menu->setObjectName(QStringLiteral("FileMenu"));

    struct Item {
        const char* name;
        const char* text;
        const char* shortcut;
        std::function<void()> action;
    };
    // The table's order is the menu's order; the quit role goes to the last action, so Quit must
    // stay last.
    const Item items[] = {
        {"FileRadial", QT_TRANSLATE_NOOP("FileMenu", "&Radial"), "Ctrl+R",
         [&a] { a.switchPlot(PlotKind::radial); }},
        {"FileAngular", QT_TRANSLATE_NOOP("FileMenu", "&Angular"), "Ctrl+A",
         [&a] { a.switchPlot(PlotKind::angular); }},
        {"FilePrint", QT_TRANSLATE_NOOP("FileMenu", "&Print..."), "Ctrl+P", [&a] { a.printer(); }},
        {"FileSave", QT_TRANSLATE_NOOP("FileMenu", "&Save Plot"), "Ctrl+S", [&a] { a.saveplot(); }},
        {"FilePreferences", QT_TRANSLATE_NOOP("FileMenu", "Pr&eferences"), "Ctrl+Y",
         [&a] { a.showPreferences(); }},
        {"FileUpdate", QT_TRANSLATE_NOOP("FileMenu", "&Check for updates..."), "",
         [&a] { a.showDownload(); }},
        {"FileAbout", QT_TRANSLATE_NOOP("FileMenu", "A&bout this program"), "",
         [&a] { a.about(); }},
        {"FileQuit", QT_TRANSLATE_NOOP("FileMenu", "&Quit"), "Ctrl+Q", [&a] { a.quit(); }},
    };
    for (const Item& item : items) {
        QAction* action = menu->addAction(menuText(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        // An empty shortcut string skips both the shortcut and its context, as for the update and
        // about items.
        if (*item.shortcut != '\0') {
            // The portable text "Ctrl+R" is parsed into a key sequence; on macOS the toolkit maps
            // Ctrl to Command.
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
            // The choosers float over the plot window; its shortcuts work from them too.
            action->setShortcutContext(Qt::ApplicationShortcut);
        }
        // The std::function is copied into the connection, so the local table may go out of scope;
        // the menu as context ends the connection with it.
        QObject::connect(action, &QAction::triggered, menu, item.action);
    }
    // QuitRole lets the toolkit move the item into the application menu on macOS.
    menu->actions().last()->setMenuRole(QAction::QuitRole);
}

// Additions of this program's own, after the File menu.
void addToolsMenu(QMenuBar& bar, MenuActions& a) {
    QMenu* tools = bar.addMenu(menuText(QT_TRANSLATE_NOOP("FileMenu", "&Tools")));
    tools->setObjectName(QStringLiteral("ToolsMenu"));
    // An empty key sequence passed to the helper means the action has no shortcut, so its context
    // has no effect.
    const auto add = [tools](const char* name, const QString& text, const QKeySequence& shortcut,
                             Qt::ShortcutContext context) {
        QAction* action = tools->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        action->setShortcutContext(context);
        return action;
    };
    QAction* orbital = add("ToolsOrbital", menuText(QT_TRANSLATE_NOOP("FileMenu", "&Orbital...")),
                           QKeySequence(QStringLiteral("Ctrl+3")), Qt::ApplicationShortcut);
    QObject::connect(orbital, &QAction::triggered, tools,
                     [&a] { a.switchPlot(PlotKind::orbital); });
    QAction* slater =
        add("ToolsSlater", menuText(QT_TRANSLATE_NOOP("FileMenu", "&Z* from Slater's Rules...")),
            QKeySequence(QStringLiteral("Ctrl+K")), Qt::ApplicationShortcut);
    QObject::connect(slater, &QAction::triggered, tools, [&a] { a.showSlater(); });
    QAction* landmarks =
        add("ToolsLandmarks", menuText(QT_TRANSLATE_NOOP("FileMenu", "Radial &Landmarks")),
            QKeySequence(QStringLiteral("Ctrl+L")), Qt::ApplicationShortcut);
    // Being checkable makes toggled carry the new state; toggled is also emitted when the check is
    // changed in code.
    landmarks->setCheckable(true);
    QObject::connect(landmarks, &QAction::toggled, tools,
                     [&a](bool shown) { a.setLandmarks(shown); });
    QAction* table =
        add("ToolsProbabilities", menuText(QT_TRANSLATE_NOOP("FileMenu", "&Probability Table")), {},
            Qt::ApplicationShortcut);
    QObject::connect(table, &QAction::triggered, tools, [&a] { a.showProbabilities(); });

    tools->addSeparator();
    // No shortcut is set on these export actions; only their menu entries reach them.
    QAction* svg = add("ToolsExportSvg", menuText(QT_TRANSLATE_NOOP("FileMenu", "Export &SVG…")),
                       {}, Qt::WindowShortcut);
    QObject::connect(svg, &QAction::triggered, tools, [&a] { a.exportSvg(); });
    QAction* pdf = add("ToolsExportPdf", menuText(QT_TRANSLATE_NOOP("FileMenu", "Export P&DF…")),
                       {}, Qt::WindowShortcut);
    QObject::connect(pdf, &QAction::triggered, tools, [&a] { a.exportPdf(); });
    QAction* data = add("ToolsExportData", menuText(QT_TRANSLATE_NOOP("FileMenu", "&Export Data…")),
                        {}, Qt::WindowShortcut);
    QObject::connect(data, &QAction::triggered, tools, [&a] { a.exportData(); });
    QAction* mesh = add("ToolsExportMesh", menuText(QT_TRANSLATE_NOOP("FileMenu", "Export &Mesh…")),
                        {}, Qt::WindowShortcut);
    QObject::connect(mesh, &QAction::triggered, tools, [&a] { a.exportMesh(); });
    // While the plot window or one of its tool windows is active; a text field there copies
    // its own text first.
    QAction* copy = add("ToolsCopy", menuText(QT_TRANSLATE_NOOP("FileMenu", "&Copy plot")),
                        QKeySequence::Copy, Qt::WindowShortcut);
    QObject::connect(copy, &QAction::triggered, tools, [&a] { a.copyPlot(); });
}

} // namespace

void buildFileMenu(QMenuBar& bar, MenuActions& actions) {
    // File comes first on the bar, then Tools.
    addFileMenu(bar, actions);
    addToolsMenu(bar, actions);
}

} // namespace nodalux
