#include "files/module_install.h"

#include "core/korva.h"

namespace korva {

void InstallModulePrograms(Korva& k) { k.notBuilt.Record("InstallModulePrograms"); }

}  // namespace korva
