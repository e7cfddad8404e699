// Written mnemonics back to key codes and to the keys that carry them.
#include "instructions/mnemonic_to_code.h"

#include <gtest/gtest.h>

#include <string>

#include "instructions/mnemonic_table.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::FakeHost;

void UseRpnForms(Korva& k) {
  for (const auto& form : RpnMnemonicForms) {
    k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(form.code)] = form.rpn;
  }
}

TEST(MnemonicToKeyCode, EverySpellingFamily) {
  FakeHost host;
  Korva k(host);
  const std::pair<const char*, const char*> cases[] = {
      // Codes pass as they are, digits get two characters.
      {"42", "42"}, {"1H", "1H"}, {"3E", "3E"}, {"5", "05"}, {"05", "05"}, {" 7 ", "07"}, {"0", "00"},
      // Built-in mnemonics, also of unassigned codes, and the program's own instructions.
      {"STO", "42"}, {"CE", "24"}, {"(", "53"}, {"E'", "10"}, {"A''", "3A"}, {"E''", "3E"},
      {"CUT", "1E"}, {"FRC", "1Y"}, {"RPN", "2A"}, {"INP", "2I"}, {"2nd", "21"}, {"RTN", "92"},
      // Further spellings.
      {"%", "20"}, {"CLX", "24"}, {"X:T", "32"}, {"X%T", "32"}, {"X/Y", "32"}, {"X<->T", "32"},
      {"X^2", "33"}, {"X\xC2\xB2", "33"}, {"X1", "35"}, {"P>R", "37"}, {"Y^X", "45"}, {"ABS", "50"},
      {"DOWN", "53"}, {"LTX", "54"}, {"PR*", "64"}, {"X=T", "67"}, {"X=Y", "67"}, {"X>T", "77"},
      {"X>Y", "77"}, {"S+", "78"}, {"SIG", "78"}, {"@", "79"}, {"AVG", "79"}, {"GO*", "83"},
      {"INV SBR", "92"}, {"CHS", "94"}, {"[E]", "95"}, {"WRT", "96"},
  };
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(MnemonicToKeyCode(k, text), code) << text;
  }
  EXPECT_FALSE(k.instructions.mnemonics.textReport.ProgramTextError);
}

TEST(MnemonicToKeyCode, UnknownTextIsReportedWhereAReportIsOpen) {
  FakeHost host;
  Korva k(host);
  auto& report = k.instructions.mnemonics.textReport;
  k.program.ProgramPointer = 12;
  EXPECT_EQ(MnemonicToKeyCode(k, "FOO"), "00");
  EXPECT_TRUE(report.ProgramTextError);
  EXPECT_TRUE(report.ReportLines.empty());  // no report open: the line is dropped

  report = {};
  report.ReportOpen = true;
  EXPECT_EQ(MnemonicToKeyCode(k, "FOO "), "00");
  EXPECT_EQ(MnemonicToKeyCode(k, ""), "00");
  EXPECT_EQ(MnemonicToKeyCode(k, "stO"), "00");  // capitals and small letters differ
  EXPECT_EQ(MnemonicToKeyCode(k, "5\xCF\x8C"), "00");  // two characters, three bytes: no code (found by fuzzing)
  EXPECT_TRUE(report.ProgramTextError);
  EXPECT_EQ(report.ReportLines,
            (std::vector<std::string>{" Step 012 unknow FOO ", " Step 012 unknow ", " Step 012 unknow stO",
                                      " Step 012 unknow 5\xCF\x8C"}));
}

TEST(MnemonicToKeyCode, TableEntriesFollowTheModeAndTheUserVerbs) {
  FakeHost host;
  Korva k(host);
  EXPECT_EQ(MnemonicToKeyCode(k, "DWN"), "00");
  UseRpnForms(k);
  EXPECT_EQ(MnemonicToKeyCode(k, "DWN"), "53");

  // A user verb equal to another code's spelling is found at the lower code.
  k.instructions.mnemonics.MnemonicTable[20] = "CLX";
  EXPECT_EQ(MnemonicToKeyCode(k, "CLX"), "20");
  // A verb of two characters reads back from its trimmed form.
  k.instructions.mnemonics.MnemonicTable[61] = "GT ";
  EXPECT_EQ(MnemonicToKeyCode(k, "GT"), "61");
  EXPECT_EQ(MnemonicToKeyCode(k, "GTO"), "61");  // the built-in still counts
}

TEST(MnemonicToKeyPosition, KeysAndLayers) {
  FakeHost host;
  Korva k(host);
  struct Case {
    const char* text;
    KeyPosition position;
  };
  const Case cases[] = {
      {"STO", {3, 1, 0}}, {"X2", {2, 2, 0}}, {"X^2", {2, 2, 0}}, {"EQ", {5, 1, 2}}, {"X=T", {5, 1, 2}},
      {"KEY", {8, 0, 3}}, {"INV", {1, 1, 0}}, {"=", {8, 4, 0}}, {"7", {5, 1, 0}}, {"%", {1, 4, 2}},
      {"WRI", {8, 0, 2}}, {"LE", {6, 1, 3}}, {"SND", {8, 4, 3}}, {"IND", {3, 4, 2}},
      {"X", {}}, {"CLX", {}}, {"DWN", {}}, {"RTN", {}}, {"", {}}, {"STOP", {}}, {"sto", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(MnemonicToKeyPosition(k, c.text), c.position) << c.text;

  UseRpnForms(k);
  EXPECT_EQ(MnemonicToKeyPosition(k, "CLX"), (KeyPosition{1, 3, 0}));
  EXPECT_EQ(MnemonicToKeyPosition(k, "DWN"), (KeyPosition{4, 2, 0}));
  EXPECT_EQ(MnemonicToKeyPosition(k, "[E]"), (KeyPosition{8, 4, 0}));
  EXPECT_EQ(MnemonicToKeyPosition(k, "X=Y"), (KeyPosition{5, 1, 2}));
}

}  // namespace
}  // namespace korva
