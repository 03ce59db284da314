/*
 * Converts one lesson view to and from its JSON object. Reading goes through ViewReader, whose
 * helpers each look up one key, leave the target at its start value when the key is missing, and
 * record only the first problem in a string shared with the caller. readPlot walks the plot name
 * and the four sections in a fixed order, which decides which problem is reported. viewFromJson
 * then runs checkView for ranges only if every type was right, and wraps any problem in a sentence
 * that names the view. viewToJson writes every field back, using the name tables for the chosen
 * values.
 */
#include "lessons/ViewJson.h"

#include <QCoreApplication>

#include "orbitals/RadialOrbitals.h"

#include <QJsonArray>

#include <cmath>

namespace nodalux {
namespace {

// Reading one view: the first value found wrong stops it and says why.
class ViewReader {
public:
    // The problem string is the caller's; it must come in empty, since ok() is true only while it
    // stays empty.
    explicit ViewReader(QString& problem) : m_problem(problem) {}

    bool ok() const { return m_problem.isEmpty(); }

    // A missing section yields an empty object, so every lookup in it finds nothing and the start
    // values stay; a non-object also yields an empty object after the failure is recorded.
    QJsonObject object(const QJsonObject& parent, const char* key) {
        const QJsonValue value = parent.value(QLatin1String(key));
        if (value.isUndefined()) {
            return {};
        }
        if (!value.isObject()) {
            fail(QCoreApplication::translate("LessonFile", "\"%1\" is not an object")
                     .arg(QLatin1String(key)));
        }
        return value.toObject();
    }

    void text(const QJsonObject& o, const char* key, std::string& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        if (!value.isString()) {
            fail(QCoreApplication::translate("LessonFile", "\"%1\" is not a text")
                     .arg(QLatin1String(key)));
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
            fail(QCoreApplication::translate("LessonFile", "\"%1\" is not true or false")
                     .arg(QLatin1String(key)));
            return;
        }
        into = value.toBool();
    }

    // The default 0.5 makes a non-number fail the whole-number test as well. 2.0 is accepted, 2.5
    // and 3e9 are refused; the bound of 1e9 comes before the cast to Integer.
    void whole(const QJsonObject& o, const char* key, Integer& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        const double d = value.toDouble(0.5);
        if (!value.isDouble() || d != std::floor(d) || std::fabs(d) > 1e9) {
            fail(QCoreApplication::translate("LessonFile", "\"%1\" is not a whole number")
                     .arg(QLatin1String(key)));
            return;
        }
        into = static_cast<Integer>(d);
    }

    // Any number: the view's check says which are in range.
    void number(const QJsonObject& o, const char* key, Single& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        if (!value.isDouble() || !std::isfinite(value.toDouble())) {
            fail(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
            return;
        }
        into = static_cast<Single>(value.toDouble());
    }

    // The default -1.0 fails the range for a non-number, and NaN fails because the test is written
    // as the negation of d > 0 and d <= maxRadius. For example, 1e7 is refused against maxRadius
    // 1e6, and so is 0.
    void radius(const QJsonObject& o, const char* key, Single& into) {
        const QJsonValue value = o.value(QLatin1String(key));
        if (value.isUndefined()) {
            return;
        }
        const double d = value.toDouble(-1.0);
        // Checked as a double: a larger value has no single to be stored in.
        if (!value.isDouble() || !(d > 0.0 && d <= static_cast<double>(maxRadius))) {
            fail(QCoreApplication::translate("LessonFile",
                                             "\"%1\" is not a number above 0 and at most %2")
                     .arg(QLatin1String(key))
                     .arg(static_cast<double>(maxRadius)));
            return;
        }
        into = static_cast<Single>(d);
    }

    // The name must be a text and one of the table's names, matched exactly: "d z2" read with
    // angularIndexOf gives 4, while "dz2" is refused with the value quoted.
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
            fail(QCoreApplication::translate("LessonFile", "\"%1\" is not a valid value for %2")
                     .arg(QString::fromStdString(name), QLatin1String(key)));
        }
    }

    // A present list replaces the ticks wholly rather than adding to them, so an empty list leaves
    // no orbital ticked. The first entry that is not a known radial name stops the reading.
    void orbitals(const QJsonObject& o, std::array<bool, 21>& into) {
        const QJsonValue value = o.value(QLatin1String("orbitals"));
        if (value.isUndefined()) {
            return;
        }
        if (!value.isArray()) {
            fail(QCoreApplication::translate("LessonFile", "\"orbitals\" is not a list"));
            return;
        }
        into = {};
        for (const QJsonValue item : value.toArray()) {
            const auto index = radialIndexOf(item.toString().toStdString());
            if (!item.isString() || !index) {
                fail(QCoreApplication::translate("LessonFile",
                                                 "\"%1\" is not a radial orbital (1s to 6h)")
                         .arg(item.isString()
                                  ? item.toString()
                                  : QCoreApplication::translate("LessonFile", "a non-text")));
                return;
            }
            into[static_cast<std::size_t>(*index)] = true;
        }
    }

