// The state of the files subsystem of one calculator.
#pragma once

#include <array>
#include <string>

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
};

}  // namespace korva
