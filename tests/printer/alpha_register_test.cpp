// The alphanumeric register and the letter display: the characters' printer codes and
// glyphs, OP 80-86 on the register and the print registers, and OP 55 and OP 56 showing
// print registers 3 and 4 as letters, from the keys and in a run.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "machine/display_letters.h"
#include "printer/alpha_register.h"
#include "printer/print_registers.h"
#include "print_file_fixture.h"
#include "support/test_files.h"

namespace korva {
namespace {


// Every character of the table goes to a code that the printer prints as the same
// character, and the code shows the character's own glyph on the display.
TEST(LetterCharacters, EachCodeGivesItsCharacterBackOnThePrinterAndTheDisplay) {
  for (const LetterCharacter& entry : kLetterCharacters) {
    const std::string character(1, entry.character);
    SCOPED_TRACE(character);
    EXPECT_EQ(PrinterCharTable(entry.printerCode % 10, entry.printerCode / 10), character);
    EXPECT_EQ(PrinterCodeOfCharacter(entry.character), entry.printerCode);
    EXPECT_EQ(CellGlyphOfCharacter(entry.character), entry.glyph);
    EXPECT_EQ(CellGlyphOfPrinterCode(entry.printerCode), entry.glyph);
    EXPECT_EQ(CharacterOfGlyph(entry.glyph), entry.character);
  }
}

// The glyphs follow the glyph set's numbering: digits as digits, A..Z letters 1..26, five
// symbols of their own and every other symbol under its printer code.
TEST(LetterCharacters, GlyphsFollowTheNumberingOfTheGlyphSet) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(CellGlyphOfCharacter(c), c - '0') << c;
  for (char c = 'A'; c <= 'Z'; ++c) EXPECT_EQ(CellGlyphOfCharacter(c), LetterGlyph(c - 'A' + 1)) << c;
  const struct {
    char c;
    int letter;
  } own[] = {{'?', 27}, {'!', 28}, {'*', 29}, {'-', 30}, {'.', 31}};
  for (const auto& s : own) EXPECT_EQ(CellGlyphOfCharacter(s.c), LetterGlyph(s.letter)) << s.c;
  for (char c : std::string("+$@()\\%/=#:^{}")) {
    EXPECT_EQ(CellGlyphOfCharacter(c), LetterGlyph(PrinterCodeOfCharacter(c))) << c;
  }
}

TEST(LetterCharacters, WhatTheTableDoesNotHoldIsABlank) {
  // Lower-case letters and symbols without a picture, the blank included.
  for (char c : std::string(" axe,|'\0", 8)) {
    EXPECT_EQ(PrinterCodeOfCharacter(c), 0) << static_cast<int>(c);
    EXPECT_EQ(CellGlyphOfCharacter(c), kBlankLetterGlyph) << static_cast<int>(c);
  }
  // Codes with a printer character but no picture, the repeated units and tens, and codes
  // beyond the printer's.
  for (int code : {0, 50, 54, 57, 62, 65, 66, 70, 74, 18, 19, 48, 79, 80, 93, 99, -1, 100}) {
    EXPECT_EQ(CellGlyphOfPrinterCode(code), kBlankLetterGlyph) << code;
  }
}

TEST(PrinterCodeDigits, TwoDigitsACharacterAndBlanksPastTheEnd) {
  EXPECT_EQ(PrinterCodeDigits("ABCDE12345"), "13141516170203040506");
  EXPECT_EQ(PrinterCodeDigits("HI"), "23240000000000000000");
  EXPECT_EQ(PrinterCodeDigits("a.b-C?   "), "00400020157100000000");
}

class AlphaRegisterTest : public testing::PrintFileTest {
 protected:
  std::string& Reg(int n) { return k.printer.PrintRegisters[static_cast<std::size_t>(n - 1)]; }
  std::string PrintFileText() const { return testing::ReadFile(dir_ / "korva.lst"); }

  // The ten cells as the characters they show.
  std::string Cells() const {
    std::string text;
    for (std::size_t i = 0; i < 10; ++i) text += CharacterOfGlyph(k.machine.display.D[i].Glyph);
    return text;
  }
  bool LettersShown() const { return k.machine.LedShowsText; }
};

TEST_F(AlphaRegisterTest, OpsEightyOneToEightyFourFillTwoPrintRegistersEach) {
  const struct {
    const char* op;
    std::array<const char*, 4> registers;
  } cases[] = {
      {"OP 8 1", {"1314151617", "0203040506", "0000000000", "0000000000"}},
      {"OP 8 2", {"0000000000", "1314151617", "0203040506", "0000000000"}},
      {"OP 8 3", {"0000000000", "0000000000", "1314151617", "0203040506"}},
      {"OP 8 4", {"0203040506", "0000000000", "0000000000", "1314151617"}},  // wraps to register 1
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    Keys("OP 0 0 CLR 42");
    k.keyboard.AlphaRegister = "ABCDE12345";
    Reg(5) = "1717171717";
    Keys(c.op);
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Reg(n), c.registers[static_cast<std::size_t>(n - 1)]) << n;
    EXPECT_EQ(Reg(5), "1717171717");
    EXPECT_EQ(X(), 42);
    EXPECT_EQ(k.keyboard.AlphaRegister, "ABCDE12345");
  }
  // The print registers then print the register's text.
  Keys("OP 0 0 OP 8 1");
  EXPECT_EQ(PrintRegistersLine(k.printer.PrintRegisters), "ABCDE12345" + std::string(10, ' '));
}

