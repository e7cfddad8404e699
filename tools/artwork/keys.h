// The legends of the 45 keys of the keyboard picture, row by row, left to right, and the
// places the keyboard leaves free for the lamps.
//
// Legend markup: "^c" sets the next character as a superscript ("x^2", "y^x"), "~c" puts a bar
// over the next character ("~x" for the mean).
#pragma once

#include <array>
#include <string>

namespace art {

enum class KeyKind { Function, Digit, Accent, Second, User };

struct KeyArt {
  const char* primary;
  const char* second;  // printed above the key (row 0: in the label window); "" for none
  KeyKind kind;
};

// Key grid of the keyboard picture (twips in the keyboard picture).
inline constexpr int kKeyLeft = 600;
inline constexpr int kKeyTop = 480;
inline constexpr int kKeyWidth = 645;
inline constexpr int kKeyHeight = 435;
inline constexpr int kKeyPitchX = 865;
inline constexpr int kKeyPitchY = 680;
inline constexpr int kKeyRows = 9;
inline constexpr int kKeyColumns = 5;

using KeyRowArt = std::array<KeyArt, kKeyColumns>;

// The algebraic keyboard. The RPN keyboard differs in seven legends (RpnLegend).
inline const std::array<KeyRowArt, kKeyRows>& AosKeys() {
  using K = KeyKind;
  static const std::array<KeyRowArt, kKeyRows> keys = {{
      {{{"A", "A'", K::User}, {"B", "B'", K::User}, {"C", "C'", K::User}, {"D", "D'", K::User}, {"E", "E'", K::User}}},
      {{{"2nd", "", K::Second}, {"INV", "", K::Function}, {"lnx", "log", K::Function}, {"CE", "CP", K::Function},
        {"CLR", "%", K::Accent}}},
      {{{"LRN", "Pgm", K::Function}, {"x\u21C4t", "P\u2192R", K::Function}, {"x^2", "sin", K::Function},
        {"\u221Ax", "cos", K::Function}, {"1/x", "tan", K::Function}}},
      {{{"SST", "Ins", K::Function}, {"STO", "CMs", K::Function}, {"RCL", "Exc", K::Function},
        {"SUM", "Prd", K::Function}, {"y^x", "Ind", K::Function}}},
      {{{"BST", "Del", K::Function}, {"EE", "Eng", K::Function}, {"(", "Fix", K::Function}, {")", "Int", K::Function},
        {"\u00F7", "|x|", K::Function}}},
      {{{"GTO", "Pause", K::Function}, {"7", "x=t", K::Digit}, {"8", "Nop", K::Digit}, {"9", "Op", K::Digit},
        {"\u00D7", "Deg", K::Function}}},
      {{{"SBR", "Lbl", K::Function}, {"4", "x\u2265t", K::Digit}, {"5", "\u03A3+", K::Digit}, {"6", "~x", K::Digit},
        {"\u2212", "Rad", K::Function}}},
      {{{"RST", "St flg", K::Function}, {"1", "If flg", K::Digit}, {"2", "D.MS", K::Digit}, {"3", "\u03C0", K::Digit},
        {"+", "Grad", K::Function}}},
      {{{"R/S", "Write", K::Function}, {"0", "Dsz", K::Digit}, {".", "Adv", K::Digit}, {"+/\u2212", "Prt", K::Digit},
        {"=", "List", K::Accent}}},
  }};
  return keys;
}

// The seven mode-dependent legends in their RPN forms: CE is CLx, x<>t is x<>y, ( rolls the
// stack down, ) recalls the last x, x=t and x>=t compare with y, = is ENTER.
inline KeyArt RpnLegend(int row, int column) {
  KeyArt k = AosKeys()[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  if (row == 1 && column == 3) k.primary = "CLx";
  if (row == 2 && column == 1) k.primary = "x\u21C4y";
  if (row == 4 && column == 2) k.primary = "R\u2193";
  if (row == 4 && column == 3) k.primary = "LSTx";
  if (row == 5 && column == 1) k.second = "x=y";
  if (row == 6 && column == 1) k.second = "x\u2265y";
  if (row == 8 && column == 4) k.primary = "ENTER";
  return k;
}

// Free places on the keyboard picture for the lamps (twips in the keyboard picture): small
// dark wells in the gaps above the keys, left of the legends they belong to.
struct LampPlace {
  const char* name;
  int left, top, width, height;
};

inline constexpr std::array<LampPlace, 6> kLampPlaces = {{
    {"LumEE", 1490, 3030, 90, 90},    // left of "Eng" above EE
    {"LumFix", 2345, 3030, 80, 90},   // left of "Fix" above (
    {"LabFix", 2440, 2990, 100, 170},  // the FIX digit, between that lamp and "Fix"
    {"Lum(0)", 4085, 3710, 90, 90},   // left of "Deg" above the multiply key
    {"Lum(1)", 4085, 4390, 90, 90},   // left of "Rad" above the minus key
    {"Lum(2)", 4085, 5070, 90, 90},   // left of "Grad" above the plus key
}};

// The program's own 3rd key: its picture (the overlay picture 4) stands left of row 1.
inline constexpr int kThirdKeyLeft = 127;
inline constexpr int kThirdKeyTop = 1160;
inline constexpr int kThirdKeyWidth = 405;
inline constexpr int kThirdKeyHeight = 435;

// The cover picture over a user key and its label (row 0), and the plain label window.
inline constexpr int kCoverWidth = 705;
inline constexpr int kCoverHeight = 695;

}  // namespace art
