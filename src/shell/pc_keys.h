// The PC keyboard: the window sees every key before the control with the focus. A key
// without a character (Ctrl, AltGr, Esc, the page and arrow keys, Insert, Delete, F1..F12)
// presses the calculator key it stands for; ALT and SHIFT ALT with a key run the window's
// commands (shell/window_commands.h); Ctrl+Shift+Alt+Z is the full reset; a character goes
// to typed entry; Enter is "=".
//
// The window layer makes a PcKeyStroke from its toolkit's key event: the key by what it is
// on the user's layout (the "?" and "!" keys are the keys that type those characters), and
// the modifiers held.
#pragma once

#include <cstdint>

namespace korva {

class Korva;

// The keys the calculator gives a meaning to; every other key is Other.
enum class PcKey : std::uint8_t {
  Other,
  Ctrl,
  AltGr,  // also Ctrl with Alt, as a keyboard without the key gives it
  Esc,
  PageUp,
  PageDown,
  Home,
  End,
  Left,
  Up,
  Right,
  Down,
  Insert,
  Delete,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Question,     // the key that types "?"
  Exclamation,  // the key that types "!"
};

// F1..F12 from 1..12, and the letter keys from 'A'..'Z' or 'a'..'z'; Other for anything else.
PcKey FunctionKey(int number);
PcKey LetterKey(char letter);

struct PcKeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;

  bool operator==(const PcKeyModifiers&) const = default;
};

struct PcKeyStroke {
  PcKey key = PcKey::Other;
  PcKeyModifiers modifiers;
};

// A key going down (Korva.Form.KeyDown): the shortcuts, the reset chord, then the
// calculator keys (SpecialKeyDown). The register edit box and the skin chooser keep the
// keys for themselves.
void FormKeyDown(Korva& k, PcKeyStroke stroke);
// The keys without a character, as calculator keys. Suspended while a panel that takes the
// keyboard is open; the search panel gives the page and arrow keys its own meaning.
// True when the key was consumed (the search panel's Up and Down in learn mode).
bool SpecialKeyDown(Korva& k, PcKeyStroke stroke);
// A typed character (Korva.Form.KeyPress): keyAscii is its Windows-1252 code (8 Backspace,
// 27 Esc). It goes to typed entry of learn mode, of calculator mode or of the alphanumeric
// mode.
void FormKeyPress(Korva& k, int keyAscii);
// Enter (the hidden button A_Enter): confirms the register edit box when it is open, else
// types "=".
void AEnterClick(Korva& k);

}  // namespace korva
