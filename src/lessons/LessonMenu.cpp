/*
 * Builds the Lesson menu on a menu bar and turns each of its actions into a call on the
 * LessonActions interface, which must outlive the menu. The position line and the Next and
 * Previous steps change only through showPosition, so the owner calls it after each change to the
 * lesson. The Recent Lessons submenu is rebuilt from LessonActions each time the menu opens. The
 * menu goes before the menu whose object name is "ToolsMenu", or at the end of the bar when there
 * is none.
 */
#include "lessons/LessonMenu.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace nodalux {

// The bar becomes the parent of both this object and the menu, so the bar owns them.
LessonMenu::LessonMenu(QMenuBar& bar, LessonActions& actions)
    : QObject(&bar), m_actions(actions), m_menu(new QMenu(tr("&Lesson"), &bar)) {
    m_menu->setObjectName(QStringLiteral("LessonMenu"));
    // Each action gets an object name so it can be found with findChild; connecting with this as
    // context ends the connection when the menu object goes.
    const auto add = [this](const char* name, const QString& text, const QKeySequence& shortcut,
                            auto handler) {
        QAction* action = m_menu->addAction(text);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        // Stepping works from the choosers floating over the plot too.
        action->setShortcutContext(Qt::ApplicationShortcut);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    add("LessonOpen", tr("&Open Lesson…"), QKeySequence(QStringLiteral("Ctrl+O")),
        [&actions] { actions.openLesson(); });
    add("LessonSave", tr("&Save Lesson…"), {}, [&actions] { actions.saveLesson(); });
    add("LessonAdd", tr("&Add This View"), {}, [&actions] { actions.addView(); });
    m_menu->addSeparator();
    m_next = add("LessonNext", tr("&Next View"), QKeySequence(Qt::Key_PageDown),
                 [&actions] { actions.nextView(); });
    m_previous = add("LessonPrevious", tr("&Previous View"), QKeySequence(Qt::Key_PageUp),
                     [&actions] { actions.previousView(); });
    // A disabled action serves only as a label; showPosition sets its text.
    m_position = m_menu->addAction(QString());
    m_position->setObjectName(QStringLiteral("LessonPosition"));
    m_position->setEnabled(false);
    m_menu->addSeparator();
    m_recent = m_menu->addMenu(tr("&Recent Lessons"));
    m_recent->setObjectName(QStringLiteral("LessonRecent"));
    // The list is read when the menu opens, never at start-up.
    connect(m_menu, &QMenu::aboutToShow, this, &LessonMenu::fillRecent);
    // Until a lesson is shown, the menu reads "No lesson" and both steps are disabled.
    showPosition(0, 0, QString());

    QMenu* tools = bar.findChild<QMenu*>(QStringLiteral("ToolsMenu"));
    if (tools) {
        bar.insertMenu(tools->menuAction(), m_menu);
    } else {
        bar.addMenu(m_menu);
    }
}

// With index 0 and count 3 this reads "View 1 of 3: name", enables Next (1 < 3) and disables
// Previous; with index 2 of 3 only Previous is enabled; with count 0 both are off.
void LessonMenu::showPosition(int index, int count, const QString& name) {
    m_position->setText(count == 0 ? tr("No lesson")
                                   : tr("View %1 of %2: %3").arg(index + 1).arg(count).arg(name));
    m_next->setEnabled(index + 1 < count);
    m_previous->setEnabled(count > 0 && index > 0);
}

// Clearing first keeps the entries from piling up on each opening; the path is captured by value
// so each entry opens its own file. An empty list disables the submenu.
void LessonMenu::fillRecent() {
    m_recent->clear();
    const QStringList recent = m_actions.recentLessons();
    for (const QString& path : recent) {
        QAction* action = m_recent->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this,
                [this, path] { m_actions.openRecentLesson(path); });
    }
    m_recent->setEnabled(!recent.isEmpty());
}

} // namespace nodalux
