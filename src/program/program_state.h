// The state of program memory and the interpreter of one calculator.
#pragma once

#include <string>
#include <vector>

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
  // The branch list: one 20-character line per branch instruction, in step order
  // (AnalyzeProgramBranches).
  std::vector<std::string> List3;
};

}  // namespace korva
