/*
 * Rebuilds the shown text from the glyphs and positions of the display controls, not from the x
 * register. ReadCells merges the sign and point images into the row of cells by comparing left
 * edges, and DisplayText adds the exponent cells when ScientificLayout is set.
 */
#include "machine/display_text.h"

#include <cmath>

#include "base/text_codec.h"
#include "machine/display_layout.h"
#include "machine/display_letters.h"
#include "core/korva.h"

namespace korva {

namespace {

// Cells 0..last with the minus sign and the point where their images stand.
std::string ReadCells(const MachineState& m, int last) {
  const DisplayControls& d = m.display;
  const int w = d.D[0].Width;
  const int offset = static_cast<int>(std::lround(30.0 * w / 360.0));
  std::string text;
  // A hidden sign counts as already placed, so neither the loop nor the return adds one.
  bool minusPlaced = !d.moins.Visible;
  // A point placed with count 0 from D(0) stands before the first digit, as in ".6666666667".
  if (d.Virgule.Visible && d.Virgule.Left == d.D[0].Left - offset) text += '.';
  for (int i = 0; i <= last; ++i) {
    const LedCell& cell = d.D[static_cast<size_t>(i)];
    char c = CharacterOfGlyph(cell.Glyph);
    if (!minusPlaced && c == ' ' && d.moins.Left == cell.Left) {
      c = '-';
      minusPlaced = true;
    }
    text += c;
    if (d.Virgule.Visible && d.Virgule.Left == cell.Left + w - offset) text += '.';
  }
  text = Trim(text);
  // A sign that matched no blank cell, such as one left of a full row, is put in front after
  // trimming.
  return minusPlaced ? text : "-" + text;
}

}  // namespace

std::string DisplayText(const Korva& k) {
  const MachineState& m = k.machine;
  if (!m.ScientificLayout) return ReadCells(m, 9);
  const DisplayControls& d = m.display;
  const std::string exponent = std::string(d.D[10].Glyph == kMinusGlyph ? "-" : "") +
                               CharacterOfGlyph(d.D[8].Glyph) + CharacterOfGlyph(d.D[9].Glyph);
  return Trim(ReadCells(m, 7) + " " + exponent);
}

int LetterGlyphIndex(const std::string& character) {
  if (character.size() != 1) return 0;
  const int glyph = CellGlyphOfCharacter(character[0]);
  // A character outside the table arrives as the blank letter glyph 100 and so gives 0.
  return IsLetterGlyph(glyph) ? glyph - kFirstLetterGlyph : glyph;
}

}  // namespace korva
