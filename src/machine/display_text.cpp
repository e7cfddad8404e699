#include "machine/display_text.h"

#include <cmath>
#include <utility>

#include "base/text_codec.h"
#include "machine/display_layout.h"
#include "core/korva.h"

namespace korva {

namespace {

char GlyphChar(int glyph) {
  if (glyph >= 0 && glyph <= 9) return static_cast<char>('0' + glyph);
  if (!IsLetterGlyph(glyph)) return ' ';
  const int n = glyph - kFirstLetterGlyph;
  if (n >= 1 && n <= 26) return static_cast<char>('A' + n - 1);
  switch (n) {
    case 0: return ' ';
    case 27: return '?';
    case 28: return '!';
    case 29: return '*';
    case 30: return '-';
    case 31: return '.';
    default: return '#';
  }
}

// Cells 0..last with the minus sign and the point where their images stand.
std::string ReadCells(const MachineState& m, int last) {
  const DisplayControls& d = m.display;
  const int w = d.D[0].Width;
  const int offset = static_cast<int>(std::lround(30.0 * w / 360.0));
  std::string text;
  bool minusPlaced = !d.moins.Visible;
  if (d.Virgule.Visible && d.Virgule.Left == d.D[0].Left - offset) text += '.';
  for (int i = 0; i <= last; ++i) {
    const LedCell& cell = d.D[static_cast<size_t>(i)];
    char c = GlyphChar(cell.Glyph);
    if (!minusPlaced && c == ' ' && d.moins.Left == cell.Left) {
      c = '-';
      minusPlaced = true;
    }
    text += c;
    if (d.Virgule.Visible && d.Virgule.Left == cell.Left + w - offset) text += '.';
  }
  text = Trim(text);
  return minusPlaced ? text : "-" + text;
}

}  // namespace

std::string DisplayText(const Korva& k) {
  const MachineState& m = k.machine;
  if (!m.ScientificLayout) return ReadCells(m, 9);
  const DisplayControls& d = m.display;
  const std::string exponent = std::string(d.D[10].Glyph == kMinusGlyph ? "-" : "") +
                               GlyphChar(d.D[8].Glyph) + GlyphChar(d.D[9].Glyph);
  return Trim(ReadCells(m, 7) + " " + exponent);
}

int LetterGlyphIndex(const std::string& character) {
  if (character.size() != 1) return 0;
  const char c = character[0];
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  if (c >= '0' && c <= '9') return c - '0';
  static constexpr std::pair<char, int> kSymbols[] = {
      {'?', 27}, {'!', 28}, {'*', 29}, {'-', 30}, {'.', 31}, {'+', 47}, {'$', 52}, {'@', 53},
      {'(', 55}, {')', 56}, {'\\', 60}, {'%', 61}, {'/', 63}, {'=', 64}, {'#', 67}, {':', 72},
      {'^', 75}, {'{', 76}, {'}', 77},
  };
  for (const auto& [symbol, glyph] : kSymbols) {
    if (c == symbol) return glyph;
  }
  return 0;
}

}  // namespace korva