    // Later failures are ignored, so the message always describes the first value found wrong.
    void fail(const QString& why) {
        if (m_problem.isEmpty()) {
            m_problem = why;
        }
    }

private:
    QString& m_problem;
};

// The plot defaults to "radial" when the key is missing; an unknown name is recorded but leaves
// both flags false. Every section is still read after a failure, but only the first problem
// survives.
void readPlot(ViewReader& r, const QJsonObject& o, ViewSettings& v) {
    std::string plot = "radial";
    r.text(o, "plot", plot);
    if (plot != "radial" && plot != "angular" && plot != "orbital") {
        r.fail(QCoreApplication::translate(
            "LessonFile", "\"plot\" is not \"radial\", \"angular\" or \"orbital\""));
    }
    v.angular = plot == "angular";
    v.orbital = plot == "orbital";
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
    const QJsonObject orbital = r.object(o, "orbital");
    r.whole(orbital, "n", v.orbitaln);
    r.named(orbital, "function", v.orbitalang, angularIndexOf);
    r.number(orbital, "charge", v.orbitalz);
    r.number(orbital, "probability", v.orbitalprob);
    r.named(orbital, "show", v.orbitalview, orbitalViewIndexOf);
    r.named(orbital, "plane", v.orbitalplane, cutPlaneIndexOf);
    const QJsonObject preferences = r.object(o, "preferences");
    r.whole(preferences, "lineThickness", v.linethickness);
    r.whole(preferences, "fontSize", v.ifont);
    r.whole(preferences, "savingSize", v.ipf);
    r.flag(preferences, "timeStamp", v.stamp);
    // Lessons written before the colours and line styles keep the classic, solid curves.
    r.named(preferences, "colours", v.colours, colourIndexOf);
    r.flag(preferences, "lineStyles", v.linestyles);
}

} // namespace

// number only names the view in the message. checkView runs only when every type was right, so a
// range problem never hides a wrong kind of value.
std::optional<LessonView> viewFromJson(const QJsonValue& value, std::size_t number,
                                       QString& problem) {
    LessonView view;
    ViewReader r(problem);
    if (!value.isObject()) {
        r.fail(QCoreApplication::translate("LessonFile", "it is not an object"));
    } else {
        const QJsonObject o = value.toObject();
        r.text(o, "name", view.name);
        // The length is taken in bytes of the UTF-8 text the name was converted to.
        if (view.name.size() > maxViewNameLength) {
            r.fail(
                QCoreApplication::translate("LessonFile", "its name is longer than %1 characters")
                    .arg(maxViewNameLength));
        }
        readPlot(r, o, view.settings);
        if (r.ok()) {
            r.fail(QString::fromStdString(checkView(view.settings)));
        }
    }
    // The reader's problem is replaced by the full sentence, e.g. "View 3 cannot be shown: "n" is
    // not a whole number."
    if (!r.ok()) {
        problem = QCoreApplication::translate("LessonFile", "View %1 cannot be shown: %2.")
                      .arg(number)
                      .arg(problem);
        return std::nullopt;
    }
    return view;
}

// The names are looked up by index without a check, so the view should have passed checkView.
// Whole numbers are written as JSON numbers, which whole() reads back exactly; the orbital plot
// wins over the angular one, and any colours value other than 1 is written as "classic".
QJsonObject viewToJson(const LessonView& view) {
    const ViewSettings& v = view.settings;
    QJsonArray orbitals;
    for (const auto& orbital : radialOrbitals) {
        if (v.orbitals[static_cast<std::size_t>(orbital.index)]) {
            // Radial names are taken as their first two characters, as in "3d".
            orbitals.append(QString::fromLatin1(orbital.name.data(), 2));
        }
    }
    const auto name = [](std::string_view text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    };
    return QJsonObject{
        {"name", QString::fromStdString(view.name)},
        {"plot", v.orbital   ? "orbital"
                 : v.angular ? "angular"
                             : "radial"},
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
        {"orbital",
         QJsonObject{{"n", static_cast<double>(v.orbitaln)},
                     {"function", name(angularNames[static_cast<std::size_t>(v.orbitalang)])},
                     {"charge", static_cast<double>(v.orbitalz)},
                     {"probability", static_cast<double>(v.orbitalprob)},
                     {"show", name(orbitalViewNames[static_cast<std::size_t>(v.orbitalview)])},
                     {"plane", name(cutPlaneNames[static_cast<std::size_t>(v.orbitalplane)])}}},
        {"preferences",
         QJsonObject{
             {"lineThickness", static_cast<double>(v.linethickness)},
             {"fontSize", static_cast<double>(v.ifont)},
             {"savingSize", static_cast<double>(v.ipf)},
             {"timeStamp", v.stamp},
             {"colours", name(colourNames[static_cast<std::size_t>(v.colours == 1 ? 1 : 0)])},
             {"lineStyles", v.linestyles}}},
    };
}

} // namespace nodalux
