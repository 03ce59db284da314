/*
 * Turns a printer's page setup into one compact JSON text and back, so the choices of one print
 * can be applied to the next. printerSettings writes the printer name, output file, paper width
 * and height in millimetres, orientation and margins; applyPrinterSettings reads the same keys.
 */
#include "platform/PrinterSettings.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace nodalux {

std::string printerSettings(const QPrinter& printer) {
    const QPageLayout layout = printer.pageLayout();
    const QMarginsF margins = layout.margins(QPageLayout::Millimeter);
    // Margins go as one text of four numbers in millimetres, left top right bottom, such as "10 15
    // 10 15".
    const QJsonObject settings{
        {"printer", printer.printerName()},
        {"file", printer.outputFileName()},
        {"width", layout.pageSize().size(QPageSize::Millimeter).width()},
        {"height", layout.pageSize().size(QPageSize::Millimeter).height()},
        {"landscape", layout.orientation() == QPageLayout::Landscape},
        {"margins", QStringLiteral("%1 %2 %3 %4")
                        .arg(margins.left())
                        .arg(margins.top())
                        .arg(margins.right())
                        .arg(margins.bottom())},
    };
    return QJsonDocument(settings).toJson(QJsonDocument::Compact).toStdString();
}

void applyPrinterSettings(QPrinter& printer, const std::string& text) {
    const QJsonObject settings = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    // Text that is empty or is not a JSON object leaves the printer as it was.
    if (settings.isEmpty()) {
        return;
    }
    const QString name = settings.value("printer").toString();
    if (!name.isEmpty()) {
        printer.setPrinterName(name);
    }
    // Set even when the key is absent, so a missing file name clears any output file.
    printer.setOutputFileName(settings.value("file").toString());
    const QSizeF size(settings.value("width").toDouble(), settings.value("height").toDouble());
    if (size.isValid() && !size.isEmpty()) {
        printer.setPageSize(QPageSize(size, QPageSize::Millimeter));
    }
    // A missing key reads as false, giving portrait.
    printer.setPageOrientation(settings.value("landscape").toBool() ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
    const QStringList margins = settings.value("margins").toString().split(' ');
    // Anything but four space-separated parts leaves the margins as they were.
    if (margins.size() == 4) {
        printer.setPageMargins(QMarginsF(margins[0].toDouble(), margins[1].toDouble(),
                                         margins[2].toDouble(), margins[3].toDouble()),
                               QPageLayout::Millimeter);
    }
}

} // namespace nodalux
