#include "program/program_memory.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/text_codec.h"
#include "instructions/handlers.h"
#include "instructions/pending_argument.h"
#include "machine/number_entry.h"
#include "program/program_keys.h"
#include "program/program_links.h"
#include "core/korva.h"

namespace korva {

ProgramMemory::ProgramMemory()
    : StepCodes(kProgramSteps, std::string(kEmptyStepCode)),
      StepMnemonics(kProgramSteps, std::string(kBlankMnemonic)),
      StepComments(kUserSteps) {}

namespace {

// Writes one slot; what is worked out from the program is dropped only when the slot
// changes, so bringing mnemonics up to date as they are keeps a run's decoded steps.
void WriteSlot(Korva& k, std::string& slot, std::string&& text) {
  // Compared a character at a time: the texts are two or three characters long, shorter
  // than the call of a library compare.
  const bool same = slot.size() == text.size() && std::equal(text.begin(), text.end(), slot.begin(),
                                                             [](char a, char b) { return a == b; });
  if (same) return;
  slot = std::move(text);
  k.program.cache.ProgramChanged();
}

}  // namespace

void SetStepCode(Korva& k, int step, std::string_view code) {
  if (!IsProgramStep(step)) return;
  WriteSlot(k, k.program.memory.StepCodes[static_cast<std::size_t>(step)], FixedText(code, 2));
}

void SetStepMnemonic(Korva& k, int step, std::string_view mnemonic) {
  if (!IsProgramStep(step)) return;
  WriteSlot(k, k.program.memory.StepMnemonics[static_cast<std::size_t>(step)], FixedText(mnemonic, 3));
}

void SetStep(Korva& k, int step, std::string_view code, std::string_view mnemonic) {
  SetStepCode(k, step, code);
  SetStepMnemonic(k, step, mnemonic);
}

void SetStepComment(Korva& k, int step, std::string_view comment) {
  if (step < 0 || step >= kUserSteps) return;
  k.program.memory.StepComments[static_cast<std::size_t>(step)] = std::string(comment);
}

void ClearProgramSteps(Korva& k, int firstStep, int lastStep) {
  auto& m = k.program.memory;
  const int first = std::max(firstStep, 0);
  const int last = std::min(lastStep, kLastStep);
  k.program.cache.ProgramChanged();
  for (int i = first; i <= last; ++i) {
    const auto s = static_cast<std::size_t>(i);
    m.StepCodes[s] = kEmptyStepCode;
    m.StepMnemonics[s] = kBlankMnemonic;
    if (i < kUserSteps) m.StepComments[s].clear();
  }
}

namespace {

// A code of numeric value 0 (or no code at all) marks an unused step.
bool IsZeroCode(std::string_view code) {
  const std::string t = Trim(code);
  if (t.empty()) return true;
  return std::all_of(t.begin(), t.end(), [](char c) { return c == '0'; });
}

bool IsTextStep(std::string_view mnemonic) { return !mnemonic.empty() && mnemonic[0] == '~'; }

bool IsUsedStep(const ProgramMemory& m, int step) {
  const auto s = static_cast<std::size_t>(step);
  return !IsZeroCode(m.StepCodes[s]) || IsTextStep(m.StepMnemonics[s]);
}

}  // namespace

void FindLastUsedStep(Korva& k) {
  const int last = std::min(k.program.partition.LastProgramStep, kUserSteps - 1);
  for (int i = last; i >= 0; --i) {
    if (IsUsedStep(k.program.memory, i)) {
      k.program.area.UserLastStep = i;
      return;
    }
  }
}

bool ProgramMemoryHasSteps(const Korva& k) {
  for (int i = 0; i < kUserSteps; ++i) {
    if (IsUsedStep(k.program.memory, i)) return true;
  }
  return false;
}

void SelectProgramBounds(Korva& k, bool strict) {
  auto& a = k.program.area;
  if (k.machine.run.InModuleProgram && (!strict || k.program.ModuleCodeVisible)) {
    a.AreaFirstStep = a.ModuleFirstStep;
    a.AreaLastStep = a.ModuleLastStep;
  } else {
    a.AreaFirstStep = a.UserFirstStep;
    a.AreaLastStep = a.UserLastStep;
  }
}

void ClearProgramKey(Korva& k) {
  auto& display = k.machine.display;
  ClearInv(k);
  program_links::LeaveModuleProgram(k);
  SelectProgramBounds(k, false);
  k.program.ProgramPointer = k.program.area.AreaFirstStep;
  k.program.area.UserLastStep = 0;
  ClearPendingArguments(k);
  display.Indicateur3.Caption.clear();
  program_links::ClearTRegister(k);
  k.program.CalculatorFlags.fill(0);
  ClearReturnStack(k);
  ClearProgramSteps(k, 0, kUserSteps - 1);
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Display);
  program_links::ForgetProgramFile(k);
  program_links::RedisplayX(k);
}

// CP from the keyboard: the program cleared, and the listing of the trace panel with it.
void ClearProgramFromKey(Korva& k) {
  ClearProgramKey(k);
  if (k.host.IsPanelShown("TraceReg")) FillProgramListing(k);
}

// CP as a program step clears only t.
void ClearProgramStep(Korva& k) { k.machine.TRegister = 0; }

}  // namespace korva
