#include "files/program_image.h"

#include <algorithm>

#include "core/korva.h"
#include "machine/entry_mode.h"
#include "machine/registers.h"
#include "program/learn_mode.h"
#include "program/partition.h"

namespace korva {

ProgramImage CurrentProgramImage(const Korva& k, bool withRegisters) {
  ProgramImage image;
  const ProgramMemory& m = k.program.memory;
  const int last = std::min(k.program.area.UserLastStep, kModuleFirstStep - 1);
  for (int s = 0; s <= last; ++s) {
    const auto i = static_cast<std::size_t>(s);
    ProgramImage::Step step{m.StepCodes[i], "", m.StepComments[i]};
    if (!m.StepMnemonics[i].empty() && m.StepMnemonics[i][0] == '~') step.mnemonic = m.StepMnemonics[i];
    image.steps.push_back(std::move(step));
  }
  if (withRegisters) {
    std::vector<double> registers;
    for (int r = 0; r <= k.program.partition.LastDataRegister; ++r) registers.push_back(ReadDataRegister(k, r));
    image.registers = std::move(registers);
    image.partition = k.program.partition;
  }
  return image;
}

void ApplyProgramImage(Korva& k, const ProgramImage& image) {
  k.notBuilt.Record("ApplyProgramImage");
  (void)image;
}

}  // namespace korva
