// The state of the files subsystem of one calculator.
#pragma once

namespace korva {

struct FilesState {
  // [Parametres] QuestionMaj: after an outside edit of the program file, ask whether to
  // reload it.
  bool AskReloadAfterEdit = false;
  // [Parametres] OP17 "Auto": the model follows the type of the program file opened.
  bool Op17Auto = false;
};

}  // namespace korva
