/*
 * Translates between characters, printer codes and cell glyphs by searching one shared table from
 * its start, with a blank or zero result for what it lacks, and writes ten ready glyphs to the
 * display.
 */
#include "machine/display_letters.h"

#include <cstddef>

#include "machine/display_layout.h"
#include "core/korva.h"

namespace korva {

namespace {

const LetterCharacter* FindCharacter(char c) {
  for (const LetterCharacter& entry : kLetterCharacters) {
    if (entry.character == c) return &entry;
  }
  return nullptr;
}

}  // namespace

int PrinterCodeOfCharacter(char c) {
  const LetterCharacter* entry = FindCharacter(c);
  return entry ? entry->printerCode : 0;
}

int CellGlyphOfCharacter(char c) {
  const LetterCharacter* entry = FindCharacter(c);
  return entry ? entry->glyph : kBlankLetterGlyph;
}

int CellGlyphOfPrinterCode(int code) {
  for (const LetterCharacter& entry : kLetterCharacters) {
    if (entry.printerCode == code) return entry.glyph;
  }
  return kBlankLetterGlyph;
}

char CharacterOfGlyph(int glyph) {
  if (glyph < 0 || glyph == kBlankDigitGlyph || glyph == kBlankLetterGlyph) return ' ';
  for (const LetterCharacter& entry : kLetterCharacters) {
    if (entry.glyph == glyph) return entry.character;
  }
  // Glyph 148 has no entry and reads '#', just as the entry for '#' itself does; the unused
  // numbers 11 to 99 read as blanks.
  return IsLetterGlyph(glyph) ? '#' : ' ';
}

void ShowLettersOnDisplay(Korva& k, const std::array<int, 10>& glyphs) {
  MachineState& m = k.machine;
  DisplayControls& d = m.display;
  m.LedShowsText = true;
  // Any text but "EE" gives the normal layout, so ten cells stand in a row even while EeMode is
  // on.
  LayoutDisplayForMode(k, "NN");
  for (std::size_t i = 0; i < glyphs.size(); ++i) d.D[i].Glyph = glyphs[i];
  d.D[10].Glyph = kBlankDigitGlyph;
  d.moins.Visible = false;
  d.Virgule.Visible = false;
  m.DisplayNegative = false;
  k.changes.Touch(View::Display);
}

}  // namespace korva
