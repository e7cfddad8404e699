// Key positions and key codes: the mouse on the keyboard picture Picture1c, the program
// card picture ImgCard2, the user-key labels LabelEti(0..19) and the 3rd key Picture4 becomes
// a key position (row, column, layer, and in the top row a click zone), the outline carre
// follows the key under the pointer, and a key position becomes its two-character code.
//
// Coordinates are twips in the control's own coordinates; every bound of the geometry is
// strict, so a pointer exactly on a bound is outside.
#pragma once

#include <string>

#include "core/control.h"
#include "instructions/mnemonic_to_code.h"

namespace korva {

class Korva;

// The mouse buttons as the handlers receive them are in core/control.h.

// The key position of the keyboard state, and setting it (PC keys and typed mnemonics set
// the position of the key they stand for, then press it).
KeyPosition CurrentKeyPosition(const Korva& k);
void SetKeyPosition(Korva& k, const KeyPosition& position);

// The two-character code of the current key position, written to KeyCode: "11".."99",
// the digits "00".."09", the program's own codes, the two toggles of the third layer "XX"
// and "YY", "26" (2nd after an indirect SBR), "ZZ" for no key, and an empty code when INV
// on the third layer has just switched the alphanumeric mode on. The 2nd key on the 2nd
// layer and the 3rd key may cancel the pending prompt.
void KeyPositionToCode(Korva& k);

// The keyboard hit test (Picture1c, mouse move): key position, click zone, outline and
// pointer for a pointer at (x, y) over the keyboard picture.
void PointAtKeyboard(Korva& k, int button, int shift, int x, int y);
// A press on the keyboard picture (Picture1c, mouse down): the hit test, the 2nd layer for
// the right button, then the key.
void PressKeyboardAt(Korva& k, int button, int shift, int x, int y);

// The 3rd key (Picture4): the outline over it (mouse move), and its click.
void PointAtThirdKey(Korva& k);
void PressThirdKey(Korva& k);

// The card picture (ImgCard2): its hit test over the label bands (mouse move), and a press
// on it (mouse down).
void PointAtCard(Korva& k, int button, int shift, int x, int y);
void PressCardAt(Korva& k, int button, int shift, int x, int y);

// A click on user-key label `index` (LabelEti(0..19)); an inactive label does nothing.
void PressUserKeyLabel(Korva& k, int index);
// A user-key label is active when it carries a text.
bool UserKeyLabelActive(const Korva& k, int index);

}  // namespace korva
