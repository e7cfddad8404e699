// Reading the settings into the calculator at start-up, and writing them back at exit.
#pragma once

namespace korva {

class Korva;

// Reads the settings of the store into the subsystems' variables.
void LoadConfiguration(Korva& k);
// Writes back at exit the settings that the program changes while it runs (the trace's).
void SaveConfiguration(Korva& k);

}  // namespace korva
