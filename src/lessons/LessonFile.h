#pragma once

#include "lessons/ViewSettings.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace nodalux {

// A lesson: named views that a teacher prepares and steps through in class. On disk it is
// a JSON object {"format": "nodalux-lesson", "version": 1, "views": [...]}.
struct Lesson {
    std::vector<LessonView> views;
    bool operator==(const Lesson&) const = default;
};

// The version this program writes and the newest it reads.
inline constexpr int lessonVersion = 1;
// A lesson is a few kilobytes; a larger file is refused before it is read.
inline constexpr qint64 maxLessonBytes = 4 * 1024 * 1024;
inline constexpr std::size_t maxLessonViews = 1000;
inline constexpr const char* lessonSuffix = "nodalux";
inline constexpr const char* lessonMimeType = "application/x-nodalux-lesson";

// A lesson read, or the problem that kept it from being read.
struct LessonRead {
    std::optional<Lesson> lesson;
    QString problem;
};

// The lesson in data, or what is wrong with it: not a lesson, a newer version, cut short,
// a value out of range. The problem is a sentence without the file's name.
LessonRead parseLesson(const QByteArray& data);

// The lesson as the file holds it.
QByteArray lessonToJson(const Lesson& lesson);

// Reads the lesson at path; a problem names the file.
LessonRead readLesson(const QString& path);

// Writes the lesson to path so that the file appears only whole; false, with the reason
// naming the file in error, when it cannot.
bool writeLesson(const QString& path, const Lesson& lesson, QString& error);

} // namespace nodalux
