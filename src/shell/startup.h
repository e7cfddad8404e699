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

// Reads the arguments after the program's name. An argument that is a switch as a whole,
// in any letter case, is that switch; of each kind (width, height, model, /I) the first
// one counts and a later one is dropped. The other arguments, joined by one blank, are the
// program file, so a path holding "/i" or "/w1" is never cut. A file given between double
// quotes is the text inside them: the quotes go and whatever follows the closing one is
// ignored.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

// The codes of the language files (korva<CC>.lan) in the program folder, in alphabetical
// order; when the folder has none, those packed in the resource archive.
std::vector<std::string> ListLanguageCodes(Korva& k);

// The main window's Load: the whole start of the program in its fixed order, ending with
// the layouts and the power-on clear. The environment (k.config.env) must be set first.
void FormLoad(Korva& k, const std::vector<std::string>& args);
// The start-up routine proper: folders, resources, cleared memory, defaults, settings,
// language, skins, the continuous memory, the module folder and the title. It ends by
// telling, in one box, what the last exit by a quit signal could not save and which files
// were kept aside because they could not be read (config/kept_files.h).
void StartUp(Korva& k);
// The main window's Activate: what needs a shown window. Runs every time it becomes active.
void FormActivate(Korva& k);
// How the program was asked to end: by the user (the close box, a menu, ALT F4), or by a
// quit signal (a logout, a shutdown, `kill`), when no one may be there to answer a box.
enum class ExitCause { User, QuitSignal };
// The main window's Unload: what must happen before the program ends. Everything is saved
// first (the continuous memory, then the settings); only then is what could not be saved
// reported: in a box after an exit by the user; after a quit signal in the log, and again
// in a box at the next start.
void FormUnload(Korva& k, ExitCause cause = ExitCause::User);

// What the shell keeps, for the continuous memory, and putting it back.
ShellSaved SaveShellState(const Korva& k);
void RestoreShellState(Korva& k, const ShellSaved& saved);

}  // namespace korva
