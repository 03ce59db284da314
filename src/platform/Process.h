#pragma once

namespace nodalux {

// A file that outgrows the process's file-size limit (ulimit -f) would end the program with
// SIGXFSZ; ignored, the write fails with "File too large" instead, and saving reports it
// as it reports a full disk. Called once at start-up.
void ignoreFileSizeSignal();

} // namespace nodalux
