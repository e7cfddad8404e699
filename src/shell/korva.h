// One whole emulated calculator: the state of every subsystem, and the host it talks to.
//
// Nothing in the core is global. Subsystem routines are free functions that take the
// calculator they work on, so tests can build as many calculators as they like.
#pragma once

#include "config/config_state.h"
#include "docs/docs_state.h"
#include "files/files_state.h"
#include "keyboard/keyboard_state.h"
#include "machine/machine_state.h"
#include "printer/printer_state.h"
#include "program/program_state.h"
#include "shell/host.h"
#include "shell/shell_state.h"
#include "skins/skins_state.h"
#include "themes/themes_state.h"

namespace korva {

class Korva {
 public:
  explicit Korva(Host& h) : host(h) {}
  Korva(const Korva&) = delete;
  Korva& operator=(const Korva&) = delete;

  Host& host;

  ConfigState config;
  ShellState shell;
  MachineState machine;
  KeyboardState keyboard;
  ProgramState program;
  PrinterState printer;
  FilesState files;
  SkinsState skins;
  ThemesState themes;
  DocsState docs;
};

}  // namespace korva
