/*
 * Opens the special parameters as a child window, except in learn mode, then loads the program's
 * help and labels.
 */
#include "shell/special_parameters_command.h"

#include "core/korva.h"
#include "docs/companion_files.h"
#include "machine/child_windows.h"

namespace korva {

void ShowSpecialParameters(Korva& k) {
  if (k.keyboard.LrnMode) return;
  ShowChildWindow(k, ChildForm::Specini, [&] { k.host.ShowSpecialParameters(); });
  LoadProgramHelpAndLabels(k);
}

}  // namespace korva
