// The page-setup text: any text, good or bad, is taken without harm, and what a printer
// makes of it, written out again, reads back to the same settings.
#include "FuzzSupport.h"
#include "platform/PrinterSettings.h"

#include <QPrinter>

#include <string>

using namespace nodalux;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::startApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    QPrinter first;
    applyPrinterSettings(first, text);
    const std::string written = printerSettings(first);

    QPrinter second;
    applyPrinterSettings(second, written);
    fuzz::check(printerSettings(second) == written, "page settings do not survive a round trip");
    return 0;
}
