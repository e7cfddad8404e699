#include "keyboard/keyboard_overlays.h"

#include "core/korva.h"

namespace korva {

// Not built yet: the keyboard keeps its own picture.
void ShowAlphaKeyboardOverlay(Korva& /*k*/) {}

}  // namespace korva
