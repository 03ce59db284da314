#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QMimeData;
class QPrinter;

namespace nodalux {

// What printing, saving and copying need of the desktop: its dialogs, its clock, its
// clipboard and a way to tell the user that something went wrong. The program uses QtDesktop; tests
// put in their own.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The file the user chose in the save dialog, or nothing when cancelled. A name chosen
    // without an extension gets defaultSuffix, when one is given.
    virtual std::optional<QString> chooseSaveFile(const QString& fileType,
                                                  const QString& suggestedName,
                                                  const QString& defaultSuffix) = 0;
    // The page setup dialog for printer; false when cancelled.
    virtual bool setUpPage(QPrinter& printer) = 0;
    // The print dialog for printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    virtual QDateTime now() = 0;
    // Tells the user of a problem, in a message box.
    virtual void showProblem(const QString& title, const QString& text) = 0;
    // The user's desktop folder, where downloads go.
    virtual QString desktopFolder() = 0;
    // Opens a file in the desktop's default application for it.
    virtual void openFile(const QString& path) = 0;
    // True while the desktop uses a dark appearance.
    virtual bool darkMode() = 0;
    // Puts data on the clipboard, in place of what was there.
    virtual void copyToClipboard(std::unique_ptr<QMimeData> data) = 0;

protected:
    Desktop() = default;
    Desktop(const Desktop&) = default;
    Desktop& operator=(const Desktop&) = default;
};

// The real desktop: Qt's dialogs over the given window, the system clock and folders.
class QtDesktop final : public Desktop {
public:
    explicit QtDesktop(QWidget* parent = nullptr) : m_parent(parent) {}

    std::optional<QString> chooseSaveFile(const QString& fileType, const QString& suggestedName,
                                          const QString& defaultSuffix) override;
    bool setUpPage(QPrinter& printer) override;
    bool choosePrinter(QPrinter& printer) override;
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void showProblem(const QString& title, const QString& text) override;
    QString desktopFolder() override;
    void openFile(const QString& path) override;
    bool darkMode() override;
    void copyToClipboard(std::unique_ptr<QMimeData> data) override;

private:
    QWidget* m_parent;
};

} // namespace nodalux
