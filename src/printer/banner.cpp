// OP 58: the print registers as a banner. Every two-digit printer code of registers 1 to 4
// becomes one large character lying sideways along the tape, read upright with the tape
// turned a quarter turn counter-clockwise: a glyph's first dot column prints first and is
// the character's left edge, its bottom row falls on paper column 6 and its top row on
// column 18. Each dot is a "*"; the dots of the next dot column cast a "\" one line earlier
// and two columns to the left, which gives the letters a raised look.
#include <array>
#include <cstddef>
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
// 0-based paper column of the bottom row's dot; row k from the bottom sits 2k further.
constexpr std::size_t kBottomDotColumn = 5;
constexpr std::size_t kShadowShift = 2;

// One character of the banner font, drawn as it reads: top row first, '#' a dot.
struct BannerGlyph {
  std::string_view code;
  std::array<std::string_view, kGlyphRows> rows;
};

// clang-format off
constexpr BannerGlyph kBannerFont[] = {
    {"00", {"...", "...", "...", "...", "...", "...", "..."}},
    {"01", {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {"02", {".#.", "##.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {"03", {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {"04", {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {"05", {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {"06", {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {"07", {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {"10", {"#####", "....#", "...#.", "..#..", "..#..", ".#...", ".#..."}},
    {"11", {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {"12", {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {"13", {"..#..", ".#.#.", "#...#", "#...#", "#####", "#...#", "#...#"}},
    {"14", {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {"15", {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {"16", {"###..", "#..#.", "#...#", "#...#", "#...#", "#..#.", "###.."}},
    {"17", {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {"20", {"....", "....", "....", "####", "....", "....", "...."}},
    {"21", {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {"22", {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {"23", {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {"24", {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {"25", {"..###", "...#.", "...#.", "...#.", "#..#.", "#..#.", ".##.."}},
    {"26", {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {"27", {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {"30", {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {"31", {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {"32", {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"33", {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {"34", {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {"35", {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {"36", {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {"37", {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {"40", {"..", "..", "..", "..", "..", "##", "##"}},
    {"41", {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {"42", {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {"43", {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {"44", {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {"45", {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {"46", {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {"47", {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {"50", {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {"51", {".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."}},
    {"52", {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."}},
    {"53", {".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".####"}},
    {"64", {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {"67", {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {"71", {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {"73", {"#", "#", "#", "#", "#", ".", "#"}},
};
// clang-format on

constexpr bool WellDrawn(const BannerGlyph& g) {
  const std::size_t width = g.rows[0].size();
  if (g.code.size() != 2 || width == 0 || width > kMaxGlyphColumns) return false;
  for (const std::string_view row : g.rows) {
    if (row.size() != width) return false;
    for (const char c : row)
      if (c != '#' && c != '.') return false;
  }
  return true;
}

constexpr bool FontWellDrawn() {
  for (std::size_t i = 0; i < std::size(kBannerFont); ++i) {
    if (!WellDrawn(kBannerFont[i])) return false;
    for (std::size_t j = 0; j < i; ++j)
      if (kBannerFont[i].code == kBannerFont[j].code) return false;
  }
  return true;
}

static_assert(std::size(kBannerFont) == 48);
static_assert(FontWellDrawn());

const BannerGlyph* FindGlyph(std::string_view code) {
  for (const BannerGlyph& g : kBannerFont)
    if (g.code == code) return &g;
  return nullptr;
}

// Dot column `column` of a glyph, bit k the dot of row k counted from the bottom; past
// either edge there is none.
unsigned DotColumn(const BannerGlyph& g, std::ptrdiff_t column) {
  const auto width = static_cast<std::ptrdiff_t>(g.rows[0].size());
  if (column < 0 || column >= width) return 0;
  unsigned bits = 0;
  for (std::size_t k = 0; k < kGlyphRows; ++k)
    if (g.rows[kGlyphRows - 1 - k][static_cast<std::size_t>(column)] == '#') bits |= 1u << k;
  return bits;
}

// Marks `mark` on `line` at the paper column of every dot in `bits`, shifted left by `shift`.
void Mark(std::string& line, unsigned bits, std::size_t shift, char mark) {
  for (std::size_t k = 0; k < kGlyphRows; ++k)
    if (bits & (1u << k)) line[kBottomDotColumn + 2 * k - shift] = mark;
}

// The glyph's lines: a blank line, one line per dot column holding its dots and the
// shadows of the next one, the shadows of the first column on a line of their own before
// it, and a closing blank line.
void PrintBannerGlyph(Printout& p, const BannerGlyph& g) {
  const auto width = static_cast<std::ptrdiff_t>(g.rows[0].size());
  const std::string blank(kPaperColumns, ' ');
  p.Line(blank, kBannerLineMs);
  for (std::ptrdiff_t column = -1; column < width; ++column) {
    std::string line = blank;
    Mark(line, DotColumn(g, column + 1), kShadowShift, '\\');
    Mark(line, DotColumn(g, column), 0, '*');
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
      if (const BannerGlyph* g = FindGlyph(std::string_view(reg).substr(at, 2))) PrintBannerGlyph(p, *g);
      if (k.program.call.PrintStopFlag) return;
      k.host.ProcessEvents();
    }
  }
}

}  // namespace korva
