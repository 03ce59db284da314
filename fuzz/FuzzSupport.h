#pragma once

#include "core/Graphics.h"
#include "output/PlotView.h"
#include "platform/Desktop.h"
#include "platform/Internet.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QMimeData>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace nodalux::fuzz {

// The application every target needs for Qt's painting, widgets and network, headless.
inline void startApplication(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Never destroyed: at exit, after Qt's own statics are gone, its teardown would crash.
    if (!QApplication::instance()) {
        new QApplication(*argc, *argv);
    }
    // As in the program: closing the last window does not end the run.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Stops the run with a crash that libFuzzer records, with the input that caused it.
inline void check(bool condition, const char* what) {
    if (!condition) {
        fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// A surface that draws nothing. Text is measured by a fixed rule (half the font size per
// byte, a line one font size high); every coordinate handed to it must be a number. Like
// the Qt surface, it writes in 12 points when asked for a size that is not above 0.
class NullGraphics final : public Graphics {
public:
    NullGraphics(double width, double height) : m_width(width), m_height(height) {}

    void ClearRectangle(double x, double y, double width, double height) override {
        numbers(x, y, width, height);
    }
    void DrawLine(double x1, double y1, double x2, double y2) override { numbers(x1, y1, x2, y2); }
    void DrawText(const std::string&, double x, double y, double wrapWidth, bool) override {
        numbers(x, y, wrapWidth, 0);
    }
    void DrawObject(const TextShape& shape, double x, double y) override {
        numbers(x + shape.X, y + shape.Y, shape.Rotation, shape.FontSize);
    }
    void DrawImage(const RgbImage& image, double x, double y, double width,
                   double height) override {
        check(image.valid(), "an image handed to the surface has all its pixels");
        numbers(x, y, width, height);
    }
    double TextWidth(const std::string& text) override {
        return 0.5 * written() * static_cast<double>(text.size());
    }
    double TextHeight() override { return written(); }
    double FontAscent() override { return 0.75 * written(); }
    Color DrawingColor() const override { return m_color; }
    void SetDrawingColor(Color color) override { m_color = color; }
    double PenSize() const override { return m_penSize; }
    void SetPenSize(double width) override {
        numbers(width, 0, 0, 0);
        m_penSize = width;
    }
    const std::vector<double>& LineDashes() const override { return m_dashes; }
    void SetLineDashes(const std::vector<double>& dashes) override { m_dashes = dashes; }
    float FontSize() const override { return m_fontSize; }
    void SetFontSize(float points) override {
        numbers(points, 0, 0, 0);
        m_fontSize = points;
    }
    std::string FontName() const override { return "Null"; }
    double Width() const override { return m_width; }
    double Height() const override { return m_height; }

private:
    double written() const { return m_fontSize > 0 ? m_fontSize : 12.0; }
    static void numbers(double a, double b, double c, double d) {
        check(!std::isnan(a) && !std::isnan(b) && !std::isnan(c) && !std::isnan(d),
              "a drawing call got a coordinate that is not a number");
    }

    double m_width;
    double m_height;
    Color m_color = Color::RGB(0, 0, 0);
    double m_penSize = 1.0;
    std::vector<double> m_dashes;
    float m_fontSize = 12.0f;
};

// A plot window of a given size and title.
class FixedView final : public PlotView {
public:
    FixedView(QSize size, std::string title) : m_size(size), m_title(std::move(title)) {}
    QSize plotSize() const override { return m_size; }
    std::string plotTitle() const override { return m_title; }
    void refresh() override {}

private:
    QSize m_size;
    std::string m_title;
};

// A desktop whose dialogs are all cancelled, with a fixed clock and a folder of its own.
class QuietDesktop final : public Desktop {
public:
    bool setUpPage(QPrinter&) override { return false; }
    bool choosePrinter(QPrinter&) override { return false; }
    QDateTime now() override { return QDateTime(QDate(2026, 1, 1), QTime(12, 0)); }
    void showProblem(const QString&, const QString&) override {}
    QString desktopFolder() override { return folder; }
    bool openFile(const QString&) override { return true; }
    bool darkMode() override { return false; }
    void copyToClipboard(std::unique_ptr<QMimeData>) override {}
    void setBusy(bool) override {}

    QString folder = QDir::tempPath();

protected:
    std::optional<QString> showSaveDialog(const QString&, const QString&, const QString&,
                                          const QString&) override {
        return std::nullopt;
    }
    QString picturesFolder() override { return folder; }
};

// A network that is always offline: nothing leaves the machine.
class Offline final : public Internet {
public:
    bool isConnected() override { return false; }
};

} // namespace nodalux::fuzz
