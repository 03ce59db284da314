#include "platform/Desktop.h"

#include "platform/Appearance.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMimeData>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QUrl>

namespace nodalux {

std::optional<QString> QtDesktop::chooseSaveFile(const QString& fileType,
                                                 const QString& suggestedName,
                                                 const QString& defaultSuffix) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setMimeTypeFilters({fileType});
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

bool QtDesktop::setUpPage(QPrinter& printer) {
    QPageSetupDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtDesktop::choosePrinter(QPrinter& printer) {
    QPrintDialog dialog(&printer, m_parent);
    return dialog.exec() == QDialog::Accepted;
}

QString QtDesktop::desktopFolder() {
    // A desktop folder that is named but missing is made, as file managers do; where it
    // cannot be, the downloads folder or the home folder serves.
    for (const auto location :
         {QStandardPaths::DesktopLocation, QStandardPaths::DownloadLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            return folder;
        }
    }
    return QDir::homePath();
}

void QtDesktop::openFile(const QString& path) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::darkMode() {
    return isDarkMode();
}

void QtDesktop::copyToClipboard(std::unique_ptr<QMimeData> data) {
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void QtDesktop::showProblem(const QString& title, const QString& text) {
    QMessageBox::warning(m_parent, title, text);
}

} // namespace nodalux
