#include "platform/Process.h"
#include "program/App.h"

#include "nodalux/Version.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[]) {
    nodalux::ignoreFileSizeSignal();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nodalux"));
    QApplication::setApplicationVersion(QString::fromLatin1(nodalux::versionNumber));
    // Ties the windows to the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Nodalux"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/nodalux/logo128.png")));
    // The choosers are tool windows: the program ends with the plot window, not before.
    QApplication::setQuitOnLastWindowClosed(false);

    nodalux::App app;
    app.opening();
    return QApplication::exec();
}
