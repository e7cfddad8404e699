#include "files/files_keys.h"

#include "core/korva.h"

// Reachable from the keyboard and from runs already; each does nothing and says nothing
// until the register bank files and the library modules are built.
namespace korva {

void WriteRegisterBankFile(Korva&, const std::string&, int) {}
void ReadRegisterBankFile(Korva&, const std::string&, int) {}
void LibraryProgramCall(Korva&, std::string_view, int) {}

}  // namespace korva
