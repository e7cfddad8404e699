#include "files/files_keys.h"

#include "shell/korva.h"

// Reachable from the keyboard already; each does nothing and says nothing until the
// register bank files are built.
namespace korva {

void WriteRegisterBankFile(Korva&, const std::string&, int) {}
void ReadRegisterBankFile(Korva&, const std::string&, int) {}

}  // namespace korva
