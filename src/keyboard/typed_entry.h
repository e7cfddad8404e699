// Characters typed on the PC keyboard: keys pressed by their characters, mnemonics
// recognised as the user types them, operands filling a prompt, and steps keyed in learn
// mode.
#pragma once

namespace korva {

class Korva;

// A character typed in calculator mode (keyAscii: its Windows-1252 code; 8 is Backspace,
// 13 Enter, 61 "=").
void CalcModeKeyPress(Korva& k, int keyAscii);
// A character typed in learn mode.
void LrnModeKeyPress(Korva& k, int keyAscii);

}  // namespace korva
