// The state of the keyboard of one calculator.
#pragma once

#include <string>


namespace korva {

// The pointer a picture of the face shows: the arrow, the key pointer over a key or an
// active label, the no-drop pointer over a label without text.
enum class FacePointer { Default, Key, NoDrop };

struct KeyboardState {
  // The key position: KeyRow 0..8 (9 none), KeyColumn 0..4 (9 none, 10 the 3rd key, -99 the
  // card picture away from an active label) and the layer ShiftState: 0 primary, 2 the 2nd
  // layer, 3 the program's own third layer. Read and set as one KeyPosition with
  // CurrentKeyPosition and SetKeyPosition (keyboard/key_position.h). The click zone of the
  // top row is k.skins.HitZone.
  int KeyRow = 9;
  int KeyColumn = 9;
  int ShiftState = 0;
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
  // A program stopped at a key-wait instruction: 0 no wait, 1 the next key goes to
  // KeyWhileProgramWaits, 2 a digit answered and the run is being resumed (the run loop
  // sets it and puts it back to 0).
  int KeyWaitState = 0;

  // The alphanumeric entry mode is on.
  bool AlphaMode = false;
  // Switching the alphanumeric mode on hid the 3rd key: it is shown again when the mode ends.
  bool ThirdKeyHiddenForAlpha = false;
  // The alphanumeric register, ten characters blank-padded: typed in the alphanumeric mode,
  // built by text steps, blanked by OP 80, shown by INP and OP 85.
  std::string AlphaRegister = std::string(10, ' ');

  // The keyboard trace printed INV before the key now running: the next trace line marks
  // its value with "I" and clears this.
  bool TraceInvPending = false;

};

}  // namespace korva
