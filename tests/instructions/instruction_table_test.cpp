/*
 * Checks that the instruction table gives consistent answers whether an entry is looked up by
 * code, by key text or by mnemonic.
 */
#include "instructions/instruction_table.h"

#include <gtest/gtest.h>

namespace korva {
namespace {

TEST(InstructionTable, EachEntryIsFoundByItsCodeAndItsKeyText) {
  for (int code = 0; code < kTableEntries; ++code) {
    const Instruction& i = InstructionOf(code);
    EXPECT_EQ(i.code, code);
    // Passes for all codes only if no two entries share a key text.
    EXPECT_EQ(CodeOfKey(i.key), code) << i.key;
  }
}

TEST(InstructionTable, KeyTextsReadAsStepCodesDo) {
  struct Case {
    const char* text;
    int code;
  };
  // From 100 on, a digit and a capital stand for the code: 1A is 100, 1Z is 100 + 25 = 125, 2I is
  // 126 + 8 = 134. The next code, 135, is 3A, so 2J has none.
  const Case cases[] = {
      {"5", 5},    {"5 ", 5},     {" 42", 42}, {"1A", 100},      {"1Z", 125},     {"2I", 134},
      {"3E", 139}, {"XX", kThirdLayerToggleCode}, {"YY", kThirdLayerSwitchCode},
      {"", kNoCode}, {"ZZ", kNoCode}, {"2J", kNoCode}, {"100", kNoCode}, {"1a", kNoCode}, {"~AB", kNoCode},
  };
  for (const Case& c : cases) EXPECT_EQ(CodeOfKey(c.text), c.code) << '"' << c.text << '"';
}

TEST(InstructionTable, MnemonicsNameTheirCodes) {
  // Checked while compiling, so a wrong code stops the build.
  static_assert(CodeOf("STO") == 42);
  static_assert(CodeOf("SB*") == 26);
  static_assert(CodeOf("A''") == 135);
  static_assert(InstructionOf(CodeOf("GTO")).indirect == CodeOf("GT*"));
}

}  // namespace
}  // namespace korva
