/*
 * Carries the desktop services the output code calls. Desktop picks the folder a save or open
 * dialog starts in and remembers the folder of each chosen file. QtDesktop shows the Qt dialogs,
 * message boxes, clipboard and busy cursor, parented to m_parent.
 */
#include "platform/Desktop.h"

#include "platform/Appearance.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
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

std::optional<QString> Desktop::chooseSaveFile(const QString& fileType,
                                               const QString& suggestedName,
                                               const QString& defaultSuffix) {
    // The folder the user went to last time, while it is there; the working folder means
    // nothing to a program started from a menu.
    const auto usable = [](const QString& folder) {
        return !folder.isEmpty() && QFileInfo(folder).isDir();
    };
    // Fallbacks in order: last folder, pictures folder, home; a remembered folder that has since
    // been deleted is skipped.
    QString folder = m_lastFolder;
    if (!usable(folder)) {
        folder = picturesFolder();
    }
    if (!usable(folder)) {
        folder = QDir::homePath();
    }
    auto file = showSaveDialog(fileType, folder, suggestedName, defaultSuffix);
    // A cancelled dialog leaves the remembered folder unchanged.
    if (file) {
        m_lastFolder = QFileInfo(*file).absolutePath();
    }
    return file;
}

std::optional<QString> Desktop::chooseOpenFile(const QString& title, const QString& nameFilter) {
    // Starts in the remembered folder as it stands, without the save dialog's fallbacks; an empty
    // name means the dialog was cancelled.
    const QString file =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, m_lastFolder, nameFilter);
    if (file.isEmpty()) {
        return std::nullopt;
    }
    m_lastFolder = QFileInfo(file).absolutePath();
    return file;
}

std::optional<QString> QtDesktop::showSaveDialog(const QString& fileType, const QString& folder,
                                                 const QString& name,
                                                 const QString& defaultSuffix) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setMimeTypeFilters({fileType});
    // With an empty suffix, as saveplot passes, a name without an extension is kept as typed.
    dialog.setDefaultSuffix(defaultSuffix);
    dialog.setDirectory(folder);
    dialog.selectFile(name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().first();
}

QString QtDesktop::picturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

// Both print dialogs edit printer in place; only an accepted dialog tells the caller to go on.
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
        QString folder = QStandardPaths::writableLocation(location);
        // mkpath also succeeds for a folder that already exists.
        if (!folder.isEmpty() && QDir().mkpath(folder)) {
            return folder;
        }
    }
    return QDir::homePath();
}

bool QtDesktop::openFile(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtDesktop::darkMode() {
    return isDarkMode();
}

void QtDesktop::copyToClipboard(std::unique_ptr<QMimeData> data) {
    // The clipboard takes the released mime data as its own.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void QtDesktop::setBusy(bool busy) {
    // Qt keeps override cursors on a stack, so each busy call must be followed by exactly one
    // not-busy call.
    if (busy) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QGuiApplication::restoreOverrideCursor();
    }
}

void QtDesktop::showProblem(const QString& title, const QString& text) {
    // Modal: returns once the user closes the warning.
    QMessageBox::warning(m_parent, title, text);
}

} // namespace nodalux
