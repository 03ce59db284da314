#pragma once

#include <string>

class QPrinter;

namespace nodalux {

// The choices of an accepted page setup as one text, to carry them to the next print of
// the run: printer, output file, paper, orientation and margins.
std::string printerSettings(const QPrinter& printer);
// Puts settings made by printerSettings back into printer; unknown parts are ignored.
void applyPrinterSettings(QPrinter& printer, const std::string& settings);

} // namespace nodalux
