#include "files/program_image.h"

#include <algorithm>

#include "core/korva.h"
#include "files/program_files.h"
#include "machine/entry_mode.h"
#include "machine/registers.h"
#include "program/learn_mode.h"
#include "program/partition.h"
#include "program/program_keys.h"

namespace korva {

namespace {

// The last step a program read from a text file may end at.
constexpr int kLastReadProgramStep = 989;

}  // namespace

ProgramImage CurrentProgramImage(const Korva& k, bool withRegisters) {
  ProgramImage image;
  const ProgramMemory& m = k.program.memory;
  const ProgramArea& area = k.program.area;
  // The program being worked on: the library program while one is current (written from
  // step 0, as OP 09 would make it the user's), else user memory.
  const bool module = k.machine.run.InModuleProgram;
  const int first = module ? kModuleFirstStep : 0;
  const int last =
      module ? std::min(area.ModuleLastStep, kModuleLastStep) : std::min(area.UserLastStep, kModuleFirstStep - 1);
  for (int s = first; s <= last; ++s) {
    const auto i = static_cast<std::size_t>(s);
    ProgramImage::Step step{m.StepCodes[i], "", s < kModuleFirstStep ? m.StepComments[i] : ""};
    if (!m.StepMnemonics[i].empty() && m.StepMnemonics[i][0] == '~') step.mnemonic = m.StepMnemonics[i];
    image.steps.push_back(std::move(step));
  }
  if (withRegisters) {
    const auto& all = k.machine.DataRegisters;
    const auto count = static_cast<std::size_t>(std::clamp(k.program.partition.LastDataRegister + 1, 0, kDataRegisters));
    std::vector<DataRegister> registers(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
    image.registers = std::move(registers);
    image.partition = k.program.partition;
  }
  return image;
}

void ApplyProgramImage(Korva& k, const ProgramImage& image) {
  ProgramState& p = k.program;
  if (image.partition) {
    p.partition = *image.partition;
    NormalisePartition(p.partition);
  }
  // The mode first, so that the mnemonics are made in the file's mode.
  if (image.entryMode) SwitchEntryModeOfFile(k, *image.entryMode);
  ClearProgramSteps(k, 0, kModuleFirstStep - 1);
  const int first = std::max(image.firstStep, 0);
  int last = first - 1;
  for (std::size_t i = 0; i < image.steps.size(); ++i) {
    const int s = first + static_cast<int>(i);
    if (s >= kModuleFirstStep) break;  // user memory ends at 999
    const ProgramImage::Step& step = image.steps[i];
    const bool text = !step.mnemonic.empty() && step.mnemonic[0] == '~';
    SetStep(k, s, step.code, text ? std::string_view(step.mnemonic) : std::string_view());
    SetStepComment(k, s, step.comment);
    last = s;
  }
  if (image.endsWithinUserSteps) last = std::min({last, kLastReadProgramStep, p.partition.LastProgramStep});
  p.area.UserLastStep = last;
  if (image.registers) {
    // Whole registers: a file that keeps their images gives back what a value cannot say.
    const std::vector<DataRegister>& r = *image.registers;
    const int lastRegister = std::clamp(p.partition.LastDataRegister, -1, kDataRegisters - 1);
    for (int i = 0; i <= lastRegister; ++i) {
      const auto n = static_cast<std::size_t>(i);
      k.machine.DataRegisters[n] = n < r.size() ? r[n] : DataRegister{};
    }
  }
  // The mnemonics of user memory follow the codes, also while a module program is current
  // (its own steps are listed from the module area).
  const bool module = k.machine.run.InModuleProgram;
  k.machine.run.InModuleProgram = false;
  RegenerateMnemonics(k, 0);
  k.machine.run.InModuleProgram = module;
  if (p.ProgramPointer < kModuleFirstStep) p.ProgramPointer = 0;
  CallHook(k.hooks.RebuildMainWindowTitle, k);
  FillProgramListing(k);
  k.changes.Touch(View::Listing);
  k.changes.Touch(View::Registers);
  k.changes.Touch(View::Display);
}

}  // namespace korva
