#include "program/step_insertion.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "base/text_codec.h"
#include "instructions/code_sets.h"
#include "instructions/handlers.h"
#include "instructions/mnemonic_names.h"
#include "machine/number_entry.h"
#include "program/labels.h"
#include "program/learn_mode.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "program/step_cache.h"
#include "core/korva.h"

namespace korva {

namespace {

using namespace code_sets;
using namespace codes;

// The columns of a branch-list line (labels.h): target, the instruction's step, its mnemonic.
constexpr std::size_t kTargetColumn = 2;
constexpr std::size_t kStepColumn = 8;
constexpr std::size_t kMnemonicColumn = 15;

// The highest step INS and DEL may write: the partition's last one. Learn mode may have
// stored a step one past it; INS and DEL leave that step alone.
int PartitionTop(const Korva& k) {
  return std::min(k.program.area.UserFirstStep + k.program.partition.LastProgramStep, kUserSteps - 1);
}

// Whether INS or DEL acts at the pointer: a step of user memory up to its last used step,
// inside the partition. Past the last used step and in a module program they do nothing.
bool EditsAtPointer(const Korva& k) {
  const int pointer = k.program.ProgramPointer;
  return !k.machine.run.InModuleProgram && pointer >= k.program.area.UserFirstStep &&
         pointer <= k.program.area.UserLastStep && pointer <= PartitionTop(k);
}

const std::string& MnemonicAt(const Korva& k, int step) {
  static const std::string none;
  return IsProgramStep(step) ? k.program.memory.StepMnemonics[static_cast<std::size_t>(step)] : none;
}

int NumberAt(std::string_view text) { return DecimalValue(TrimView(text)); }

// Step `to` takes code, mnemonic and comment of step `from` (both in user memory).
void MoveStep(Korva& k, int from, int to) {
  const ProgramMemory& m = k.program.memory;
  const auto s = static_cast<std::size_t>(from);
  SetStep(k, to, m.StepCodes[s], m.StepMnemonics[s]);
  SetStepComment(k, to, m.StepComments[s]);
}

// The learn display and, when it is rebuilt after each step, the listing show the new steps.
void ShowEditedSteps(Korva& k) {
  if (k.program.ExtendedLrn) FillProgramListing(k);
  ShowLearnStep(k);
}

}  // namespace

void ShiftBranchAddresses(Korva& k, int delta) {
  AnalyzeProgramBranches(k);
  const MnemonicNames names(k.instructions.mnemonics.MnemonicTable);
  const int pointer = k.program.ProgramPointer;
  const int top = PartitionTop(k);
  // The list holds the positions and targets as they stand, before any step moves.
  for (const std::string& line : k.program.List3) {
    if (line.size() < kMnemonicColumn + 3) continue;
    const int target = NumberAt(std::string_view(line).substr(kTargetColumn, 3));
    // A branch to the pointer's own step keeps its address.
    if (target < 0 || target <= pointer) continue;
    const int step = NumberAt(std::string_view(line).substr(kStepColumn, 3));
    if (step < 0) continue;
    const std::string mnemonic = line.substr(kMnemonicColumn, 3);

    int first = -1;
    if (names.Any(mnemonic, kGotoSbr) || names.Test(mnemonic)) {
      first = step + 1;
    } else if (names.Any(mnemonic, kCounters)) {
      first = names.Is(MnemonicAt(k, step + 1), kInd) ? step + 3 : step + 2;
    }
    const int second = first + 1;
    if (first < 0 || second > top) continue;

    const int high = NumberAt(MnemonicAt(k, first));
    const int low = NumberAt(MnemonicAt(k, second));
    if (high < 0 || low < 0) continue;
    const int value = high * 100 + low + delta;
    if (value < 0 || value > 999) continue;

    // The hundreds digit and the last two, each as two digits: 124 is "01" and "24".
    const std::string hundreds = {'0', static_cast<char>('0' + value / 100)};
    const std::string lastTwo = {static_cast<char>('0' + value / 10 % 10), static_cast<char>('0' + value % 10)};
    SetStep(k, first, hundreds, hundreds);
    SetStep(k, second, lastTwo, lastTwo);
  }
}

void InsertStepKey(Korva& k) {
  if (!k.keyboard.LrnMode) return;  // outside learn mode INS does nothing
  ClearInv(k);
  if (!EditsAtPointer(k)) return;
  ShiftBranchAddresses(k, +1);
  SelectProgramBounds(k, true);
  ProgramArea& area = k.program.area;
  const int pointer = k.program.ProgramPointer;
  // The steps move up as far as the partition's last step: the one that stood there is
  // pushed out of memory rather than written past it.
  const int highest = std::min(area.AreaLastStep + 1, PartitionTop(k));
  for (int i = highest; i > pointer; --i) MoveStep(k, i - 1, i);
  k.host.ProcessEvents();
  SetStep(k, pointer, kEmptyStepCode, "00");
  SetStepComment(k, pointer, "");
  area.AreaLastStep = highest;
  area.UserLastStep = area.AreaLastStep;
  // The pointer stays: it now shows the opened step.
  ShowEditedSteps(k);
}

void DeleteStepKey(Korva& k) {
  if (!k.keyboard.LrnMode) return;  // outside learn mode DEL does nothing
  ClearInv(k);
  if (!EditsAtPointer(k)) return;
  ShiftBranchAddresses(k, -1);
  SelectProgramBounds(k, true);
  ProgramArea& area = k.program.area;
  // A last used step above the partition (left by a lowered partition) moves nothing from there.
  const int last = std::min(area.AreaLastStep, PartitionTop(k));
  for (int i = k.program.ProgramPointer; i < last; ++i) MoveStep(k, i + 1, i);
  SetStep(k, last, kEmptyStepCode, kBlankMnemonic);
  SetStepComment(k, last, "");
  area.AreaLastStep = last > 0 ? last - 1 : last;
  area.UserLastStep = area.AreaLastStep;
  ShowEditedSteps(k);
}

}  // namespace korva
