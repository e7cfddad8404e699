// The state of the files subsystem of one calculator.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/control.h"

namespace korva {

// The register-blocks panel PanReg, shown by the save button when the card's data box is
// ticked: Ticked[i] asks for the block file of block i + 1 (registers 25i .. 25i + 24) with
// the save its OK starts. The ticks stay from one save to the next.
struct RegisterBlocksPanel {
  Control PanReg = Placed(5490, 1340, 5000, 4400, false);
  std::array<bool, 40> Ticked{};

  bool operator==(const RegisterBlocksPanel&) const = default;
};

// One option OML(i) of the modules panel: a catalogue entry "NN XX title" (characters 1-2
// the module's number, 4-5 its code).
struct ModuleOption {
  std::string Caption;
  bool Visible = false;
  bool Checked = false;
  int Top = 600;

  bool operator==(const ModuleOption&) const = default;
};

// The modules panel SSS_ML (the catalogue's options, or the plugged module's program list
// List2), the module parameters panel Params2 with its work list List1 and entry fields,
// and the folder chooser Picture17 over it. Places are twips in the main window.
struct ModulesPanel {
  Control SSS_ML = Placed(5490, 150, 5300, 5000, false);
  std::array<ModuleOption, 16> OML{};
  Control HelpSSL = Placed(4600, 640, 300, 300, false);  // Top follows the checked option
  Control OK_ML = Placed(2000, 4300, 1200, 420, false);
  std::array<Control, 2> OMLupdown{Placed(4800, 600, 300, 300, false), Placed(4800, 3000, 300, 300, false)};
  Control Picture13 = Placed(4900, 60, 300, 300);  // back to the options, or close
  // The program list of the plugged module: the first line of each help file.
  Control List2 = Placed(120, 600, 5000, 3900, false);
  std::vector<std::string> List2Items;
  int List2Index = -1;

  Control Params2 = Placed(5490, 150, 5300, 5000, false);
  std::vector<std::string> List1;  // the catalogue being edited
  int List1Index = -1;
  std::string Text3;  // the module folder
  std::string Text4;  // work field
  std::string Text7;  // number
  std::string Text8;  // code
  std::string Text9;  // title
  bool SubfoldersOption = false;  // Option3(0) "Oui" checked, else Option3(1) "Non"
  bool EntryFieldsVisible = true;  // Text7..9, their labels and the add button Picture6
  bool DeleteVisible = false;      // Picture15

  // The folder chooser: the folder shown (Label9) and its sub-folders (Dir1), by name.
  Control Picture17 = Placed(5490, 1500, 5300, 3600, false);
  std::string Label9;
  std::vector<std::string> Dir1Items;

  // The panels' captions, from the language file when it has them: the folder and
  // sub-folder labels and the titles of Params2, SSS_ML and the chooser.
  std::string Lang2 = "Répertoire PGM :";
  std::string Lang8 = "Sous-répertoires par N° PGM :";
  std::string Lang9 = "Paramètres Modules";
  std::string Lang10 = "Modules Librairie";
  std::string Lang13 = "Choix Répertoire";

  bool operator==(const ModulesPanel&) const = default;
};

struct FilesState {
  // The folder of the library modules ([Modules] Repertoire, read again at start after the
  // continuous memory, so the setting wins there), and whether their programs are looked
  // for in its subfolders as well ([Modules] Sous-Repertoire).
  std::string ModuleFolder;
  bool ModuleSubfolders = false;
  // [Parametres] QuestionMaj: after an outside edit of the program file, ask whether to
  // reload it.
  bool AskReloadAfterEdit = false;
  // [Parametres] OP17 "Auto": the model follows the type of the program file opened.
  bool Op17Auto = false;

  // The folder the file dialogs start in: the folder of the program opened or saved last
  // (files/program_files.h, ChangeToFileFolder). Kept here, the process's own stays as it is.
  std::string CurrentFolder;
  // The file last chosen in the open dialog or saved under: the companion files a save
  // carries along come from its base name.
  std::string PreviousProgramPath;
  // The filter last used, numbered as in the open dialog's list: 1 all program files,
  // 2 .t58, 3 .lst, 4 .t59, 5 .ti (1600-byte header), 6 .ti (800-byte header), 7 .prg,
  // 8 .ti5p, 9 .soa, 10 .rpn; 0 after a .m59 save.
  int FileDialogFilterIndex = 1;

  RegisterBlocksPanel registerBlocks;
  ModulesPanel modules;
};

}  // namespace korva
