// The continuous memory: the calculator's state kept from one run of Korva to the next,
// in the ten-line file Korva.Mem of the data folder.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// DataFolder/Korva.Mem.
std::string ContinuousMemoryPath(const Korva& k);

// The ten lines of the file, as they are written at exit.
std::string ContinuousMemoryText(const Korva& k);

// Restores what the text holds, line by line and field by field, and stops at the first
// field that is missing or wrong: what was restored until then stays. False when a line
// that is there does not read (a text that ends early is understood as far as it goes).
bool RestoreContinuousMemory(Korva& k, std::string_view text);

// The start-up's restore: reads the file when there is one. A file that cannot be read
// (unreadable, too large, a link, no file) or is damaged is kept aside for the start's
// notice (config/kept_files.h); the calculator then starts from what was restored, if any.
void ReadContinuousMemory(Korva& k);

// The exit: leaves a module program, selects the user area and writes the file whole.
// Returns false when it could not be written (the exit reports it and goes on).
bool WriteContinuousMemory(Korva& k);

}  // namespace korva
