// The keyboard cover: a second keyboard picture <base>5.bmp shown over the keys, with the
// list of keys it leaves without a function in <base>5.ini ([Cadre] Inoperant). A program
// or a language may have a cover of its own, named with the last two characters of the
// program's base name or the language code.
#pragma once

#include <optional>
#include <string>

namespace korva {

class Korva;

// A cover picture found: where it is, and the name recorded while it is shown.
struct KeyboardCoverFile {
  std::string PicturePath;
  std::string RecordedName;

  bool operator==(const KeyboardCoverFile&) const = default;
};

// The last two characters of the current program's base name, when that name has at
// least two characters before its first "."; "" otherwise.
std::string ProgramCoverSuffix(const Korva& k);

// The first cover picture that exists: in the current folder the program's, the
// language's and the plain cover of `name` (the cover base name when empty), then in the
// Skins folder the same three of the skin on the face.
std::optional<KeyboardCoverFile> FindKeyboardCover(Korva& k, const std::string& name);

// Whether the skin `name` (the cover base name when empty) has any cover to show. Changes
// nothing. The ALT menu offers ALT B with it.
bool SkinHasAlternateKeyboardCover(Korva& k, const std::string& name);

// Shows the cover picture on the keyboard and makes the keys of its list inoperative.
// A picture that does not load changes nothing, so no key is lost under the ordinary
// keyboard. True when the cover is shown.
bool PutOnKeyboardCover(Korva& k, const KeyboardCoverFile& cover);

// ALT B: takes the cover off (the skin's keyboard again, every key operable) or looks one
// up and puts it on. Nothing in learn mode, nor when the skin on the face has no
// <skin>5.bmp of its own to put on.
void SwapKeyboardOverlay(Korva& k);

}  // namespace korva
