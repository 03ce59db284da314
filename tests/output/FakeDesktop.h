#pragma once

#include "app/PlotState.h"
#include "output/PlotView.h"
#include "platform/Desktop.h"
#include "plot/Geometry.h"

#include <QMimeData>
#include <QPrinter>

#include <functional>
#include <memory>

namespace nodalux::testing {

// A desktop whose dialogs answer as the test says, with a fixed clock.
class FakeDesktop final : public Desktop {
public:
    std::optional<QString> saveFile;
    bool acceptPageSetup = true;
    bool acceptPrinter = true;
    // Runs on the printer when each dialog shows, as a user's choices would.
    std::function<void(QPrinter&)> onPageSetup;
    std::function<void(QPrinter&)> onPrinter;
    std::function<void()> onSaveDialog;
    QDateTime moment{QDate(2026, 12, 13), QTime(9, 41)};
    QStringList problems;
    int pageSetups = 0;
    int printerDialogs = 0;

    std::optional<QString> chooseSaveFile(const QString& fileType, const QString& suggestedName,
                                          const QString& defaultSuffix) override {
        if (onSaveDialog) {
            onSaveDialog();
        }
        lastFileType = fileType;
        lastSuggestedName = suggestedName;
        lastDefaultSuffix = defaultSuffix;
        return saveFile;
    }
    bool setUpPage(QPrinter& printer) override {
        ++pageSetups;
        if (onPageSetup) {
            onPageSetup(printer);
        }
        return acceptPageSetup;
    }
    bool choosePrinter(QPrinter& printer) override {
        ++printerDialogs;
        if (onPrinter) {
            onPrinter(printer);
        }
        return acceptPrinter;
    }
    QDateTime now() override { return moment; }
    void showProblem(const QString&, const QString& text) override {
        if (onProblem) {
            onProblem();
        }
        problems << text;
    }
    std::function<void()> onProblem;
    QString desktopFolder() override { return desktop; }
    void openFile(const QString& path) override { opened << path; }
    bool darkMode() override { return dark; }
    void copyToClipboard(std::unique_ptr<QMimeData> data) override { clipboard = std::move(data); }

    QString desktop;
    QStringList opened;
    bool dark = false;

    QString lastFileType;
    QString lastSuggestedName;
    QString lastDefaultSuffix;
    std::unique_ptr<QMimeData> clipboard;
};

// A plot window of a given size and title.
class FakeView final : public PlotView {
public:
    QSize size{800, 600};
    std::string title = "Radial Function";
    int refreshes = 0;

    QSize plotSize() const override { return size; }
    std::string plotTitle() const override { return title; }
    void refresh() override { ++refreshes; }
};

// The start-up state with 1s ticked and Z* = 1, on a window of the given size.
inline PlotState plotOf1s(const QSize& window = QSize(800, 600)) {
    PlotState s;
    setStartValues(s);
    s.radchoice[0] = 1;
    s.norbit = 1;
    s.n[1] = 1;
    s.L[1] = 0;
    s.name[1] = "1s";
    s.z[0] = "1";
    screen(s, window.width(), window.height());
    return s;
}

} // namespace nodalux::testing
