#include "keyboard/keyboard_overlays.h"

#include "core/korva.h"

namespace korva {

// Not built yet: the keyboard keeps its own picture and the call is recorded.
void ShowAlphaKeyboardOverlay(Korva& k) { k.notBuilt.Record("ShowAlphaKeyboardOverlay"); }

}  // namespace korva
