/*
 * Checks the translation between the calculator's mnemonics and the keywords of the .prg text
 * format, in both directions. Going out, a mnemonic is matched to a code and the code to its
 * keyword; coming in, a keyword gives a code and then a mnemonic. Text with no counterpart passes
 * through unchanged both ways, and the raw code lookup returns an empty optional for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/korva.h"
#include "files/sim59_keywords.h"
#include "instructions/mnemonic_table.h"
#include "support/fake_host.h"

namespace korva {
namespace {

class Sim59KeywordsTest : public ::testing::Test {
 protected:
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(Sim59KeywordsTest, MnemonicsOfEitherEntryModeAreWrittenAsTheirCodesKeyword) {
  struct Case {
    const char* mnemonic;
    const char* keyword;
  };
  // Padding is ignored ("*  " gives "x"), and a bare code such as 27 can have a keyword too. PCT
  // and NOP share the keyword NOP, so writing loses the difference between them.
  const Case cases[] = {
      {"RTN", "INV SBR"}, {"CLX", "CE"},    {"X/Y", "X<->T"}, {"DWN", "("},     {"LTX", ")"},
      {"X=Y", "X=T"},     {"X>Y", "X>=T"},  {"[E]", "="},     {"*  ", "x"},     {"NOP", "NOP"},
      {"PCT", "NOP"},     {"SB*", "2nd"},   {"27", "2nd INV"}, {"PD*", "PRD IND"}, {"E' ", "E'"},
      {"STA", "SIGMA+"},  {"WRI", "WRITE"}, {"STO", "STO"},
      // No keyword: operands, codes 41/46/51/56, the program's own instructions, text.
      {"01", "01"},       {"41", "41"},     {"56", "56"},     {"KEY", "KEY"},   {"~AB", "~AB"},
  };
  for (const Case& c : cases) EXPECT_EQ(MnemonicToSim59Name(k, c.mnemonic), c.keyword) << c.mnemonic;
}

TEST_F(Sim59KeywordsTest, AUsersVerbIsRecognisedWhenWriting) {
  // Renaming code 42 shows that the lookup uses this calculator's current table: MEM leads to 42,
  // whose keyword is still STO.
  SetMnemonicEntry(k, 42, "MEM");
  EXPECT_EQ(MnemonicToSim59Name(k, "MEM"), "STO");
}

TEST_F(Sim59KeywordsTest, KeywordsReadAsTheFirstCodeThatHasThem) {
  struct Case {
    const char* keyword;
    int code;  // -1: no keyword
  };
  // Case matters here: "2nd" is 21 but "2ND" is 26, and "lbl" is no keyword, though x is accepted
  // either way. Blanks around a keyword are dropped.
  const Case cases[] = {
      {"NOP", 20}, {"x", 65},       {"X", 65},    {"INV SBR", 92}, {" LBL ", 76}, {"E'", 10},
      {"2nd", 21}, {"2ND", 26},     {"2ND INV", 27}, {"SIGMA+", 78}, {"lbl", -1}, {"01", -1}, {"", -1},
  };
  for (const Case& c : cases) {
    const auto code = Sim59KeywordCode(c.keyword);
    EXPECT_EQ(code.value_or(-1), c.code) << c.keyword;
  }
  EXPECT_EQ(Sim59NameToMnemonic(k, "INV SBR"), "RTN");
  EXPECT_EQ(Sim59NameToMnemonic(k, "12"), "12");
}

}  // namespace
}  // namespace korva
