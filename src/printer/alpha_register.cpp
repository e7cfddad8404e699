#include "printer/alpha_register.h"

#include <cstddef>
#include <optional>

#include "base/text_codec.h"
#include "instructions/op_handlers.h"
#include "machine/display_letters.h"
#include "printer/print_format.h"
#include "printer/print_registers.h"
#include "printer/printout.h"
#include "core/korva.h"

namespace korva {

namespace {

constexpr std::size_t kAlphaWidth = 10;
constexpr std::size_t kRegisterDigits = 10;

char CharacterAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : ' '; }

std::string& PrintRegister(Korva& k, int n) { return k.printer.PrintRegisters[static_cast<std::size_t>(n - 1)]; }

// A register of the letter display: trimmed, then padded on the left with zeros to ten.
std::string PaddedCodes(std::string_view reg) {
  std::string digits = Trim(reg);
  if (digits.size() < kRegisterDigits) digits.insert(0, kRegisterDigits - digits.size(), '0');
  return digits;
}

// The letter display holds its cells for the pause, then lets the window paint them.
void HoldLetters(Korva& k, const std::array<int, 10>& glyphs) {
  ShowLettersOnDisplay(k, glyphs);
  k.host.SleepMs(k.program.PauseMs);
  k.host.ProcessEvents();
}

}  // namespace

std::string PrinterCodeDigits(std::string_view text) {
  std::string digits;
  for (std::size_t i = 0; i < kAlphaWidth; ++i) {
    const int code = PrinterCodeOfCharacter(CharacterAt(text, i));
    digits += static_cast<char>('0' + code / 10);
    digits += static_cast<char>('0' + code % 10);
  }
  return digits;
}

std::array<int, 10> CellGlyphsOfText(std::string_view text) {
  std::array<int, 10> glyphs{};
  for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i] = CellGlyphOfCharacter(CharacterAt(text, i));
  return glyphs;
}

std::array<int, 10> CellGlyphsOfPrintRegisters(std::string_view register3, std::string_view register4) {
  const std::string digits = PaddedCodes(register3) + PaddedCodes(register4);
  std::array<int, 10> glyphs{};
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const char tens = digits[2 * i];
    const char units = digits[2 * i + 1];
    glyphs[i] = IsAsciiDigit(tens) && IsAsciiDigit(units) ? CellGlyphOfPrinterCode((tens - '0') * 10 + (units - '0'))
                                                          : kBlankLetterGlyph;
  }
  return glyphs;
}

void OpClearAlphaRegister(Korva& k) { k.keyboard.AlphaRegister = std::string(kAlphaWidth, ' '); }

void AlphaToPrintRegisters(Korva& k, int n) {
  if (n < 1 || n > 5) return;
  const std::string digits = PrinterCodeDigits(k.keyboard.AlphaRegister);
  PrintRegister(k, n) = digits.substr(0, kRegisterDigits);
  // OP 84 wraps round to register 1; register 5, the work register of OP 86, takes only the
  // first five characters.
  if (n <= 4) PrintRegister(k, n % 4 + 1) = digits.substr(kRegisterDigits);
}

void OpDisplayAlphaRegister(Korva& k) { HoldLetters(k, CellGlyphsOfText(k.keyboard.AlphaRegister)); }

void OpDisplayPrintRegistersAlpha(Korva& k) {
  HoldLetters(k, CellGlyphsOfPrintRegisters(PrintRegister(k, 3), PrintRegister(k, 4)));
}

void OpPrintXWithAlpha(Korva& k) {
  Printout printout(k, PrintoutKind::Unstoppable);
  AlphaToPrintRegisters(k, 5);
  // Register 5 holds the digits just made, so the line is always there.
  const std::optional<std::string> line =
      XWithRegister4Line(k.machine.XRegister, PrinterNumberModesOf(k), PrintRegister(k, 5));
  if (line) printout.Line(*line, 5);
}

}  // namespace korva
