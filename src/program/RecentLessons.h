#pragma once

#include <QStringList>

namespace nodalux {

// The lessons last opened or saved, newest first. They are kept in the user's settings of
// Nodalux, which are written only when a lesson is opened or saved: a run without lessons
// stores nothing.
inline constexpr int maxRecentLessons = 8;

QStringList readRecentLessons();
void rememberRecentLesson(const QString& path);

} // namespace nodalux
