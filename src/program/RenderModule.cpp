#include "program/RenderModule.h"

#include "platform/Process.h"
#include "program/Render.h"
#include "program/Translations.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <thread>

extern "C" __attribute__((visibility("default"))) int nodaluxRender(int argc, char* argv[]) {
    nodalux::ignoreFileSizeSignal();
    // Drawing into files needs no display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        // The platform's notes on setting itself up (no runtime folder, say) would come
        // between the user and the one line that says what went wrong.
        const QtMessageHandler previous =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        const QGuiApplication application(argc, argv);
        qInstallMessageHandler(previous);
        // A worksheet's figures carry the words of the language it is written in.
        nodalux::useLanguage();
        // Qt reads the desktop's font configuration and lists the fonts at the first text
        // drawn: a few milliseconds' work that a second core does while this one sets up
        // the plot and its picture.
        std::thread fontList;
        try {
            fontList = std::thread([] { QFontDatabase::families(); });
        } catch (const std::system_error&) {
        }
        result = nodalux::renderMain(QGuiApplication::arguments());
        if (fontList.joinable()) {
            fontList.join();
        }
#if !defined(__SANITIZE_ADDRESS__)
        // The files are written and closed. What is left to release, the system releases
        // at once; taking Qt and its libraries down piece by piece costs about a millisecond.
        std::fflush(nullptr);
        std::_Exit(result);
#endif
    }
    return result;
}
