// The arguments of the program's own start: help, the version, or a lesson to open.
#include "program/CommandLine.h"

#include "nodalux/Version.h"

#include <QCommandLineParser>

namespace nodalux {

// Returns true as soon as one dash argument is not one of the toolkit's options. Help and the
// version count here because neither is in the list. Words without a dash, and a lone "-", are
// skipped: "nodalux a.nodalux -style fusion" gives false.
bool answeredWithoutDisplay(const QStringList& arguments) {
    // The toolkit's own options, which it takes off the arguments itself.
    static const QStringList toolkit{"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qmljsdebugger",
                                     "qwindowgeometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "reverse",
                                     "session",
                                     "style",
                                     "stylesheet",
                                     "widgetcount",
                                     "display",
                                     "geometry",
                                     "title",
                                     "icon",
                                     "name",
                                     "dialogs",
                                     "nograb",
                                     "dograb",
                                     "visual",
                                     "ncols",
                                     "cmap",
                                     "fn",
                                     "font",
                                     "bg",
                                     "background",
                                     "fg",
                                     "foreground",
                                     "btn",
                                     "button",
                                     "im",
                                     "inputstyle",
                                     "sync"};
    // mid(1) skips the program's name.
    for (const QString& argument : arguments.mid(1)) {
        if (!argument.startsWith(QLatin1Char('-')) || argument == QLatin1String("-")) {
            continue;
        }
        // One or two dashes are both accepted, and a value after "=" is cut off:
        // "--platform=offscreen" and "-platform" both give "platform".
        QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        name = name.section(QLatin1Char('='), 0, 0);
        // The comparison is case-sensitive, so "-Style" counts as unknown and gives true.
        if (!toolkit.contains(name)) {
            return true;
        }
    }
    return false;
}

StartArguments parseStartArguments(const QStringList& arguments) {
    QCommandLineParser p;
    p.setApplicationDescription(
        QStringLiteral("Plots the wave functions of hydrogen-like atoms.\n"
                       "Started with a lesson, it shows the lesson's first view.\n"
                       "nodalux render --help tells how to draw plots into files without a "
                       "window."));
    const QCommandLineOption help({"h", "help"}, QStringLiteral("Show this help."));
    const QCommandLineOption version({"v", "version"}, QStringLiteral("Show the version."));
    p.addOption(help);
    p.addOption(version);
    p.addPositionalArgument(QStringLiteral("lesson"),
                            QStringLiteral("A lesson (.nodalux) to open."),
                            QStringLiteral("[lesson]"));
    StartArguments result;
    // The checks run in this order, so a parse error (an unknown option, say) wins over help, and
    // help wins over the version when both are given.
    if (!p.parse(arguments)) {
        result.error = p.errorText();
    } else if (p.isSet(help)) {
        result.print = p.helpText();
    } else if (p.isSet(version)) {
        result.print = QStringLiteral("nodalux %1\n").arg(QLatin1String(programVersion));
    } else if (p.positionalArguments().size() > 1) {
        result.error = QStringLiteral("give at most one lesson to open");
    } else if (!p.positionalArguments().isEmpty()) {
        result.lesson = p.positionalArguments().first();
    }
    return result;
}

} // namespace nodalux
