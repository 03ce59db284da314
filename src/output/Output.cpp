/*
 * Saves the plot as a PNG. savedPicture first draws it into an in-memory picture, so a picture
 * that cannot be made is reported before any dialog opens; only then is a file asked for and
 * written. suggestedFileName names the file after the plot the view shows.
 */
#include "output/Output.h"

#include <QCoreApplication>

#include "output/SavedPlot.h"
#include "platform/Picture.h"
#include "plot/Display.h"

namespace nodalux {

QString suggestedFileName(const PlotView& view, const QString& suffix) {
    const std::string title = view.plotTitle();
    // Any title other than the angular or orbital one counts as radial; for the orbital plot and
    // "png" this gives "orbital.png".
    const QString base = title == angularTitle   ? QStringLiteral("angular")
                         : title == orbitalTitle ? QStringLiteral("orbital")
                                                 : QStringLiteral("radial");
    return base + QLatin1Char('.') + suffix;
}

void saveplot(const PlotState& s, Desktop& desktop, PlotView& view) {
    // Taken once before drawing, so the stamp shows when saving began.
    const QDateTime moment = desktop.now();
    std::unique_ptr<Picture> picture;
    QString error;
    {
        BusyCursor busy(desktop);
        picture = savedPicture(s, view, moment, error);
    }
    // As after every output the window repaints; what it shows has not changed.
    view.refresh();
    if (!picture) {
        desktop.showProblem(QCoreApplication::translate("Output", "Save Plot"), error);
        return;
    }
    // The name is taken as the user gives it, with or without an extension.
    const auto file = desktop.chooseSaveFile(
        QStringLiteral("image/png"), suggestedFileName(view, QStringLiteral("png")), QString());
    if (!file) {
        return;
    }
    bool saved = false;
    {
        BusyCursor busy(desktop);
        saved = picture->save(*file, error);
    }
    if (!saved) {
        desktop.showProblem(
            QCoreApplication::translate("Output", "Save Plot"),
            QCoreApplication::translate("Output", "The plot was not saved.\n%1").arg(error));
    }
}

} // namespace nodalux
