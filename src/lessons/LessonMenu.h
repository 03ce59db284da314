#pragma once

#include <QObject>
#include <QStringList>

class QAction;
class QMenu;
class QMenuBar;

namespace nodalux {

// What the Lesson menu asks of the program.
class LessonActions {
public:
    virtual ~LessonActions() = default;
    virtual void openLesson() = 0;
    virtual void saveLesson() = 0;
    // Adds the plot as it stands as a view after the current one.
    virtual void addView() = 0;
    virtual void nextView() = 0;
    virtual void previousView() = 0;
    virtual void openRecentLesson(const QString& path) = 0;
    // The lessons last opened or saved, newest first.
    virtual QStringList recentLessons() = 0;
};

// The Lesson menu, between File and Tools: open and save a lesson, add the plot as a view,
// step through the views with Page Down and Page Up, and the recent lessons.
class LessonMenu : public QObject {
    Q_OBJECT

public:
    LessonMenu(QMenuBar& bar, LessonActions& actions);

    // Shows where the lesson stands: view index (from 0) of count, and its name; the steps
    // are enabled where they lead somewhere.
    void showPosition(int index, int count, const QString& name);

private:
    void fillRecent();

    LessonActions& m_actions;
    QMenu* m_menu;
    QMenu* m_recent;
    QAction* m_position;
    QAction* m_next;
    QAction* m_previous;
};

} // namespace nodalux
