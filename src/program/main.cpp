// The window program, which nodalux starts for everything but `nodalux render`.
#include "platform/Process.h"
#include "program/App.h"
#include "program/CommandLine.h"
#include "program/Translations.h"

#include "nodalux/Version.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>

namespace {

QStringList argumentList(int argc, char* argv[]) {
    QStringList list;
    for (int i = 0; i < argc; ++i) {
        list << QString::fromLocal8Bit(argv[i]);
    }
    return list;
}

// Help, the version or a mistake on the command line: printed, with no window and no display.
int printAndExit(const nodalux::StartArguments& start) {
    if (!start.error.isEmpty()) {
        std::fprintf(stderr, "nodalux: %s\n", qPrintable(start.error));
        return 2;
    }
    std::fputs(qPrintable(start.print), stdout);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    nodalux::ignoreFileSizeSignal();
    if (nodalux::answeredWithoutDisplay(argumentList(argc, argv))) {
        const QCoreApplication application(argc, argv);
        return printAndExit(nodalux::parseStartArguments(argumentList(argc, argv)));
    }
    QApplication application(argc, argv);
    // The toolkit's own options (-platform, -style ...) are gone from the arguments now.
    const nodalux::StartArguments start = nodalux::parseStartArguments(QApplication::arguments());
    if (!start.error.isEmpty()) {
        return printAndExit(start);
    }
    nodalux::useLanguage();
    QApplication::setApplicationName(QStringLiteral("Nodalux"));
    QApplication::setApplicationVersion(QString::fromLatin1(nodalux::versionNumber));
    // Ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Nodalux"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nodalux/logo128.png")));
    // The choosers are tool windows: the program ends with the plot window, not before.
    QApplication::setQuitOnLastWindowClosed(false);

    nodalux::App app;
    if (start.lesson.isEmpty()) {
        app.opening();
    } else {
        app.openingWithLesson(start.lesson);
    }
    return QApplication::exec();
}
