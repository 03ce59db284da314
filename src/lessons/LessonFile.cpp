#include "lessons/LessonFile.h"

#include "orbitals/RadialOrbitals.h"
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

// Reading one view: the first value found wrong stops it and says why.
class ViewReader {
public:
    explicit ViewReader(QString& problem) : m_problem(problem) {}

    bool ok() const { return m_problem.isEmpty(); }

    QJsonObject object(const QJsonObject& parent, const char* key) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return {};
        }
        if (!value.isObject()) {
            fail(QStringLiteral("\"%1\" is not an object").arg(QLatin1String(key)));
        }
        return value.toObject();
    }

    void text(const QJsonObject& o, const char* key, std::string& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        if (!value.isString()) {
            fail(QStringLiteral("\"%1\" is not a text").arg(QLatin1String(key)));
            return;
        }
        into = value.toString().toStdString();
    }

    void flag(const QJsonObject& o, const char* key, bool& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        if (!value.isBool()) {
            fail(QStringLiteral("\"%1\" is not true or false").arg(QLatin1String(key)));
            return;
        }
        into = value.toBool();
    }

    void whole(const QJsonObject& o, const char* key, Integer& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        const double d = value.toDouble(0.5);
        if (!value.isDouble() || d != std::floor(d) || std::fabs(d) > 1e9) {
            fail(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(key)));
            return;
        }
        into = static_cast<Integer>(d);
    }

    void radius(const QJsonObject& o, const char* key, Single& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        const double d = value.toDouble(-1.0);
        // Checked as a double: a larger value has no single to be stored in.
        if (!value.isDouble() || !(d > 0.0 && d <= static_cast<double>(maxRadius))) {
            fail(QStringLiteral("\"%1\" is not a number above 0 and at most %2")
                     .arg(QLatin1String(key))
                     .arg(static_cast<double>(maxRadius)));
            return;
        }
        into = static_cast<Single>(d);
    }

    template <typename Find>
    void named(const QJsonObject& o, const char* key, Integer& into, Find find) {
        std::string name;
        if (!o.contains(QLatin1String(key))) {
            return;
        }
        text(o, key, name);
        if (!ok()) {
            return;
        }
        if (const auto index = find(name)) {
            into = *index;
        } else {
            fail(QStringLiteral("\"%1\" is not %2").arg(QString::fromStdString(name),
                                                        QLatin1String(key)));
        }
    }

    void orbitals(const QJsonObject& o, std::array<bool, 21>& into) {
        const QJsonValue value = o.value(QLatin1String("orbitals"));
        if (value.isUndefined()) {
            return;
        }
        if (!value.isArray()) {
            fail(QStringLiteral("\"orbitals\" is not a list"));
            return;
        }
        into = {};
        for (const QJsonValue& item : value.toArray()) {
            const auto index = radialIndexOf(item.toString().toStdString());
            if (!item.isString() || !index) {
                fail(QStringLiteral("\"%1\" is not a radial orbital (1s to 6h)")
                         .arg(item.isString() ? item.toString() : QStringLiteral("a non-text")));
                return;
            }
            into[static_cast<std::size_t>(*index)] = true;
        }
    }

    void fail(const QString& why) {
        if (m_problem.isEmpty()) {
            m_problem = why;
        }
    }

private:
    QString& m_problem;
};

void readPlot(ViewReader& r, const QJsonObject& o, ViewSettings& v) {
    std::string plot = "radial";
    r.text(o, "plot", plot);
    if (plot != "radial" && plot != "angular") {
        r.fail(QStringLiteral("\"plot\" is not \"radial\" or \"angular\""));
    }
    v.angular = plot == "angular";
    const QJsonObject radial = r.object(o, "radial");
    r.orbitals(radial, v.orbitals);
    r.text(radial, "charges", v.charges);
    r.radius(radial, "maxRadius", v.maxx);
    r.flag(radial, "distribution", v.distribution);
    r.flag(radial, "plusMinus", v.plusminus);
    r.flag(radial, "landmarks", v.landmarks);
    const QJsonObject angular = r.object(o, "angular");
    r.named(angular, "orbital", v.angorbital, angularIndexOf);
    r.named(angular, "orientation", v.angview, orientationIndexOf);
    r.flag(angular, "squared", v.squared);
    const QJsonObject preferences = r.object(o, "preferences");
    r.whole(preferences, "lineThickness", v.linethickness);
    r.whole(preferences, "fontSize", v.ifont);
    r.whole(preferences, "savingSize", v.ipf);
    r.flag(preferences, "timeStamp", v.stamp);
}

std::optional<LessonView> readView(const QJsonValue& value, std::size_t number, QString& problem) {
    LessonView view;
    ViewReader r(problem);
    if (!value.isObject()) {
        r.fail(QStringLiteral("it is not an object"));
    } else {
        const QJsonObject o = value.toObject();
        r.text(o, "name", view.name);
        if (view.name.size() > maxViewNameLength) {
            r.fail(QStringLiteral("its name is longer than %1 characters").arg(maxViewNameLength));
        }
        readPlot(r, o, view.settings);
        if (r.ok()) {
            r.fail(QString::fromStdString(checkView(view.settings)));
        }
    }
    if (!r.ok()) {
        problem = QStringLiteral("View %1 cannot be shown: %2.").arg(number).arg(problem);
        return std::nullopt;
    }
    return view;
}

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
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+'; };
    qsizetype start = std::min<qsizetype>(error.offset, data.size());
    while (start > 0 && inWord(data[start - 1])) {
        --start;
    }
    const QByteArray rest = data.mid(start).trimmed();
    if (rest.isEmpty()) {
        return true;
    }
    for (const char* word : {"true", "false", "null"}) {
        if (QByteArray(word).startsWith(rest)) {
            return true;
        }
    }
    return std::all_of(rest.begin(), rest.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    });
}

