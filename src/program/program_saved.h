// What the program keeps from one run of Korva to the next: the continuous memory takes it
// at exit and gives it back at the next start.
#pragma once

#include "program/program_state.h"

namespace korva {

class Korva;

ProgramSaved SaveProgramState(const Korva& k);

// Puts the saved steps, partition, pointer, flags and settings back; the highest used step
// and the area are worked out again from the steps, the return stack is left empty, and a
// listing on show is rebuilt.
void RestoreProgramState(Korva& k, const ProgramSaved& saved);

}  // namespace korva
