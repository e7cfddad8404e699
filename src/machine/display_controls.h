// The controls of the LED display: the twelve cells D(0..11), the minus and point images,
// the run indicator, the digit-position labels, the indicator labels and the lamps.
// The display routines and the layout write them; the display widget paints them.
#pragma once

#include <array>

#include "core/control.h"

namespace korva {

// What a cell shows: a digit glyph A(0..9), the blank digit glyph A(10), or a letter glyph
// Lettre(0..77), numbered from kFirstLetterGlyph.
inline constexpr int kBlankDigitGlyph = 10;
inline constexpr int kFirstLetterGlyph = 100;
constexpr int LetterGlyph(int n) { return kFirstLetterGlyph + n; }
constexpr bool IsLetterGlyph(int glyph) { return glyph >= kFirstLetterGlyph; }
// The minus sign, Lettre(30).
inline constexpr int kMinusGlyph = LetterGlyph(30);

struct LedCell : Control {
  int Glyph = kBlankDigitGlyph;
  bool operator==(const LedCell&) const = default;
};

struct DisplayControls {
  std::array<LedCell, 12> D{};
  Control moins;
  Control Virgule;
  Control IndicEXE;
  std::array<Control, 10> LblAffich{};
  Control Indicateur0;  // library-program call
  Control Indicateur1;  // 2nd / 3rd
  Control Indicateur2;  // INV
  Control Indicateur3;  // operand prompt and typed entry
  Control ChpSaisie;    // typed-entry field
  Control LumEE;
  Control LumFix;
  Control LabFix;
  std::array<Control, 3> Lum{};  // angle unit lamps: DEG, RAD, GRD
  Control LabelRPN;     // "RPN" on the face while RPN entry is on

  bool operator==(const DisplayControls&) const = default;
};

}  // namespace korva
