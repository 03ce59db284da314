#include "platform/Desktop.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace nodalux {

std::optional<QString> QtDesktop::chooseSaveFile(const QString& fileType,
                                                 const QString& suggestedName) {
    QFileDialog dialog(m_parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setMimeTypeFilters({fileType});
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

void QtDesktop::showProblem(const QString& title, const QString& text) {
    QMessageBox::warning(m_parent, title, text);
}

} // namespace nodalux
