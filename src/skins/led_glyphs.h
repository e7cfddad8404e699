// Loading the LED glyph sets of the display, and the picture of what a cell shows.
#pragma once

#include <string>

#include "skins/led_glyph_state.h"

namespace korva {

class Korva;

// Loads the set named by DigitSetName unless it is the one loaded. A custom set that does
// not exist falls back to red and tells the user.
void LoadDisplayDigitSet(Korva& k);
// Loads DigitSetName as a custom set from its sub-folder of the Fonts folder.
void LoadCustomDigitSet(Korva& k);

// The picture of what a cell shows (a glyph number as display_controls.h numbers them);
// empty for none.
const std::string& GlyphPicture(const LedGlyphState& glyphs, int glyph);

}  // namespace korva
