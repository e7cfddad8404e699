// The colour page of the parameters panel and the panel-colour tool buttons, as the core
// keeps them (config/panel_colours.h acts on them).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/control.h"

namespace korva {

// The four colour swatches of the page, in the order of their settings keys Couleur1..4.
enum class Swatch : int {
  KeyFrame = 0,      // Picture24: the frame drawn around the key under the mouse
  UserKeyLabel = 1,  // Picture31: the user-key labels
  Indicator = 2,     // Picture37: indicators, entry field, digit-position labels, lamps
  KeyCode = 3,       // Picture38: the ink of the key-code and label overlays
};
inline constexpr int kSwatchCount = 4;

// The LED digit-set options Diod(0..3).
enum class DigitSetOption : int { Red = 0, Green = 1, Grey = 2, Custom = 3 };

inline constexpr int kDigitPreviewCount = 6;

// What the page shows while the panel is open; filled anew at each opening and read by the
// panel's OK, dropped by a close without it.
struct ColourPageState {
  // The swatches' colours (0x00BBGGRR), by Swatch.
  std::array<std::uint32_t, kSwatchCount> Swatches{65535, 16576, 255, 16111486};
  DigitSetOption Option = DigitSetOption::Red;
  // Diod(3) and Combo8 are shown only when the Fonts folder holds a custom set.
  bool CustomSetsShown = false;
  // Combo8: its text and the custom sets it lists (a set with transparent glyphs marked).
  std::string CustomSetText;
  std::vector<std::string> CustomSetItems;
  bool CustomSetFocused = false;
  // Aper(0..5): the pictures of the digits 0 to 5 of the chosen set; empty for none.
  std::array<std::string, kDigitPreviewCount> Previews{};
  // Lang(53): the hint on the mark of transparent sets. Enabled when the list holds a
  // marked set.
  bool HintEnabled = false;
  bool HintVisible = false;
  // Its text, read from the language file when the page is filled, never while drawing.
  std::string HintText;

  bool operator==(const ColourPageState&) const = default;
};

// Picture41 (panel text colour), Picture42 (panel background colour) and Picture43 (the
// classic panel colours): small buttons shown over a panel, hidden until asked for.
struct PanelColourTools {
  Control Picture41 = Placed(0, 0, 240, 240, false);
  Control Picture42 = Placed(0, 0, 240, 240, false);
  Control Picture43 = Placed(0, 0, 240, 240, false);

  bool operator==(const PanelColourTools&) const = default;
};

}  // namespace korva
