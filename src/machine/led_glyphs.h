// The LED glyph sets of the display.
#pragma once

namespace korva {

struct LedGlyphState {};

}  // namespace korva
