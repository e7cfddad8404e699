// The alphanumeric entry mode: the calculator keys type characters by their codes, into the
// alphanumeric register, into the program as text steps (learn mode), or as the two-character
// name of the label a waiting branch goes to.
#pragma once

#include <string_view>

namespace korva {

class Korva;

// The character a key types in the alphanumeric mode, by its two-character key code ("11"
// types 'A', "07" 'O', "67" '7' on the 2nd layer, "23" the visible blank '_'); '\0' for a key
// that types nothing (2nd, INV, CE, CLR among them).
char AlphaCharacterOfKey(std::string_view keyCode);

// One key (KeyCode) in the alphanumeric mode: a typed character is appended (the last ten
// are kept), CE removes the last one, CLR empties the text, 2nd gives the next key its 2nd
// layer and INV ends the mode; in learn mode the text then becomes text steps at the
// pointer. While a branch waits for its label the key goes to AlphaLabelEntry.
void AlphaKeyEntry(Korva& k);

// One key while a branch waits for its label: the name grows to two characters (a third
// pushes out the first); INV runs the branch to the label of that name, or with no name
// lets the branch wait again for an ordinary address or label.
void AlphaLabelEntry(Korva& k);

// The PC keyboard while the mode is on. A typed character (Windows-1252 code) goes in as the
// key that types it, in any letter case, a space as the visible blank; Backspace is CE and
// "²" toggles the 2nd layer; other characters do nothing.
void AlphaModeKeyPress(Korva& k, int keyAscii);
// A key without a character, by the calculator key it stands for: Delete is CLR ("25"),
// Esc is INV ("22"), which ends the mode.
void AlphaModeKeyCode(Korva& k, std::string_view keyCode);

}  // namespace korva
