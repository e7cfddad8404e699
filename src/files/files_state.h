// The state of the files subsystem of one calculator.
#pragma once

#include <string>

namespace korva {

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
};

}  // namespace korva
