// `nodalux render ...`, started by nodalux with the whole command line: draws into files
// with no display and no window libraries loaded.
#include "platform/Process.h"
#include "program/Render.h"
#include "program/Translations.h"

#include <QGuiApplication>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <thread>

namespace {

// Reading the desktop's font configuration takes longer than starting Qt (about 4 ms
// against 1.5 ms): begun on a second core, it is ready by the time the plot needs a font.
// Qt then finds it read. Without a thread Qt reads it itself, a little later.
std::thread readFontConfiguration() {
    try {
        return std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        return {};
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || std::strcmp(argv[1], "render") != 0) {
        std::fputs("nodalux-render: start it as nodalux render ...\n", stderr);
        return 2;
    }
    nodalux::ignoreFileSizeSignal();
    std::thread fonts = readFontConfiguration();
    // Drawing into files needs no display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform's notes on setting itself up (no runtime folder, say) would come
    // between the user and the one line that says what went wrong.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    const QGuiApplication application(argc, argv);
    qInstallMessageHandler(previous);
    // A worksheet's figures carry the words of the language it is written in.
    nodalux::useLanguage();
    if (fonts.joinable()) {
        fonts.join();
    }
    return nodalux::renderMain(QGuiApplication::arguments());
}
