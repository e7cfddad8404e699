// The state of the keyboard of one calculator.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>


namespace korva {

// The pointer a picture of the face shows: the arrow, the key pointer over a key or an
// active label, the no-drop pointer over a label without text.
enum class FacePointer { Default, Key, NoDrop };

// The layer of the keys: primary, the 2nd layer, the program's own third layer. The numbers
// are those of the instruction table's key layers.
enum class KeyLayer : std::int8_t { Primary = 0, Second = 2, Third = 3 };

// The text drawn over the keyboard picture: none, the key codes, the labels of the
// program's own third layer, or the characters of the alphanumeric mode. One at a time.
enum class KeyboardOverlay : std::uint8_t { None, KeyCodes, ThirdLayer, Alpha };

// Where a program stopped at a key-wait instruction stands.
enum class KeyWait : std::uint8_t {
  None,      // no wait
  Waiting,   // the next key goes to KeyWhileProgramWaits
  Resuming,  // a digit answered and the run is being resumed
};

// The texts typed entry accepts, built from the mnemonic table they were taken from and
// built again when that table differs (keyboard/typed_mnemonic.h). Texts are trimmed.
struct TypedVocabulary {
  bool built = false;
  // The 140 table entries the sets were built from.
  std::array<std::string, 140> builtFrom{};
  // Every beginning (one, two or three characters) of a mnemonic that may be typed.
  std::set<std::string> mnemonicStarts;
  // Every beginning of a label text that may be typed in an address field, and the label
  // texts that end the field before it is full.
  std::set<std::string> labelStarts;
  std::set<std::string> shortLabels;
};

// What the keyboard keeps from one run of Korva to the next (SaveKeyboardState,
// keyboard/keyboard_saved.h).
struct KeyboardSaved {
  // The alphanumeric register, ten characters blank-padded: typed in the alphanumeric mode,
  // built by text steps, blanked by OP 80, shown by INP and OP 85.
  std::string AlphaRegister = std::string(10, ' ');
  // [Parametres] 3rd: the program's own third key layer is offered.
  bool ThirdLayerShown = false;
};

// The saved state and what lasts one session: the key being decoded, the pointers, the
// modes and waits.
struct KeyboardState : KeyboardSaved {
  // The key position: KeyRow 0..8 (9 none), KeyColumn 0..4 (9 none, 10 the 3rd key, -99 the
  // card picture away from an active label) and the layer ShiftState. Read and set as one
  // KeyPosition (its layer as the number of the layer) with
  // CurrentKeyPosition and SetKeyPosition (keyboard/key_position.h). The click zone of the
  // top row is k.skins.HitZone.
  int KeyRow = 9;
  int KeyColumn = 9;
  KeyLayer ShiftState = KeyLayer::Primary;
  // The code of the last decoded key; while a new position is decoded it still holds the
  // previous one, which the rule of the 2nd key reads.
  std::string KeyCode = "ZZ";

  // The pointers of the keyboard picture Picture1c and of the card picture ImgCard2.
  FacePointer KeyboardPointer = FacePointer::Default;
  FacePointer CardPointer = FacePointer::Default;
  // The layer of the card band under the pointer (2 the upper band A'..E', 0 the lower).
  int CardBandShift = 0;

  // Learn mode is on (set and cleared by learn mode, read by the key path).
  bool LrnMode = false;
  // A program stopped at a key-wait instruction (the run loop sets it and puts it back).
  KeyWait KeyWaitState = KeyWait::None;

  // The text drawn over the keyboard picture (keyboard/keyboard_overlays.h).
  KeyboardOverlay Overlay = KeyboardOverlay::None;

  // The alphanumeric entry mode is on.
  bool AlphaMode = false;
  // Switching the alphanumeric mode on hid the 3rd key: it is shown again when the mode ends.
  bool ThirdKeyHiddenForAlpha = false;

  // The keyboard trace printed INV before the key now running: the next trace line marks
  // its value with "I" and clears this.
  bool TraceInvPending = false;

  // The vocabulary of typed entry (not saved: it follows the mnemonic table).
  TypedVocabulary typedVocabulary;

};

}  // namespace korva
