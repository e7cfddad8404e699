// The LED glyph sets of the display as the skins subsystem keeps them: which pictures show
// the digits, the blank, the letters, the decimal point and the run indicator.
//
// The core keeps the pictures as paths; the display widget loads them.
#pragma once

#include <array>
#include <string>

namespace korva {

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

}  // namespace korva
