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
// field that is missing or wrong: what was restored until then stays.
void RestoreContinuousMemory(Korva& k, std::string_view text);

// The start-up's restore: reads the file when there is one.
void ReadContinuousMemory(Korva& k);

// The exit: leaves a module program, selects the user area and writes the file whole.
// Returns false when it could not be written (the exit goes on).
bool WriteContinuousMemory(Korva& k);

}  // namespace korva
