// The state of program memory and the interpreter of one calculator.
#pragma once

#include "program/program_memory.h"

namespace korva {

struct ProgramState {
  ProgramMemory memory;
};

}  // namespace korva
