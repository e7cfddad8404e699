#include "files/files_keys.h"

#include "core/korva.h"

// Reachable from the keyboard and from runs already; until the register bank files and the
// library modules are built, each records its call.
namespace korva {

void WriteRegisterBankFile(Korva& k, const std::string&, int) { k.notBuilt.Record("WriteRegisterBankFile"); }
void ReadRegisterBankFile(Korva& k, const std::string&, int) { k.notBuilt.Record("ReadRegisterBankFile"); }
void LibraryProgramCall(Korva& k, std::string_view, int) { k.notBuilt.Record("LibraryProgramCall"); }

}  // namespace korva
