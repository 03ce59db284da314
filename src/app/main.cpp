#include "app/PlotState.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Nodalux"));

    nodalux::PlotState state;
    nodalux::setStartValues(state);

    QMainWindow window;
    window.setObjectName(QStringLiteral("Window1"));
    window.setWindowTitle(QStringLiteral("Radial Distribution Function"));
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}
