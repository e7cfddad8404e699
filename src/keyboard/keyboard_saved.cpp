/*
 * Copies the part of the keyboard state that outlives a session out of the live state and back in,
 * leaving the session-only fields as they are.
 */
#include "keyboard/keyboard_saved.h"

#include "core/korva.h"
#include "keyboard/calc_mode_dispatch.h"

namespace korva {

KeyboardSaved SaveKeyboardState(const Korva& k) { return k.keyboard; }

void RestoreKeyboardState(Korva& k, const KeyboardSaved& saved) {
  static_cast<KeyboardSaved&>(k.keyboard) = saved;
  if (k.keyboard.AlphaMode && !IsBranchPending(k)) {
    k.machine.display.Indicateur3.Caption = k.keyboard.AlphaRegister;
    k.changes.Touch(View::Display);
  }
}

}  // namespace korva