QString syntaxProblem(const QJsonParseError& error, const QByteArray& data) {
    if (cutShort(error, data)) {
        return QStringLiteral("The file ends too soon: it has been cut short.");
    }
    return QStringLiteral("This is not a lesson: it is not JSON (%1 at byte %2).")
        .arg(error.errorString())
        .arg(error.offset);
}

QJsonObject viewToJson(const LessonView& view) {
    const ViewSettings& v = view.settings;
    QJsonArray orbitals;
    for (const auto& orbital : radialOrbitals) {
        if (v.orbitals[static_cast<std::size_t>(orbital.index)]) {
            orbitals.append(QString::fromLatin1(orbital.name.data(), 2));
        }
    }
    const auto name = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    return QJsonObject{
        {"name", QString::fromStdString(view.name)},
        {"plot", v.angular ? "angular" : "radial"},
        {"radial", QJsonObject{{"orbitals", orbitals},
                               {"charges", QString::fromStdString(v.charges)},
                               {"maxRadius", static_cast<double>(v.maxx)},
                               {"distribution", v.distribution},
                               {"plusMinus", v.plusminus},
                               {"landmarks", v.landmarks}}},
        {"angular",
         QJsonObject{{"orbital", name(angularNames[static_cast<std::size_t>(v.angorbital)])},
                     {"orientation", name(orientationNames[static_cast<std::size_t>(v.angview)])},
                     {"squared", v.squared}}},
        {"preferences", QJsonObject{{"lineThickness", static_cast<double>(v.linethickness)},
                                    {"fontSize", static_cast<double>(v.ifont)},
                                    {"savingSize", static_cast<double>(v.ipf)},
                                    {"timeStamp", v.stamp}}},
    };
}

} // namespace

LessonRead parseLesson(const QByteArray& data) {
    if (data.trimmed().isEmpty()) {
        return {std::nullopt, QStringLiteral("The file is empty.")};
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError) {
        return {std::nullopt, syntaxProblem(error, data)};
    }
    const QJsonObject root = document.object();
    if (!document.isObject() || root.value(QLatin1String("format")).toString() != formatName) {
        return {std::nullopt, QStringLiteral("This is not a lesson: it does not say "
                                             "\"format\": \"%1\".")
                                  .arg(QLatin1String(formatName))};
    }
    const QJsonValue version = root.value(QLatin1String("version"));
    const double number = version.toDouble(0.0);
    if (!version.isDouble() || number < 1 || number != std::floor(number)) {
        return {std::nullopt, QStringLiteral("The lesson has no valid version number.")};
    }
    if (number > lessonVersion) {
        return {std::nullopt, QStringLiteral("The lesson is of version %1, made by a newer Nodalux; "
                                             "this one reads lessons up to version %2.")
                                  .arg(number)
                                  .arg(lessonVersion)};
    }
    const QJsonArray views = root.value(QLatin1String("views")).toArray();
    if (views.isEmpty()) {
        return {std::nullopt, QStringLiteral("The lesson holds no views.")};
    }
    if (static_cast<std::size_t>(views.size()) > maxLessonViews) {
        return {std::nullopt,
                QStringLiteral("The lesson holds more than %1 views.").arg(maxLessonViews)};
    }
    Lesson lesson;
    for (qsizetype i = 0; i < views.size(); ++i) {
        QString problem;
        auto view = readView(views[i], static_cast<std::size_t>(i) + 1, problem);
        if (!view) {
            return {std::nullopt, problem};
        }
        lesson.views.push_back(std::move(*view));
    }
    return {std::move(lesson), {}};
}

QByteArray lessonToJson(const Lesson& lesson) {
    QJsonArray views;
    for (const LessonView& view : lesson.views) {
        views.append(viewToJson(view));
    }
    const QJsonObject root{{"format", formatName}, {"version", lessonVersion}, {"views", views}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

LessonRead readLesson(const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    const auto failed = [&shown](const QString& problem) {
        return LessonRead{std::nullopt, QStringLiteral("%1: %2").arg(shown, problem)};
    };
    QFile file(path);
    if (QFileInfo(path).isDir()) {
        return failed(QStringLiteral("This is a folder, not a lesson."));
    }
    if (!file.open(QIODevice::ReadOnly)) {
        return failed(QStringLiteral("The file cannot be read: %1.").arg(file.errorString()));
    }
    // Read one byte more than is allowed: a file that grows while it is read is caught too.
    const QByteArray data = file.read(maxLessonBytes + 1);
    if (data.size() > maxLessonBytes) {
        return failed(QStringLiteral("The file is larger than %1 MB; a lesson is a few "
                                     "kilobytes, so this is not one.")
                          .arg(maxLessonBytes / (1024 * 1024)));
    }
    LessonRead read = parseLesson(data);
    if (!read.lesson) {
        return failed(read.problem);
    }
    return read;
}

bool writeLesson(const QString& path, const Lesson& lesson, QString& error) {
    return writeWholeFile(path, lessonToJson(lesson), error);
}

} // namespace nodalux
