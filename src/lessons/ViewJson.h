#pragma once

#include "lessons/ViewSettings.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

namespace nodalux {

// One view of a lesson file: {"name": ..., "plot": "radial", "angular" or "orbital",
// "radial": {...}, "angular": {...}, "orbital": {...}, "preferences": {...}}. A field left
// out keeps the start value, so a file written before the orbital plot opens as it was.
QJsonObject viewToJson(const LessonView& view);

// The view in value, the number-th of its lesson; nothing, with the problem in a sentence
// that names the view, when a value is of the wrong kind or out of range.
std::optional<LessonView> viewFromJson(const QJsonValue& value, std::size_t number,
                                       QString& problem);

} // namespace nodalux