TEST_F(AlphaRegisterTest, OpEightyBlanksTheRegisterButLeavesItsLettersOnTheDisplay) {
  k.keyboard.AlphaRegister = "HELLO abc?";
  Keys("5 +/- OP 8 5");
  EXPECT_TRUE(LettersShown());
  EXPECT_EQ(Cells(), "HELLO    ?");  // lower case shows as blank cells
  EXPECT_FALSE(k.machine.display.moins.Visible);
  EXPECT_FALSE(k.machine.display.Virgule.Visible);
  EXPECT_FALSE(k.machine.DisplayNegative);
  EXPECT_EQ(X(), -5);
  ASSERT_FALSE(host.sleeps.empty());
  EXPECT_EQ(host.sleeps.back(), k.program.PauseMs);  // held through the host

  Keys("OP 8 0");
  EXPECT_EQ(k.keyboard.AlphaRegister, std::string(10, ' '));
  EXPECT_TRUE(LettersShown());
  EXPECT_EQ(Cells(), "HELLO    ?");

  // The next number shown replaces the letters, also a number being keyed.
  Keys("CLR");
  EXPECT_FALSE(LettersShown());
  EXPECT_EQ(Cells(), "         0");
  Keys("OP 8 5 2");
  EXPECT_FALSE(LettersShown());
  EXPECT_EQ(Cells(), "         2");
}

TEST_F(AlphaRegisterTest, OpEightySixPrintsXAndTheFirstFiveCharacters) {
  k.keyboard.AlphaRegister = "TOTaL12345";
  Keys("1 . 5 OP 8 6");
  EXPECT_EQ(Reg(5), "3732370027");
  EXPECT_EQ(PrintFileText(), "         1.5  TOT L\r\n");  // lower case prints as a blank
  EXPECT_EQ(k.printer.paper.Tape.Lines.back(), "         1.5  TOT L");
  EXPECT_EQ(X(), 1.5);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(Reg(n), "0000000000") << n;
  EXPECT_FALSE(k.printer.paper.Channel.File);  // the printer channel is closed again
}

TEST_F(AlphaRegisterTest, OpFiftyFiveShowsPrintRegistersThreeAndFourAsLetters) {
  const struct {
    const char* register3;
    const char* register4;
    const char* cells;
  } cases[] = {
      {"0000000000", "0000000000", "          "},
      {"1314", "0000000000", "   AB     "},  // typed into the register panel: read as 0000001314
      {" 1314     ", "", "   AB     "},
      {"2317272732", "4332352716", "HELLOWORLD"},
      {"4751525355", "5660616364", "+*$@()\\%/="},
      {"6771727375", "7677010212", "#?:!^{}019"},
      // Printer characters without a picture, repeated and out-of-range codes.
      {"5054576265", "6670748099", "          "},
      {"AB13-41516", "1318191399", " A CDA  A "},  // pairs that are not digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cells);
    Keys("CLR 7");
    Reg(3) = c.register3;
    Reg(4) = c.register4;
    Keys("OP 5 5");
    EXPECT_TRUE(LettersShown());
    EXPECT_EQ(Cells(), c.cells);
    EXPECT_EQ(X(), 7);
    EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  }
}

TEST_F(AlphaRegisterTest, OpFiftySixFromTheKeysWaitsForNothing) {
  Reg(3) = "2317272732";
  Keys("3 OP 5 6");
  EXPECT_EQ(Cells(), "HELLO     ");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  Keys("+ 4 =");
  EXPECT_EQ(X(), 7);
  EXPECT_FALSE(LettersShown());
}

TEST_F(AlphaRegisterTest, OpFiftySixInARunShowsTheLettersUntilTheKeyThatAnswers) {
  Program("LBL A 2317272732 OP 0 3 OP 5 6 + 1 = R/S");
  Keys("CLR A");
  EXPECT_FALSE(k.machine.run.ProgramRunning);
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::Waiting);
  // The end of the run leaves the letters; x stays behind them.
  EXPECT_TRUE(LettersShown());
  EXPECT_EQ(Cells(), "HELLO     ");

  Keys("4");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_EQ(X(), 5);
  EXPECT_FALSE(LettersShown());
  EXPECT_EQ(Shown(), "5.");
}

TEST_F(AlphaRegisterTest, OpFiftySixReachedIndirectlyInARunDoesNotWait) {
  Program("LBL A 56 STO 1 2 2317272732 OP 0 3 9 OP IND 1 2 R/S");
  Keys("CLR A");
  EXPECT_EQ(k.keyboard.KeyWaitState, KeyWait::None);
  EXPECT_TRUE(LettersShown());
  EXPECT_EQ(Cells(), "HELLO     ");
  EXPECT_EQ(X(), 9);
}

}  // namespace
}  // namespace korva
