// `nodalux` as the user starts it. It links nothing of Qt, so that a render does not pay for
// loading the window libraries. `nodalux render ...` loads the renderer, a module, into this
// process; anything else goes to the window program, which it starts in its place. Both
// stand in NODALUX_HELPERS, a folder given relative to this one, in the build tree as when
// installed.
#include "program/RenderModule.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <dlfcn.h>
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

// Loads the renderer and hands it the command line; it ends the process itself.
int render(const char* path, int argc, char* argv[]) {
    void* const module = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    const auto entry =
        module == nullptr
            ? nullptr
            : reinterpret_cast<decltype(&nodaluxRender)>(dlsym(module, "nodaluxRender"));
    if (entry == nullptr) {
        std::fprintf(stderr, "nodalux: the renderer cannot be loaded: %s\n", dlerror());
        return 127;
    }
    return entry(argc, argv);
}

} // namespace

int main(int argc, char* argv[]) {
    const bool rendering = argc > 1 && std::strcmp(argv[1], "render") == 0;
    const char* const helper = rendering ? "nodalux-render.so" : "nodalux-window";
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
    if (rendering) {
        return render(path, argc, argv);
    }
    // The same arguments, the program's name among them, so that messages and help name
    // the program as the user typed it.
    execv(path, argv);
    std::fprintf(stderr, "nodalux: %s cannot be started: %s\n", path, std::strerror(errno));
    return 127;
}
