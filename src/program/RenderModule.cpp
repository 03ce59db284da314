#include "program/RenderModule.h"

#include "platform/Process.h"
#include "program/Render.h"
#include "program/RenderPlatform.h"
#include "program/Translations.h"

#include <QGuiApplication>
#include <QtPlugin>

#include <cstdio>
#include <cstdlib>

Q_IMPORT_PLUGIN(RenderPlatformPlugin)

extern "C" __attribute__((visibility("default"))) int nodaluxRender(int argc, char* argv[]) {
    nodalux::ignoreFileSizeSignal();
    // Drawing into files needs no display and no desktop theme, whatever the environment
    // says.
    qputenv("QT_QPA_PLATFORM", nodalux::renderPlatformName);
    qunsetenv("QT_QPA_PLATFORMTHEME");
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
        result = nodalux::renderMain(QGuiApplication::arguments());
#if !defined(__SANITIZE_ADDRESS__)
        // The files are written and closed. What is left to release, the system releases
        // at once; taking Qt and its libraries down piece by piece costs about a millisecond.
        std::fflush(nullptr);
        std::_Exit(result);
#endif
    }
    return result;
}
