#include "files/module_catalogue.h"

#include "core/korva.h"
#include "instructions/op_handlers.h"

namespace korva {

void LoadModuleList(Korva& k) { k.notBuilt.Record("LoadModuleList"); }
int SelectLoadedModuleOption(Korva&) { return 7; }
bool SelectModuleByNumber(Korva& k, std::string_view) {
  k.notBuilt.Record("SelectModuleByNumber");
  return false;
}
std::string VerticalModuleLabel(std::string_view) { return {}; }
void AnimateModuleSlot(Korva&, char) {}
void CloseModulePanels(Korva&) {}
void OpSelectLibraryModule(Korva& k) { k.notBuilt.Record("OpSelectLibraryModule"); }

void ModuleSlotClick(Korva& k) { k.notBuilt.Record("ModuleSlotClick"); }
void ModuleConfigClick(Korva& k) { k.notBuilt.Record("ModuleConfigClick"); }
void ModuleOptionClick(Korva&, int) {}
void ModuleScrollClick(Korva&, int) {}
void ModulesPanelOk(Korva&) {}
void ModuleProgramListClick(Korva&) {}
void ModuleProgramChosen(Korva&, int) {}
void ModulesPanelBack(Korva&) {}
void ModulesPanelBackgroundClick(Korva&) {}
void CatalogueEntryClick(Korva&, int) {}
void CatalogueEntryEdit(Korva&, int) {}
void DeleteCatalogueEntry(Korva&) {}
void AddCatalogueEntry(Korva&) {}
void ModuleParametersOk(Korva&) {}
void ModuleParametersCancel(Korva&) {}
void BrowseModuleFolder(Korva&) {}
void ChooserFolderChosen(Korva&, const std::string&) {}
void ChooserOk(Korva&) {}
void ChooserClose(Korva&) {}

}  // namespace korva
