// The letters of the LED display: the characters the alphanumeric register, the print
// registers and the letter display share, each with its two-digit printer code and the
// glyph its cell shows, and the display's letter mode that shows ten of them.
#pragma once

#include <array>

#include "machine/display_controls.h"

namespace korva {

class Korva;

struct LetterCharacter {
  char character;
  int printerCode;  // 01..77: the printer prints this character for it
  int glyph;        // what the cell shows: a digit glyph or a letter glyph
};

// Every character with a code and a picture; letters and symbols are compared exactly, so a
// lower-case letter is not among them. Anything missing, the blank included, is code 00 and
// the blank letter glyph.
inline constexpr LetterCharacter kLetterCharacters[] = {
    {'0', 1, 0},   {'1', 2, 1},   {'2', 3, 2},   {'3', 4, 3},   {'4', 5, 4},
    {'5', 6, 5},   {'6', 7, 6},   {'7', 10, 7},  {'8', 11, 8},  {'9', 12, 9},
    {'A', 13, LetterGlyph(1)},   {'B', 14, LetterGlyph(2)},   {'C', 15, LetterGlyph(3)},
    {'D', 16, LetterGlyph(4)},   {'E', 17, LetterGlyph(5)},   {'-', 20, LetterGlyph(30)},
    {'F', 21, LetterGlyph(6)},   {'G', 22, LetterGlyph(7)},   {'H', 23, LetterGlyph(8)},
    {'I', 24, LetterGlyph(9)},   {'J', 25, LetterGlyph(10)},  {'K', 26, LetterGlyph(11)},
    {'L', 27, LetterGlyph(12)},  {'M', 30, LetterGlyph(13)},  {'N', 31, LetterGlyph(14)},
    {'O', 32, LetterGlyph(15)},  {'P', 33, LetterGlyph(16)},  {'Q', 34, LetterGlyph(17)},
    {'R', 35, LetterGlyph(18)},  {'S', 36, LetterGlyph(19)},  {'T', 37, LetterGlyph(20)},
    {'.', 40, LetterGlyph(31)},  {'U', 41, LetterGlyph(21)},  {'V', 42, LetterGlyph(22)},
    {'W', 43, LetterGlyph(23)},  {'X', 44, LetterGlyph(24)},  {'Y', 45, LetterGlyph(25)},
    {'Z', 46, LetterGlyph(26)},  {'+', 47, LetterGlyph(47)},  {'*', 51, LetterGlyph(29)},
    {'$', 52, LetterGlyph(52)},  {'@', 53, LetterGlyph(53)},  {'(', 55, LetterGlyph(55)},
    {')', 56, LetterGlyph(56)},  {'\\', 60, LetterGlyph(60)}, {'%', 61, LetterGlyph(61)},
    {'/', 63, LetterGlyph(63)},  {'=', 64, LetterGlyph(64)},  {'#', 67, LetterGlyph(67)},
    {'?', 71, LetterGlyph(27)},  {':', 72, LetterGlyph(72)},  {'!', 73, LetterGlyph(28)},
    {'^', 75, LetterGlyph(75)},  {'{', 76, LetterGlyph(76)},  {'}', 77, LetterGlyph(77)},
};

// The blank cell of the letter display.
inline constexpr int kBlankLetterGlyph = LetterGlyph(0);

// The printer code of a character; 0 for a character outside the table.
int PrinterCodeOfCharacter(char c);
// The glyph of a character; the blank letter glyph outside the table.
int CellGlyphOfCharacter(char c);
// The glyph of a printer code; the blank letter glyph for a code the table does not list.
int CellGlyphOfPrinterCode(int code);
// The character a glyph shows, as a person reads the display: ' ' for the blanks, '#' for a
// letter glyph outside the table.
char CharacterOfGlyph(int glyph);

// The display's letter mode: the ten glyphs in the cells D(0)..D(9) of the normal layout,
// left to right, with no sign and no point; the letters stay until a number is shown.
void ShowLettersOnDisplay(Korva& k, const std::array<int, 10>& glyphs);

}  // namespace korva
