// What a run works out from program memory, kept until the program changes: each step
// decoded (what it does, its operand value, whether it is IND) and the label table.
//
// Both are derived state of ProgramState, never saved. Every write to program memory
// (SetStepCode, SetStepMnemonic, ClearProgramSteps, RestoreProgramState) moves the program
// generation on; a decoded step or a label table made at another generation is made again
// when it is next read, so a stale one is never used. The label table is made again as
// well when the area searched, the module program, the partition or the mnemonic table's
// LBL entry differ from those it was built with.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "instructions/instruction_table.h"
#include "instructions/step_space.h"
#include "program/program_memory.h"

namespace korva {

// Whether two short texts are equal, compared in place: the run compares a few such texts
// (a label table's key, the call state) at nearly every step, where a library compare is a
// call each time.
inline bool SameShortText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// A whole number written in decimal digits (at most five), or -1.
int DecimalValue(std::string_view text);

// What a run does at a step, as its mnemonic and code say.
enum class StepAction : std::uint8_t {
  Text,     // a text step ("~" and two characters): it adds to the alphanumeric register
  RunStop,  // the mnemonic R/S: the run ends
  Number,   // a mnemonic that is a number: its digits are keyed
  Code,     // any other: the instruction of its code (none: the step does nothing)
};

struct DecodedStep {
  std::uint64_t generation = 0;  // the program generation it was decoded at; 0: never
  StepAction action = StepAction::Code;
  bool ind = false;              // its code is IND's
  int code = kNoCode;            // the instruction of its code text
  int codeValue = -1;            // its code text as a whole decimal number; -1: none ("5 " is 5)
  int number = -1;               // Number: the mnemonic as a whole decimal number; -1: none
  // The step of the name of the label this step's mnemonic names, as label table `labelBuild`
  // found it (0: the program has no such label). labelBuild 0: not looked up yet.
  std::uint64_t labelBuild = 0;
  int labelStep = 0;
};

// The labels of the area a label search covers: each label's name as stored, with the step
// of its name (the lowest of two labels of one name). The key says what it was built from.
struct LabelTable {
  std::uint64_t generation = 0;  // program generation; 0: never built
  bool module = false;           // a module program was current
  int first = 0;                 // the steps searched
  int last = -1;
  int lastProgramStep = 0;       // the partition's last program step
  std::string lblEntry;          // the mnemonic table's entry for LBL
  std::uint64_t build = 0;       // counts the builds, for the answers kept with the steps
  std::map<std::string, int, std::less<>> steps;
};

struct StepCache {
  // Moves on with every write to program memory.
  std::uint64_t generation = 1;
  // One entry per program step once a run has read any; empty before.
  std::vector<DecodedStep> decoded;
  LabelTable labels;

  void ProgramChanged() { ++generation; }
};

// What a step of this code and mnemonic does (its generation left 0).
DecodedStep DecodeStep(std::string_view code, std::string_view mnemonic);

// The decoded form of program step `step` (0..kLastStep), decoded now when the program has
// changed since it last was. Inline: a run reads it for every step.
inline DecodedStep& DecodedStepOf(StepCache& cache, const ProgramMemory& memory, int step) {
  if (cache.decoded.empty()) cache.decoded.resize(kProgramSteps);
  const auto s = static_cast<std::size_t>(step);
  DecodedStep& d = cache.decoded[s];
  if (d.generation != cache.generation) {
    d = DecodeStep(memory.StepCodes[s], memory.StepMnemonics[s]);
    d.generation = cache.generation;
  }
  return d;
}

}  // namespace korva
