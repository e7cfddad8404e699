// Program memory: one step per slot (a two-character code, a three-character mnemonic and,
// in user memory, a comment), the area being worked on, and the program pointer.
//
// Steps 0..999 are user memory, 1000..1999 the library-module program that is current,
// 2000 is unused and 2001..2004 hold a scratch copy of the steps after a PGM run inside a
// module program.
//
// Codes and mnemonics are fixed-width texts: a code is always two characters, a mnemonic
// always three, left-aligned and padded with blanks. Write them with SetStep, SetStepCode
// and SetStepMnemonic (or ClearProgramSteps) so that the widths hold, as every comparison of
// mnemonics elsewhere relies on them, and so that a run's decoded steps and the label table
// (program/step_cache.h) are made again.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "instructions/step_space.h"

namespace korva {

class Korva;

struct ProgramMemory {
  ProgramMemory();

  std::vector<std::string> StepCodes;      // 0..2004, two characters
  std::vector<std::string> StepMnemonics;  // 0..2004, three characters, or "~" + two of text
  std::vector<std::string> StepComments;   // 0..999
};

// The area every search, listing, learn-mode move and run is confined to. Whether a
// library-module program is current is k.machine.run.InModuleProgram; whether its steps
// may be shown is k.program.ModuleCodeVisible.
struct ProgramArea {
  int UserFirstStep = 0;                  // always 0
  int UserLastStep = 0;                   // highest used step of user memory (-1: none read)
  int ModuleFirstStep = kModuleFirstStep; // always 1000
  int ModuleLastStep = kModuleLastStep;   // last step of the current module program
  int AreaFirstStep = 0;                  // set by SelectProgramBounds
  int AreaLastStep = 0;
};

// The memory partition and the calculator model.
struct Partition {
  int LastProgramStep = 989;
  int LastDataRegister = 999;
  std::string CalculatorModel = "9";  // "8" TI-58 / TI-58C, "9" TI-59
};

// Writes one step, keeping the widths (code two characters, mnemonic three). Steps outside
// 0..2004 are ignored. A text step keeps its "~" and its two characters.
void SetStep(Korva& k, int step, std::string_view code, std::string_view mnemonic);
void SetStepCode(Korva& k, int step, std::string_view code);
void SetStepMnemonic(Korva& k, int step, std::string_view mnemonic);
// The comment of a user step ("" for steps without comments).
void SetStepComment(Korva& k, int step, std::string_view comment);

// For every step of first..last (clipped to 0..2004): code "0 ", mnemonic three blanks,
// comment emptied (comments only below step 1000).
void ClearProgramSteps(Korva& k, int firstStep, int lastStep);
// UserLastStep := the highest step of 0..LastProgramStep that is used (its code is neither
// "00", "0 " nor blank, or it is a text step); left as it was when none is used.
void FindLastUsedStep(Korva& k);
// True when a step of user memory holds an instruction: a code whose numeric value is not
// 0, a letter code, or a text step.
bool ProgramMemoryHasSteps(const Korva& k);
// AreaFirstStep/AreaLastStep := the module pair when a module program is current (strict:
// only when k.program.ModuleCodeVisible is on as well), else the user pair. Strict gives the area
// shown and edited, non-strict the area executed.
void SelectProgramBounds(Korva& k, bool strict);

// The CP key of calculator mode (code 29): leaves a module program, clears user memory,
// t, the flags, the return stack, the pending operand and the program file name, and
// redraws x. X and the data registers keep their values; the module area is not cleared.
void ClearProgramKey(Korva& k);

}  // namespace korva
