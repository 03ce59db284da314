// `nodalux` as the user starts it: it hands the whole command line to the window program,
// or for `nodalux render ...` to the renderer. It links nothing of Qt, so that a render does
// not pay for loading the window libraries; the two programs stand in NODALUX_HELPERS,
// a folder given relative to this one, in the build tree as when installed.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <unistd.h>

namespace {

// The folder this program was started from, with no "/" at its end; false when the system
// does not say.
bool ownFolder(char (&folder)[PATH_MAX]) {
    const ssize_t length = readlink("/proc/self/exe", folder, sizeof folder - 1);
    if (length <= 0) {
        return false;
    }
    folder[length] = '\0';
    char* const slash = std::strrchr(folder, '/');
    if (slash == nullptr) {
        return false;
    }
    *slash = '\0';
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool render = argc > 1 && std::strcmp(argv[1], "render") == 0;
    const char* const helper = render ? "nodalux-render" : "nodalux-window";
    char folder[PATH_MAX];
    if (!ownFolder(folder)) {
        std::fprintf(stderr, "nodalux: the folder of the program cannot be found: %s\n",
                     std::strerror(errno));
        return 127;
    }
    char path[PATH_MAX];
    const int length =
        std::snprintf(path, sizeof path, "%s/%s/%s", folder, NODALUX_HELPERS, helper);
    if (length < 0 || static_cast<std::size_t>(length) >= sizeof path) {
        std::fprintf(stderr, "nodalux: the path of %s is too long\n", helper);
        return 127;
    }
    // The same arguments, the program's name among them, so that messages and help name
    // the program as the user typed it.
    execv(path, argv);
    std::fprintf(stderr, "nodalux: %s cannot be started: %s\n", path, std::strerror(errno));
    return 127;
}
