#pragma once

#include "lessons/ViewSettings.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nodalux {

// What `nodalux render ...` is asked to draw and where to write it.
struct RenderRequest {
    std::vector<ViewSettings> views; // one file each
    int width = 800;
    int height = 600;
    QString format = QStringLiteral("png"); // png, svg or pdf
    QString output;                         // the file; numbered when there are several views
    bool stamp = false;                     // the date and time at the bottom right
};

// The outcome of reading the command line: a request, a text to print and exit with 0
// (help, version), or one line saying what is wrong.
struct RenderArguments {
    std::optional<RenderRequest> request;
    QString print;
    QString error;
};

// Reads the arguments of `nodalux render` (arguments[0] is the program, arguments[1]
// "render"); a lesson named by --lesson is read here.
RenderArguments parseRenderArguments(const QStringList& arguments);

// The program's own start: help or version to print, a lesson to open, or an error line.
struct StartArguments {
    QString print;
    QString error;
    QString lesson;
};
StartArguments parseStartArguments(const QStringList& arguments);

// Whether the arguments are answered without a display: help, the version, or an option
// that neither the program nor the toolkit knows.
bool answeredWithoutDisplay(const QStringList& arguments);

// The files a render writes: output itself for one view, else output with -1, -2, ...
// before its suffix.
QStringList renderFileNames(const QString& output, std::size_t count);

} // namespace nodalux
