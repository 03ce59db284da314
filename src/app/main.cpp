#include "windows/App.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nodalux"));
    QApplication::setApplicationVersion(QStringLiteral("1.75"));
    // The choosers are tool windows: the program ends with the plot window, not before.
    QApplication::setQuitOnLastWindowClosed(false);

    nodalux::App app;
    app.opening();
    return QApplication::exec();
}
