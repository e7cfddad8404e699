// One whole emulated calculator: the state of every subsystem, and the host it talks to.
//
// Nothing in the core is global. Subsystem routines are free functions that take the
// calculator they work on, so tests can build as many calculators as they like.
//
// This header is the one place that includes the state of every layer (each subsystem's
// <name>_state.h): the calculator object owns it all. Code reaches a higher layer's work
// only through `hooks`, never by including its headers.
#pragma once

#include "config/config_state.h"
#include "core/changes.h"
#include "core/hooks.h"
#include "core/not_built.h"
#include "docs/docs_state.h"
#include "files/files_state.h"
#include "instructions/instructions_state.h"
#include "keyboard/keyboard_state.h"
#include "machine/machine_state.h"
#include "printer/printer_state.h"
#include "program/program_state.h"
#include "core/host.h"
#include "shell/shell_state.h"
#include "skins/skins_state.h"
#include "themes/themes_state.h"

namespace korva {

class Korva {
 public:
  // Builds a calculator in its power-on state with every hook installed
  // (shell/calculator.cpp).
  explicit Korva(Host& h);
  Korva(const Korva&) = delete;
  Korva& operator=(const Korva&) = delete;

  Host& host;
  Hooks hooks;
  // Bumped whenever the core changes something a view shows.
  ChangeCounters changes;
  // Calls into parts not built yet.
  NotBuiltSink notBuilt;

  ConfigState config;
  ShellState shell;
  InstructionsState instructions;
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
