#include "files/module_programs.h"

#include "core/korva.h"
#include "instructions/op_handlers.h"

namespace korva {

std::string ModuleProgramFilePath(const Korva&, std::string_view) { return {}; }
void LoadPluggedModuleProgram(Korva& k, std::string_view) { k.notBuilt.Record("LoadPluggedModuleProgram"); }
void LoadSiblingProgramAsLibrary(Korva& k, std::string_view) { k.notBuilt.Record("LoadSiblingProgramAsLibrary"); }
void LoadChainedProgramFile(Korva& k, std::string_view) { k.notBuilt.Record("LoadChainedProgramFile"); }
void OpCopyLibraryProgram(Korva& k) { k.notBuilt.Record("OpCopyLibraryProgram"); }

}  // namespace korva
