// The key path: the single door through which every calculator key reaches the calculator
// (clicks on the face, PC keys, the keys that typed text stands for). It decodes the key
// position, refuses keys during a run, routes keys to a program waiting at a key-wait
// instruction, drops covered user keys and "no key", plays the key sound and hands the code
// to the handler of the mode the calculator is in.
#pragma once

#include <string>

namespace korva {

class Korva;

// The key of the current key position. True when the key went on to a mode handler or
// was taken by a waiting program; false when it was dropped (then it changed nothing but
// KeyCode and the typed-entry field, apart from what decoding itself does).
bool PressKey(Korva& k);

// Where a key goes while a program waits at a key-wait instruction (KEY or OP 56).
inline constexpr int kTypedCharacter = 1;  // a character typed on the PC keyboard, upper case
inline constexpr int kCalculatorKey = 2;   // a calculator key from PressKey

// A key or typed character for a waiting program: a digit answers the wait and the program
// runs on; a user key starts a new run; CLR, LRN and RST end the wait and act; R/S ends the
// wait; anything else is ignored and the program keeps waiting. True when the key acted.
bool KeyWhileProgramWaits(Korva& k, int source, std::string code);

// True when `code` is a user key ("11".."15", "16".."19", "10") whose cover CacheFonc is
// shown.
bool UserKeyCovered(const Korva& k, const std::string& code);

}  // namespace korva
