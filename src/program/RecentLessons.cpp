/*
 * Keeps the recent lessons as a list of absolute paths under one settings key. Reading drops files
 * that no longer exist and caps the list, while remembering moves a path to the front.
 */
#include "program/RecentLessons.h"

#include <QFileInfo>
#include <QSettings>

namespace nodalux {
namespace {

const QString key = QStringLiteral("lessons/recent");

QSettings settings() {
    return QSettings(QStringLiteral("Nodalux"), QStringLiteral("Nodalux"));
}

} // namespace

QStringList readRecentLessons() {
    QStringList recent = settings().value(key).toStringList();
    // A lesson moved or deleted since is not offered.
    recent.removeIf([](const QString& path) { return !QFileInfo(path).isFile(); });
    return recent.mid(0, maxRecentLessons);
}

void rememberRecentLesson(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QSettings store = settings();
    QStringList recent = store.value(key).toStringList();
    // Removing before prepending keeps each path only once: reopening the third of five lessons
    // moves it to the front, and the list stays five long.
    recent.removeAll(file);
    recent.prepend(file);
    store.setValue(key, recent.mid(0, maxRecentLessons));
}

} // namespace nodalux
