#pragma once

#include "core/PlotState.h"
#include "orbitals/RadialOrbitals.h"
#include "output/PlotView.h"
#include "platform/Desktop.h"
#include "plot/Geometry.h"

#include <QMimeData>
#include <QPrinter>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

    // The desktop's pictures folder; where it is empty or missing, dialogs start at home.
    QString pictures;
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
    // The file the open dialog answers with; nothing: cancelled.
    std::optional<QString> openChoice;
    std::optional<QString> chooseOpenFile(const QString&, const QString&) override {
        return openChoice;
    }
    void showProblem(const QString&, const QString& text) override {
        if (onProblem) {
            onProblem();
        }
        problemsWhileBusy += busy > 0;
        problems << text;
    }
    std::function<void()> onProblem;
    QString desktopFolder() override { return desktop; }
    bool openFile(const QString& path) override {
        opened << path;
        return openable;
    }
    bool darkMode() override { return dark; }
    void copyToClipboard(std::unique_ptr<QMimeData> data) override { clipboard = std::move(data); }
    void setBusy(bool on) override {
        busy += on ? 1 : -1;
        busyPeriods += on;
    }

    QString desktop;
    QStringList opened;
    bool openable = true; // whether a program opens what openFile is given
    bool dark = false;

    QString lastFileType;
    QString lastFolder; // where the save dialog started
    QString lastSuggestedName;
    QString lastDefaultSuffix;
    std::unique_ptr<QMimeData> clipboard;
    // The busy cursor: how deep it is now and how often it came on; dialogs and messages
    // shown while it was on.
    int busy = 0;
    int busyPeriods = 0;
    int dialogsWhileBusy = 0;
    int problemsWhileBusy = 0;

protected:
    std::optional<QString> showSaveDialog(const QString& fileType, const QString& folder,
                                          const QString& name,
                                          const QString& defaultSuffix) override {
        lastFileType = fileType;
        lastFolder = folder;
        lastSuggestedName = name;
        lastDefaultSuffix = defaultSuffix;
        dialogsWhileBusy += busy > 0;
        if (onSaveDialog) {
            onSaveDialog();
        }
        return saveFile;
    }
    QString picturesFolder() override { return pictures; }
};

// A plot window of a given size and title.
class FakeView final : public PlotView {
public:
    QSize size{800, 600};
    std::string title = "Radial Function";
    int refreshes = 0;

    // The orbital's surface, as the 3-D view would draw it, and the sizes asked for.
    std::shared_ptr<const RgbImage> picture;
    mutable std::vector<QSize> pictureSizes;

    QSize plotSize() const override { return size; }
    std::string plotTitle() const override { return title; }
    void refresh() override { ++refreshes; }
    std::shared_ptr<const RgbImage> surfacePicture(int width, int height) const override {
        pictureSizes.emplace_back(width, height);
        return picture;
    }
};

// The start-up state with the named orbitals ticked and the Z* text taken as it stands, on
// a window of the given size.
inline PlotState radialPlot(std::initializer_list<std::string_view> orbitals,
                            const std::string& charges, const QSize& window) {
    PlotState s;
    setStartValues(s);
    for (const auto& orbital : radialOrbitals) {
        if (std::find(orbitals.begin(), orbitals.end(), orbital.name) != orbitals.end()) {
            s.radchoice[static_cast<std::size_t>(orbital.index)] = 1;
            const auto k = static_cast<std::size_t>(++s.norbit);
            s.n[k] = orbital.n;
            s.L[k] = orbital.l;
            s.name[k] = std::string(orbital.name);
        }
    }
    s.zstore = charges;
    s.z.clear();
    for (const auto& piece : QString::fromStdString(charges).split(QLatin1Char(','))) {
        s.z.push_back(piece.toStdString());
    }
    screen(s, window.width(), window.height());
    return s;
}

// The start-up state with 1s ticked and Z* = 1, on a window of the given size.
inline PlotState plotOf1s(const QSize& window = QSize(800, 600)) {
    return radialPlot({"1s"}, "1", window);
}

// After an output the state holds the screen's geometry again and the window has been
// asked to repaint.
inline void checkScreenRestored(const PlotState& s, const FakeView& view) {
    QCOMPARE(s.pf, 1.0f);
    QCOMPARE(s.canvaswidth, Integer(view.size.width()));
    QCOMPARE(s.canvasheight, Integer(view.size.height()));
    QCOMPARE(s.bord, Integer(std::min(view.size.width(), view.size.height()) / 20));
    QVERIFY(view.refreshes > 0);
}

} // namespace nodalux::testing
