/*
 * Makes the whole process ignore SIGXFSZ.
 */
#include "platform/Process.h"

#include <csignal>

namespace nodalux {

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace nodalux
