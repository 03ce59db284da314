#pragma once

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class QMimeData;
class QPrinter;

namespace nodalux {

// What printing, saving and copying need of the desktop: its dialogs, its clock, its
// clipboard, a busy cursor and a way to tell the user that something went wrong. The
// program uses QtDesktop; tests put in their own.
class Desktop {
public:
    virtual ~Desktop() = default;

    // The save dialog, offering suggestedName in the folder of the last file chosen in it
    // during this run, or else the pictures folder, or else the home folder. Returns the
    // file the user chose, or nothing when cancelled. A name chosen without an extension
    // gets defaultSuffix, when one is given.
    std::optional<QString> chooseSaveFile(const QString& fileType, const QString& suggestedName,
                                          const QString& defaultSuffix);
    // The open dialog, showing the files that nameFilter admits ("Lessons (*.nodalux)"), in
    // the folder of the last file chosen in a save or open dialog of this run. Returns the
    // file chosen, or nothing when cancelled.
    virtual std::optional<QString> chooseOpenFile(const QString& title, const QString& nameFilter);
    // The page setup dialog for printer; false when cancelled.
    virtual bool setUpPage(QPrinter& printer) = 0;
    // The print dialog for printer; false when cancelled.
    virtual bool choosePrinter(QPrinter& printer) = 0;
    virtual QDateTime now() = 0;
    // Tells the user of a problem, in a message box.
    virtual void showProblem(const QString& title, const QString& text) = 0;
    // The user's desktop folder, where downloads go.
    virtual QString desktopFolder() = 0;
    // Opens a file in the desktop's default application for it; false when none opens it.
    virtual bool openFile(const QString& path) = 0;
    // True while the desktop uses a dark appearance.
    virtual bool darkMode() = 0;
    // Puts data on the clipboard, in place of what was there.
    virtual void copyToClipboard(std::unique_ptr<QMimeData> data) = 0;
    // Shows that the program is busy, or no longer; calls pair up and may nest.
    virtual void setBusy(bool busy) = 0;

protected:
    Desktop() = default;
    Desktop(const Desktop&) = default;
    Desktop& operator=(const Desktop&) = default;

    // The save dialog itself, opening in folder with name filled in.
    virtual std::optional<QString> showSaveDialog(const QString& fileType, const QString& folder,
                                                  const QString& name,
                                                  const QString& defaultSuffix) = 0;
    // The user's pictures folder as the desktop names it; it need not exist.
    virtual QString picturesFolder() = 0;

private:
    QString m_lastFolder;
};

// Shows the desktop busy while it lives.
class BusyCursor {
public:
    explicit BusyCursor(Desktop& desktop) : m_desktop(desktop) { m_desktop.setBusy(true); }
    ~BusyCursor() { m_desktop.setBusy(false); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    Desktop& m_desktop;
};

// The real desktop: Qt's dialogs over the given window, the system clock and folders.
class QtDesktop final : public Desktop {
public:
    explicit QtDesktop(QWidget* parent = nullptr) : m_parent(parent) {}

    bool setUpPage(QPrinter& printer) override;
    bool choosePrinter(QPrinter& printer) override;
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void showProblem(const QString& title, const QString& text) override;
    QString desktopFolder() override;
    bool openFile(const QString& path) override;
    bool darkMode() override;
    void copyToClipboard(std::unique_ptr<QMimeData> data) override;
    void setBusy(bool busy) override;

protected:
    std::optional<QString> showSaveDialog(const QString& fileType, const QString& folder,
                                          const QString& name,
                                          const QString& defaultSuffix) override;
    QString picturesFolder() override;

private:
    QWidget* m_parent;
};

} // namespace nodalux
