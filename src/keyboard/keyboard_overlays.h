// The overlays drawn on the keyboard picture: the key codes, the third-layer labels and the
// characters of the alphanumeric mode.
#pragma once

namespace korva {

class Korva;

// Draws the characters that the keys type in the alphanumeric mode over the keyboard.
void ShowAlphaKeyboardOverlay(Korva& k);

}  // namespace korva
