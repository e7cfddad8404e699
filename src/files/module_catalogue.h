// The library module catalogue ([Modules] Module1..16, the plugged module Chargé, the
// module folder) and the panels on the module slot: the modules panel SSS_ML with its
// options and the plugged module's program list, and the module parameters panel Params2
// with its folder chooser. The state is k.files.modules; the slot pictures (Module,
// Config2, Label10) are the face's.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Reads [Modules] into ModuleSubfolders, ModuleFolder and the options OML (filled from 0
// without gaps); marks the plugged module and its label. An empty LoadedModuleCode takes
// Chargé.
void LoadModuleList(Korva& k);
// Checks the option of LoadedModuleCode, places HelpSSL beside it; the number of visible
// options, at least 7 (over 8: the scroll arrows show).
int SelectLoadedModuleOption(Korva& k);
// LIB n and OP 69 (x): plugs the first module whose entry begins with n in two digits;
// false when n has more than two digits or no entry matches (nothing changes then).
bool SelectModuleByNumber(Korva& k, std::string_view number);
// The slot's label for a catalogue entry: its code letters and number, one per line
// ("01 ML Master Library" gives "M\rL\r0\r1").
std::string VerticalModuleLabel(std::string_view entry);
// Slides the module slot out ('+') or in ('-'), a twip at a time; nothing while the card
// drawer's tab is enabled.
void AnimateModuleSlot(Korva& k, char direction);
// The module panels close and a pulled-out slot slides back (the side panels giving way).
void CloseModulePanels(Korva& k);
// Label10 names the plugged module: the vertical label of the first option whose code is
// LoadedModuleCode; nothing changes when no option has it (start-up, after the continuous
// memory).
void ShowPluggedModuleLabel(Korva& k);

// The controls' actions.
void ModuleSlotClick(Korva& k);                  // Module.Click, Label10.Click
void ModuleConfigClick(Korva& k);                // Config2.Click
void ModuleOptionClick(Korva& k, int index);     // OML(index).Click
void ModuleScrollClick(Korva& k, int index);     // OMLupdown(index).Click
void ModulesPanelOk(Korva& k);                   // OK_ML.Click
void ModuleProgramListClick(Korva& k);           // HelpSSL.Click: the program list List2
void ModuleProgramChosen(Korva& k, int index);   // List2.DblClick: PGM nn of the entry
void ModulesPanelBack(Korva& k);                 // Picture13.Click
void ModulesPanelBackgroundClick(Korva& k);      // SSS_ML, Params2, Picture17 Click
void CatalogueEntryClick(Korva& k, int index);   // List1.Click
void CatalogueEntryEdit(Korva& k, int index);    // List1.DblClick
void DeleteCatalogueEntry(Korva& k);             // Picture15.Click
void AddCatalogueEntry(Korva& k);                // Picture6.Click
void ModuleParametersOk(Korva& k);               // Picture12.Click
void ModuleParametersCancel(Korva& k);           // Picture14.Click
void BrowseModuleFolder(Korva& k);               // Picture16.Click: the folder chooser
void ChooserFolderChosen(Korva& k, const std::string& name);  // Dir1.Change: a sub-folder or ".."
void ChooserOk(Korva& k);                        // Picture18.Click
void ChooserClose(Korva& k);                     // Picture19.Click

}  // namespace korva
