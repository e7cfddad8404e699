// The overlays drawn on the keyboard picture: the key codes, the third-layer labels and the
// characters of the alphanumeric mode, and the digit-position numbers over the display.
//
// Which overlay is up is k.keyboard.Overlay; the texts, their fonts and places (twips in the
// keyboard picture Picture1c) are derived from the state by KeyboardOverlayOf, which the face
// paints over the keyboard picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyboard/keyboard_state.h"

namespace korva {

class Korva;

// The faces the overlays are written in; the window layer picks an installed family.
enum class OverlayFace : std::uint8_t { SansSerif, Arial };

struct OverlayFont {
  OverlayFace face = OverlayFace::SansSerif;
  int points = 8;
  bool bold = false;

  bool operator==(const OverlayFont&) const = default;
};

// One text, its top left corner at (x, y).
struct OverlayText {
  std::string text;
  int x = 0;
  int y = 0;
  OverlayFont font;

  bool operator==(const OverlayText&) const = default;
};

// A filled box from (left, top) to (right, bottom), inclusive.
struct OverlayBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const OverlayBox&) const = default;
};

// What is drawn over the keyboard: nothing when kind is None.
struct KeyboardOverlayModel {
  KeyboardOverlay kind = KeyboardOverlay::None;
  std::uint32_t ink = 0;  // 0x00BBGGRR
  std::vector<OverlayText> texts;
  std::vector<OverlayBox> boxes;

  bool operator==(const KeyboardOverlayModel&) const = default;
};

// The overlay now up, from the state: its ink is the skin's key-code colour.
KeyboardOverlayModel KeyboardOverlayOf(const Korva& k);

// The codes of one key row on one layer (primary or 2nd), at height y: the code each key
// carries in the instruction table, the digit keys by their digit codes, and the user keys
// A..E left out where their covers are shown.
void DrawKeyCodeRow(const Korva& k, int y, int row, KeyLayer layer, std::vector<OverlayText>& out);

// Takes every text off the keyboard: its own background colour again and the skin's mask
// painted over the corners.
void ClearKeyboardOverlay(Korva& k);

// ALT N: the key codes go up (replacing the third layer), or come down when they were up.
// Nothing in learn mode.
void ToggleKeyCodeOverlay(Korva& k);
// Puts the key codes up afresh (OP 43 redraws them when user keys are shown or hidden).
void DrawKeyCodeOverlay(Korva& k);
// The key codes taken down and put up again after the user keys were shown or hidden, the
// third layer down and no shift pending.
void RedrawKeyCodeOverlay(Korva& k);

// ALT J: the program's own third layer, shown or taken down.
void ToggleThirdKeyLabels(Korva& k);
// The third-layer labels up or down on a skin with a third-function picture; a 3rd shift
// toggled on one without. Nothing while the alphanumeric mode is on.
void ToggleThirdFunctionOverlay(Korva& k);
// The window came to the front: the third layer is shown again when the settings keep it.
void RestoreThirdLayerOnActivate(Korva& k);

// Draws the characters that the keys type in the alphanumeric mode over the keyboard, and
// puts the angle lamps out, marking the lit one (its Tag "1") for the end of the mode.
void ShowAlphaKeyboardOverlay(Korva& k);

// Whether a point of the upper body (twips) lies on the display's cells.
bool OnDisplayCells(const Korva& k, int x, int y);
// A click on the display: the digit-position numbers 1..10 over the cells shown or hidden.
void ToggleDisplayPositionLabels(Korva& k);

}  // namespace korva
