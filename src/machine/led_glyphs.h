// The LED glyph sets of the display: which pictures show the digits, the blank, the letters,
// the decimal point and the run indicator, and which glyph shows which character.
//
// The core keeps the pictures as paths; the display widget loads them.
#pragma once

#include <array>
#include <string>

namespace korva {

class Korva;

inline constexpr int kLetterGlyphCount = 78;

struct LedGlyphState {
  // The set wanted ("Red", "Green", "Grey" or a custom set's name), the set loaded, and the
  // set as stored in the settings.
  std::string DigitSetName = "Red";
  std::string LoadedDigitSet;
  std::string IniDigitSetName = "Red";

  // Picture paths: A(0..9) the digits, A(10) the blank digit; Lettre(0..77) the letters and
  // symbols (0 blank, 30 minus); the decimal point and the run indicator.
  std::array<std::string, 11> A{};
  std::array<std::string, kLetterGlyphCount> Lettre{};
  std::string Virgule;
  std::string IndicEXE;
  // Counts the loads, so that a widget knows when to read the pictures again.
  int Generation = 0;

  bool operator==(const LedGlyphState&) const = default;
};

// Loads the set named by DigitSetName unless it is the one loaded. A custom set that does
// not exist falls back to red and tells the user.
void LoadDisplayDigitSet(Korva& k);
// Loads DigitSetName as a custom set from its sub-folder of the Fonts folder.
void LoadCustomDigitSet(Korva& k);

// The glyph number in Lettre of one character of the display's alphabet; 0 (blank) for
// anything it does not hold.
int LetterGlyphIndex(const std::string& character);

// The picture of what a cell shows (a glyph number as display_controls.h numbers them);
// empty for none.
const std::string& GlyphPicture(const LedGlyphState& glyphs, int glyph);

}  // namespace korva
