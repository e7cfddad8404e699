// OP 58: the print registers as a banner. Every two-digit printer code of registers 1 to 4
// becomes one large character lying sideways along the tape, read upright with the tape
// turned a quarter turn counter-clockwise: a glyph's first dot column prints first and is
// the character's left edge, its bottom row falls on paper column 6 and its top row on
// column 18. Each dot is a "*"; the dots of the next dot column cast a "\" one line earlier
// and two columns to the left, which gives the letters a raised look.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/korva.h"
#include "instructions/op_handlers.h"
#include "printer/print_registers.h"
#include "printer/printout.h"

namespace korva {

namespace {

constexpr int kBannerLineMs = 500;
constexpr std::size_t kGlyphRows = 7;
constexpr std::size_t kMaxGlyphColumns = 13;
constexpr std::size_t kPaperColumns = 20;
// Paper column (1-based) of a glyph's bottom dot; row k from the bottom sits 2k further.
constexpr std::size_t kBottomDotColumn = 6;
constexpr std::size_t kShadowShift = 2;

// One character of the banner font: its dot columns in printing order, in hexadecimal, bit
// k of a column the dot of row k counted from the bottom.
struct BannerGlyphText {
  std::string_view code;
  std::string_view columns;
};

// clang-format off
constexpr BannerGlyphText kBannerGlyphFont[] = {
    {"00", "00 00 00"},  // space
    {"01", "3E 45 49 51 61 3E"},  // "0"
    {"02", "21 7F 7F 01"},  // "1"
    {"03", "23 45 49 49 49 31"},  // "2"
    {"04", "22 41 49 49 49 36"},  // "3"
    {"05", "08 18 28 48 7F 08"},  // "4"
    {"06", "72 51 51 51 51 4E"},  // "5"
    {"07", "3E 49 49 49 49 26"},  // "6"
    {"10", "40 41 42 44 48 70"},  // "7"
    {"11", "36 49 49 49 49 36"},  // "8"
    {"12", "30 49 4A 4C 48 30"},  // "9"
    {"13", "07 0F 1C 34 64 64 34 1C 0F 07"},  // "A"
    {"14", "7F 49 49 49 49 79 37 06"},  // "B"
    {"15", "1C 3E 63 41 41 41 41 63 22"},  // "C"
    {"16", "7F 7F 41 41 41 41 63 3E 1C"},  // "D"
    {"17", "7F 7F 49 49 49 49 49 41"},  // "E"
    {"20", "08 08 08 08 08"},  // "-"
    {"21", "7F 7F 48 48 48 48 48 40"},  // "F"
    {"22", "1C 3E 63 41 41 41 45 45 45 67 26"},  // "G"
    {"23", "7F 7F 08 08 08 08 08 08 7F 7F"},  // "H"
    {"24", "7F 7F"},  // "I"
    {"25", "02 03 01 01 01 7F 7E"},  // "J"
    {"26", "7F 7F 08 1C 36 63 41"},  // "K"
    {"27", "7F 7F 01 01 01 01 01 01"},  // "L"
    {"30", "7F 7F 40 60 30 18 0C 18 30 60 40 7F 7F"},  // "M"
    {"31", "7F 7F 40 60 30 18 0C 06 03 7F 7F"},  // "N"
    {"32", "1C 3E 63 41 41 41 41 41 63 3E 1C"},  // "O"
    {"33", "7F 7F 48 48 48 48 78 30"},  // "P"
    {"34", "1C 3E 63 41 41 41 45 45 63 3E 1D 01"},  // "Q"
    {"35", "7F 7F 48 48 48 4C 7E 33 01"},  // "R"
    {"36", "39 79 49 49 49 49 49 4F 4E"},  // "S"
    {"37", "40 40 40 40 7F 7F 40 40 40 40"},  // "T"
    {"40", "03 03"},  // "."
    {"41", "7E 7F 01 01 01 01 01 7F 7E"},  // "U"
    {"42", "70 78 0C 06 03 03 06 0C 78 70"},  // "V"
    {"43", "7F 7F 02 06 0C 18 0C 06 02 7F 7F"},  // "W"
    {"44", "41 63 36 1C 08 1C 36 63 41"},  // "X"
    {"45", "40 60 30 1F 1F 30 60 40"},  // "Y"
    {"46", "41 43 47 4D 59 71 61 41"},  // "Z"
    {"47", "04 04 04 04 1F 04 04 04 04"},  // "+"
    {"50", "22 36 1C 08 1C 36 22"},  // "x"
    {"51", "22 36 1C 7F 1C 36 22"},  // "*"
    {"52", "39 79 49 6D 7F 49 49 4F 4E"},  // "$"
    {"53", "3E 41 59 55 45 39"},  // "@"
    {"64", "12 12 12 12 12"},  // "="
    {"67", "12 12 3F 3F 12 12 12 12 3F 3F 12 12"},  // "#"
    {"71", "30 70 45 4D 78 30"},  // "?"
    {"73", "7D 7D"},  // "!"
};
// clang-format on

// The "+" stands one paper column to the right of the others.
constexpr std::string_view kShiftedGlyph = "47";

// Shadow marks that the rule gives but the font leaves out: in the glyph of `code`, line
// `line` (1 the glyph's opening blank line) has no "\" at paper column `column`.
struct MissingShadow {
  std::string_view code;
  std::size_t line;
  std::size_t column;
};
constexpr MissingShadow kMissingShadows[] = {{"16", 8, 14}, {"52", 5, 8}, {"52", 5, 14}};

struct BannerGlyph {
  std::string_view code;
  std::array<std::uint8_t, kMaxGlyphColumns> columns{};
  std::size_t width = 0;
  std::size_t bottomColumn = kBottomDotColumn;
};

constexpr int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The glyph of a font line; a width of 0 when the line is not two hexadecimal digits per
// column, blank-separated, each of 7 bits.
constexpr BannerGlyph ReadGlyph(const BannerGlyphText& t) {
  BannerGlyph g;
  g.code = t.code;
  if (t.code == kShiftedGlyph) g.bottomColumn = kBottomDotColumn + 1;
  for (std::size_t at = 0; at < t.columns.size(); at += 3) {
    if (at + 2 > t.columns.size() || g.width == kMaxGlyphColumns) return {};
    if (at + 2 < t.columns.size() && t.columns[at + 2] != ' ') return {};
    const int high = HexDigit(t.columns[at]);
    const int low = HexDigit(t.columns[at + 1]);
    if (high < 0 || low < 0 || high > 7) return {};
    g.columns[g.width++] = static_cast<std::uint8_t>(high * 16 + low);
  }
  return g;
}

constexpr bool FontWellFormed() {
  for (std::size_t i = 0; i < std::size(kBannerGlyphFont); ++i) {
    if (kBannerGlyphFont[i].code.size() != 2 || ReadGlyph(kBannerGlyphFont[i]).width < 2) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kBannerGlyphFont[i].code == kBannerGlyphFont[j].code) return false;
  }
  return true;
}

static_assert(std::size(kBannerGlyphFont) == 48);
static_assert(FontWellFormed());

const BannerGlyphText* FindGlyph(std::string_view code) {
  for (const BannerGlyphText& g : kBannerGlyphFont)
    if (g.code == code) return &g;
  return nullptr;
}

// Dot column `column` of a glyph, counted from 1; past either edge there is none.
unsigned DotColumn(const BannerGlyph& g, std::size_t column) {
  return column >= 1 && column <= g.width ? g.columns[column - 1] : 0u;
}

// Marks `mark` on `line` at the paper column of every dot in `bits`, shifted left by `shift`.
void Mark(std::string& line, const BannerGlyph& g, unsigned bits, std::size_t shift, char mark) {
  for (std::size_t k = 0; k < kGlyphRows; ++k)
    if (bits & (1u << k)) line[g.bottomColumn - 1 + 2 * k - shift] = mark;
}

// The glyph's N + 3 lines: a blank line, then for i = 0 to N the shadows of dot column i + 1
// with the dots of column i over them, and a closing blank line.
void PrintBannerGlyph(Printout& p, const BannerGlyph& g) {
  const std::string blank(kPaperColumns, ' ');
  p.Line(blank, kBannerLineMs);
  for (std::size_t i = 0; i <= g.width; ++i) {
    std::string line = blank;
    Mark(line, g, DotColumn(g, i + 1), kShadowShift, '\\');
    for (const MissingShadow& m : kMissingShadows)
      if (m.code == g.code && m.line == i + 2 && line[m.column - 1] == '\\') line[m.column - 1] = ' ';
    Mark(line, g, DotColumn(g, i), 0, '*');
    p.Line(line, kBannerLineMs);
  }
  p.Line(blank, kBannerLineMs);
}

}  // namespace

// Registers 1 to 4, each code from left to right; a cleared register is left out, a code
// without a glyph prints nothing and leaves no gap. STOP and R/S end the banner once the
// glyph in progress is complete.
void OpPrint3DBanner(Korva& k) {
  Printout p(k, PrintoutKind::Stoppable);
  for (std::size_t r = 0; r < 4; ++r) {
    const std::string& reg = k.printer.PrintRegisters[r];
    if (reg == kClearedPrintRegister) continue;
    for (std::size_t at = 0; at + 2 <= reg.size() && at < 10; at += 2) {
      if (const BannerGlyphText* g = FindGlyph(std::string_view(reg).substr(at, 2))) PrintBannerGlyph(p, ReadGlyph(*g));
      if (k.program.call.PrintStopFlag) return;
      k.host.ProcessEvents();
    }
  }
}

}  // namespace korva
