#pragma once

// The renderer, loaded by nodalux for `nodalux render ...`: draws into files with no display
// and no window libraries. It takes the whole command line and ends the process with the
// exit code.
extern "C" int nodaluxRender(int argc, char* argv[]);
