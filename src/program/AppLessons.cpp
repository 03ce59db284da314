// The program's lessons: opening, stepping through, adding to and saving the views.
#include "program/App.h"

#include "platform/Desktop.h"
#include "plot/Display.h"
#include "plot/Geometry.h"
#include "program/RecentLessons.h"
#include "program/ViewApply.h"
#include "windows/Window1.h"
#include "windows/WindowAngchoice.h"
#include "windows/WindowOrbital.h"
#include "windows/WindowRadchoice.h"

#include <QAction>
#include <QFileInfo>

namespace nodalux {
namespace {

// Used both as the file dialog's title and as the heading of the problem shown when a lesson
// cannot be read.
QString openTitle() {
    return App::tr("Open Lesson");
}

// A window counts as open only when it exists and is not hidden; one closed and waiting to be
// deleted counts as closed.
template <typename Window> bool isOpen(const QPointer<Window>& window) {
    return window && !window->isHidden();
}

// The orbital flag wins over the angular one; a view with neither is radial.
PlotKind kindOf(const ViewSettings& v) {
    return v.orbital ? PlotKind::orbital : v.angular ? PlotKind::angular : PlotKind::radial;
}

} // namespace

// The version and site are set here because about() is not reached when the lesson loads. On
// failure the start falls back to what opening() does: plot refreshed, plot window hidden,
// introduction shown.
void App::openingWithLesson(const QString& path) {
    setStartValues(m_state);
    const QSize size = m_window1->plotSize();
    screen(m_state, size.width(), size.height());
    setVersionAndSite();
    if (!loadLesson(path)) {
        refreshPlot();
        m_window1->hide();
        about();
    }
}

// A lesson that cannot be read leaves the current lesson, its path and the view index as they
// were.
bool App::loadLesson(const QString& path) {
    const LessonRead read = readLesson(path);
    if (!read.lesson) {
        m_desktop->showProblem(openTitle(), tr("The lesson was not opened.\n%1").arg(read.problem));
        return false;
    }
    m_lesson = *read.lesson;
    m_lessonPath = path;
    rememberRecentLesson(path);
    // The state takes the first view before openPlot titles, places and shows the plot window for
    // it.
    showView(0);
    openPlot(kindOf(m_lesson.views.front().settings));
    return true;
}

// An index outside the views does nothing, so stepping past either end is ignored: with 3 views at
// index 2, nextView asks for 3 and nothing changes.
void App::showView(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_lesson.views.size()) {
        return;
    }
    m_viewIndex = index;
    const ViewSettings& v = m_lesson.views[static_cast<std::size_t>(index)].settings;
    // Open windows commit their edits and make way; made again, they show the view.
    const bool radial = isOpen(m_radchoice);
    const bool angular = isOpen(m_angchoice);
    const bool orbital = isOpen(m_orbital);
    const bool preferences = isOpen(m_preferences);
    for (QWidget* window :
         {static_cast<QWidget*>(m_radchoice), static_cast<QWidget*>(m_angchoice),
          static_cast<QWidget*>(m_orbital), static_cast<QWidget*>(m_preferences)}) {
        if (window && !window->isHidden()) {
            window->close();
        }
    }
    // The view is applied after the windows close, so the edits they commit on closing cannot
    // overwrite it.
    applyView(m_state, v);
    // The menu item is found by its object name; where it is absent, only the state holds the
    // landmarks.
    if (auto* landmarks = m_window1->findChild<QAction*>(QStringLiteral("ToolsLandmarks"))) {
        landmarks->setChecked(v.landmarks);
    }
    m_window1->setPlotTitle(plotTitle(kindOf(v)));
    if (radial) {
        showRadchoice();
    }
    if (angular) {
        showAngchoice();
    }
    if (orbital) {
        showOrbital();
    }
    if (preferences) {
        showPreferences();
    }
    refreshPlot();
    showLessonPosition();
}

// Before any view is shown the index is -1, and the position is shown with an empty name.
void App::showLessonPosition() {
    const auto count = static_cast<int>(m_lesson.views.size());
    const QString name =
        m_viewIndex >= 0 && m_viewIndex < count
            ? QString::fromStdString(m_lesson.views[static_cast<std::size_t>(m_viewIndex)].name)
            : QString();
    m_lessonMenu->showPosition(m_viewIndex, count, name);
}

// A cancelled dialog gives no file and changes nothing.
void App::openLesson() {
    const auto file = m_desktop->chooseOpenFile(
        openTitle(), tr("Lessons (*.%1)").arg(QLatin1String(lessonSuffix)));
    if (file) {
        loadLesson(*file);
    }
}

void App::openRecentLesson(const QString& path) {
    loadLesson(path);
}

QStringList App::recentLessons() {
    return readRecentLessons();
}

void App::addView() {
    // The plot kind is read back from the window's title; a title that is neither angular nor
    // orbital is kept as radial.
    const QString title = QString::fromStdString(m_window1->plotTitle());
    const bool angular = title == plotTitle(PlotKind::angular);
    const bool orbital = title == plotTitle(PlotKind::orbital);
    LessonView view{{}, captureView(m_state, angular, orbital)};
    const std::string problem = checkView(view.settings);
    if (!problem.empty()) {
        m_desktop->showProblem(
            tr("Add This View"),
            tr("The plot cannot be kept as a view: %1.").arg(QString::fromStdString(problem)));
        return;
    }
    view.name = describeView(view.settings);
    // The view goes right after the current one and becomes current: at index 1 of 3 views it
    // lands at 2. With no lesson the index is -1, the unsigned cast plus 1 wraps to 0, and the
    // view starts the lesson.
    const auto at = static_cast<std::size_t>(m_viewIndex) + 1;
    m_lesson.views.insert(m_lesson.views.begin() + static_cast<std::ptrdiff_t>(at), view);
    m_viewIndex = static_cast<int>(at);
    showLessonPosition();
}

void App::nextView() {
    showView(m_viewIndex + 1);
}

void App::previousView() {
    showView(m_viewIndex - 1);
}

void App::saveLesson() {
    const QString title = tr("Save Lesson");
    if (m_lesson.views.empty()) {
        m_desktop->showProblem(title, tr("The lesson has no views yet: show a plot "
                                         "and choose Lesson > Add This View."));
        return;
    }
    // The dialog suggests the lesson's own file name, or "lesson." with the suffix for a lesson
    // never read or saved.
    const QString suggested = m_lessonPath.isEmpty()
                                  ? QStringLiteral("lesson.%1").arg(QLatin1String(lessonSuffix))
                                  : QFileInfo(m_lessonPath).fileName();
    const auto file = m_desktop->chooseSaveFile(QString::fromLatin1(lessonMimeType), suggested,
                                                QString::fromLatin1(lessonSuffix));
    if (!file) {
        return;
    }
    QString error;
    if (!writeLesson(*file, m_lesson, error)) {
        m_desktop->showProblem(title, tr("The lesson was not saved.\n%1").arg(error));
        return;
    }
    // The path changes only after a successful write, so a failed save leaves the next suggestion
    // as it was.
    m_lessonPath = *file;
    rememberRecentLesson(*file);
}

} // namespace nodalux
