// The state of program memory and the interpreter of one calculator.
#pragma once

#include <string>
#include <vector>

#include "program/listing_state.h"
#include "program/program_memory.h"
#include "program/run_state.h"

namespace korva {

struct ProgramState {
  ProgramMemory memory;
  ProgramArea area;
  Partition partition;
  // The current step: executed next by a run, shown and written in learn mode, the write
  // index of the loaders. 0..999 in user memory, 1000..1999 in the module area.
  int ProgramPointer = 0;
  int SavedProgramPointer = 0;  // the user pointer while a module program is current
  ReturnStack returns;
  RunCallState call;
  // The branch list: one 20-character line per branch instruction, in step order
  // (AnalyzeProgramBranches).
  std::vector<std::string> List3;

  ProgramListing listing;
  // [Parametres] LRNétendu: the listing is rebuilt after each step keyed in learn mode.
  bool ExtendedLrn = true;
  // [Parametres] Commentaires: step comments show in the wide listing.
  bool ShowComments = false;
  // The prompt label Indicateur3 shows the learn-mode mnemonic right-aligned; leaving
  // learn mode aligns it left again.
  bool Indicateur3RightAligned = false;
};

}  // namespace korva
