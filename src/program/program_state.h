// The state of program memory and the interpreter of one calculator.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "program/listing_state.h"
#include "program/program_memory.h"
#include "program/register_panel_state.h"
#include "program/run_state.h"
#include "program/step_cache.h"
#include "program/trace_state.h"

namespace korva {

// What the program keeps from one run of Korva to the next (SaveProgramState,
// program/program_saved.h): the steps, the partition, the pointer, the ten user flags,
// whether a module program's steps may be shown, and the pause.
struct ProgramSaved {
  ProgramMemory memory;
  Partition partition;
  // The current step: executed next by a run, shown and written in learn mode, the write
  // index of the loaders. 0..999 in user memory, 1000..1999 in the module area.
  int ProgramPointer = 0;
  // The user flags 0..9 (STF, IFF, OP 18/19/40 write them); flag 8 on makes an error stop a
  // run.
  std::array<int, 10> CalculatorFlags{};
  // [Parametres] VoirPGM: learn mode, listings and single-step may show a module program's
  // steps. The settings load and the continuous memory set it.
  bool ModuleCodeVisible = true;
  // [Parametres] Pause: how long PAU (and a letter display) holds the display.
  int PauseMs = 500;
};

// The saved state and what is worked out from it or lasts one session: the area bounds,
// the return stack, the branch list, the decoded steps and labels, the listing as shown.
struct ProgramState : ProgramSaved {
  ProgramArea area;
  int SavedProgramPointer = 0;  // the user pointer while a module program is current
  ReturnStack returns;
  RunCallState call;
  // The branch list: one 20-character line per branch instruction, in step order
  // (AnalyzeProgramBranches).
  std::vector<std::string> List3;
  // The steps as a run decodes them and the label table, kept until the program changes.
  StepCache cache;

  ProgramListing listing;
  // The register and flag panel beside the listing.
  RegisterPanel registerPanel;
  // The trace of runs, its panels and its switch.
  TraceState trace;
  // [Parametres] LRNétendu: the listing is rebuilt after each step keyed in learn mode.
  bool ExtendedLrn = true;
  // [Parametres] Commentaires: step comments show in the wide listing.
  bool ShowComments = false;
  // The prompt label Indicateur3 shows the learn-mode mnemonic right-aligned; leaving
  // learn mode aligns it left again.
  bool Indicateur3RightAligned = false;
};

}  // namespace korva
