#include "shell/continuous_memory.h"

#include "base/file_io.h"
#include "core/korva.h"

namespace korva {

std::string ContinuousMemoryPath(const Korva& k) { return JoinPath(k.config.DataFolder, "Korva.Mem"); }

std::string ContinuousMemoryText(const Korva&) { return {}; }

void RestoreContinuousMemory(Korva& k, std::string_view) { k.notBuilt.Record("ContinuousMemory"); }

void ReadContinuousMemory(Korva& k) { k.notBuilt.Record("ContinuousMemory"); }

bool WriteContinuousMemory(Korva& k) {
  k.notBuilt.Record("ContinuousMemory");
  return true;
}

}  // namespace korva
