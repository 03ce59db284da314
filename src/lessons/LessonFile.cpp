/*
 * Reads and writes lessons as JSON. readLesson refuses folders, unreadable files and files over
 * maxLessonBytes, then hands the bytes to parseLesson. parseLesson checks the format tag, a whole
 * version from 1 up to lessonVersion and a view count from 1 to maxLessonViews, then converts each
 * view with viewFromJson. Problems come back as translated text, and readLesson puts the path in
 * front of them. lessonToJson writes the format, the current version and the views, and
 * writeLesson passes that text to writeWholeFile.
 */
#include "lessons/LessonFile.h"

#include <QCoreApplication>

#include "lessons/ViewJson.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace nodalux {
namespace {

constexpr const char* formatName = "nodalux-lesson";

// Whether the parse stopped in a file that ends too soon: at its end, or in its last word
// or number ("tr", "2.").
bool cutShort(const QJsonParseError& error, const QByteArray& data) {
    if (error.error == QJsonParseError::UnterminatedObject ||
        error.error == QJsonParseError::UnterminatedArray ||
        error.error == QJsonParseError::UnterminatedString) {
        return true;
    }
    // A character of several bytes broken by the end of the file.
    if (error.error == QJsonParseError::IllegalUTF8String && data.size() - error.offset <= 4) {
        return true;
    }
    // The parser's offset may lie inside the word it stopped at: back to its start.
    const auto inWord = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
    };
    // The offset is held to the data's size before stepping back over word characters.
    qsizetype start = std::min<qsizetype>(error.offset, data.size());
    while (start > 0 && inWord(data[start - 1])) {
        --start;
    }
    const QByteArray rest = data.mid(start).trimmed();
    // Nothing left after the parse's stopping point but blanks means the file simply stopped.
    if (rest.isEmpty()) {
        return true;
    }
    for (const char* word : {"true", "false", "null"}) {
        // The rest is the start of a keyword, so "tr" at the end matches "true".
        if (QByteArray(word).startsWith(rest)) {
            return true;
        }
    }
    // A number broken off at the end, such as "2." or "1e", is made only of these characters.
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    });
}

QString syntaxProblem(const QJsonParseError& error, const QByteArray& data) {
    if (cutShort(error, data)) {
        return QCoreApplication::translate("LessonFile",
                                           "The file ends too soon: it has been cut short.");
    }
    return QCoreApplication::translate("LessonFile",
                                       "This is not a lesson: it is not JSON (%1 at byte %2).")
        .arg(error.errorString())
        .arg(error.offset);
}

} // namespace

LessonRead parseLesson(const QByteArray& data) {
    // Blanks alone count as empty, so they get this message rather than a parser error.
    if (data.trimmed().isEmpty()) {
        return {std::nullopt, QCoreApplication::translate("LessonFile", "The file is empty.")};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, syntaxProblem(error, data)};
    }
    const QJsonObject root = document.object();
    // document.object() is empty for an array document, so both the kind of document and the
    // format tag are checked here.
    if (!document.isObject() || root.value(QLatin1String("format")).toString() != formatName) {
        return {std::nullopt,
                QCoreApplication::translate("LessonFile", "This is not a lesson: it does not say "
                                                          "\"format\": \"%1\".")
                    .arg(QLatin1String(formatName))};
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    const double number = version.toDouble(0.0);
    if (!version.isDouble() || number < 1 || number != std::floor(number)) {
        return {std::nullopt, QCoreApplication::translate(
                                  "LessonFile", "The lesson has no valid version number.")};
    }
    if (number > lessonVersion) {
        return {std::nullopt,
                QCoreApplication::translate("LessonFile",
                                            "The lesson is of version %1, made by a newer Nodalux; "
                                            "this one reads lessons up to version %2.")
                    .arg(number)
                    .arg(lessonVersion)};
    }
    // A missing or non-array "views" reads as an empty array and so gives "no views".
    const QJsonArray views = root.value(QLatin1String("views")).toArray();
    if (views.isEmpty()) {
        return {std::nullopt,
                QCoreApplication::translate("LessonFile", "The lesson holds no views.")};
    }
    if (static_cast<std::size_t>(views.size()) > maxLessonViews) {
        return {std::nullopt,
                QCoreApplication::translate("LessonFile", "The lesson holds more than %1 views.")
                    .arg(maxLessonViews)};
    }
    Lesson lesson;
    for (qsizetype i = 0; i < views.size(); ++i) {
        QString problem;
        // The view's place in the list, counted from 1, goes to viewFromJson with the problem
        // text. The first view that fails stops the whole lesson.
        auto view = viewFromJson(views[i], static_cast<std::size_t>(i) + 1, problem);
        if (!view) {
            return {std::nullopt, problem};
        }
        lesson.views.push_back(std::move(*view));
    }
    // An empty problem text goes with a lesson that was read.
    return {std::move(lesson), {}};
}

QByteArray lessonToJson(const Lesson& lesson) {
    QJsonArray views;
    for (const LessonView& view : lesson.views) {
        views.append(viewToJson(view));
    }
    // The version written is always lessonVersion, whatever version the lesson was read from.
    const QJsonObject root{{"format", formatName}, {"version", lessonVersion}, {"views", views}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LessonRead readLesson(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const auto failed = [&shown](const QString& problem) {
        return LessonRead{std::nullopt, QStringLiteral("%1: %2").arg(shown, problem)};
    };
    QFile file(path);
    // A folder is caught before open is tried.
    if (QFileInfo(path).isDir()) {
        return failed(QCoreApplication::translate("LessonFile", "This is a folder, not a lesson."));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(QCoreApplication::translate("LessonFile", "The file cannot be read: %1.")
                          .arg(file.errorString()));
    }
    // Read one byte more than is allowed: a file that grows while it is read is caught too.
    const QByteArray data = file.read(maxLessonBytes + 1);
    // More than maxLessonBytes read means the file is too large. The limit is shown in whole
    // megabytes, maxLessonBytes divided by 1024 × 1024.
    if (data.size() > maxLessonBytes) {
        return failed(QCoreApplication::translate("LessonFile",
                                                  "The file is larger than %1 MB; a lesson is a "
                                                  "few kilobytes, so this is not one.")
                          .arg(maxLessonBytes / (qint64{1024} * 1024)));
    }
    LessonRead read = parseLesson(data);
    // A parse failure comes back with the path in front of it. A success is returned as parsed.
    if (!read.lesson) {
        return failed(read.problem);
    }
    return read;
}

bool writeLesson(const QString& path, const Lesson& lesson, QString& error) {
    // Whether the write worked comes from writeWholeFile, which also fills error.
    return writeWholeFile(path, lessonToJson(lesson), error);
}

} // namespace nodalux
