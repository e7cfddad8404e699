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
    const auto& all = k.machine.DataRegisters;
    const auto count = static_cast<std::size_t>(std::clamp(k.program.partition.LastDataRegister + 1, 0, kDataRegisters));
    std::vector<DataRegister> registers(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count));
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
