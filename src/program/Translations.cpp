/*
 * Installs translators for the program's own texts and for Qt's base texts, and builds the plot's
 * captions from whatever translators are installed. QCoreApplication::translate looks each text up
 * when it is called, so useLanguage must run before translatedCaptions for the captions to come
 * out translated.
 */
#include "program/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace nodalux {
namespace {

// toStdString gives UTF-8, the form PlotCaptions holds.
std::string words(const QString& text) {
    return text.toStdString();
}

} // namespace

bool useLanguage(const QLocale& locale) {
    // The translators are static so that the next call can take the previous pair out of the
    // application before the reset destroys them. Removing first keeps the application from
    // holding a pointer to a deleted translator.
    static std::unique_ptr<QTranslator> own;
    static std::unique_ptr<QTranslator> toolkit;
    for (auto* translator : {own.get(), toolkit.get()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
        }
    }
    own = std::make_unique<QTranslator>();
    toolkit = std::make_unique<QTranslator>();
    // The locale's languages in the desktop's order of preference: "de-AT" finds German,
    // "pt-PT" finds no Portuguese of its own and stays English.
    const bool translated =
        own->load(locale, QStringLiteral("nodalux"), QStringLiteral("_"), QStringLiteral(":/i18n"));
    // Qt's own translation is loaded only when the program's is, so the dialogs never come out in
    // a language the rest of the program is not shown in.
    if (translated) {
        QCoreApplication::installTranslator(own.get());
        // The file and print dialogs, and the buttons of message boxes, in the same language.
        if (toolkit->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(toolkit.get());
        }
    }
    return translated;
}

PlotCaptions translatedCaptions() {
    PlotCaptions c;
    c.radialFunction = words(QCoreApplication::translate("PlotCaptions", "Radial function"));
    c.radialDistribution =
        words(QCoreApplication::translate("PlotCaptions", "Probability per radial distance"));
    c.functionSquared = words(QCoreApplication::translate("PlotCaptions", "function squared"));
    c.nodalPlane = words(QCoreApplication::translate("PlotCaptions", "Nodal plane!"));
    c.constant = words(QCoreApplication::translate("PlotCaptions", "constant"));
    c.nodes = words(QCoreApplication::translate("PlotCaptions", "nodes"));
    c.none = words(QCoreApplication::translate("PlotCaptions", "none"));
    c.readoutProbability = words(QCoreApplication::translate("PlotCaptions", "and P(r′ < r):"));
    c.cutPlanes = {words(QCoreApplication::translate("PlotCaptions", "xy plane, z=0")),
                   words(QCoreApplication::translate("PlotCaptions", "xz plane, y=0")),
                   words(QCoreApplication::translate("PlotCaptions", "yz plane, x=0")),
                   words(QCoreApplication::translate("PlotCaptions", "plane x=y"))};
    return c;
}

} // namespace nodalux
