// Reading the settings into the calculator at start-up (config/save_configuration.h writes
// them back at exit).
#pragma once

namespace korva {

class Korva;

// Reads the settings of the store into the subsystems' variables.
void LoadConfiguration(Korva& k);

}  // namespace korva
