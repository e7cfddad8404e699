// Start-up and shut-down of one calculator.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/shell_state.h"

namespace korva {

class Korva;

// What the command line asks for: the switches, each honoured once, and a program file.
struct CommandLine {
  std::optional<WindowWidth> WidthMode;          // /W0, /W1, /W2
  std::optional<ScreenHeight> ScreenHeightMode;  // /H0 = 600, /H1 = 680
  std::string Model;          // "9" for /TI59, "8" for /TI58, "" when absent
  bool StartMinimised = false;
  std::string ProgramFile;    // "" when none
};

// Reads the arguments after the program's name: an argument that is a switch as a whole,
// in any letter case, is that switch (a later one of a kind wins over an earlier one); the
// other arguments, joined by one blank, are the program file, so a path holding "/i" or
// "/w1" is never cut.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The main window's Load: the whole start of the program in its fixed order. The
// environment (k.config.env) must be set first.
void FormLoad(Korva& k, const std::vector<std::string>& args);
// The start-up routine proper: folders, resources, cleared memory, defaults, settings.
void StartUp(Korva& k);
// The main window's Unload: what must happen before the program ends.
void FormUnload(Korva& k);

// What the shell keeps, for the continuous memory, and putting it back.
ShellSaved SaveShellState(const Korva& k);
void RestoreShellState(Korva& k, const ShellSaved& saved);

}  // namespace korva
