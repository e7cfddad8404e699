// The mnemonic table: built-ins, the user's verbs in RAVuvo.ini or the key store, the RPN
// forms, the migration of old files, and walks over steps that switch the seven forms.
#include "instructions/mnemonic_table.h"

#include <gtest/gtest.h>

#include <string>

#include "config/config_fixture.h"
#include "config/key_store.h"
#include "base/text_codec.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::FakeHost;
using testing::ReadFile;
using testing::WriteFile;

const std::string& Entry(const Korva& k, int code) {
  return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(code)];
}

TEST(MnemonicTableDefaults, EveryEntryIsThreeCharactersAndSpotChecksHold) {
  FakeHost host;
  Korva k(host);
  for (int code = 0; code < kInstructionCodes; ++code) {
    EXPECT_EQ(CharCount(Entry(k, code)), 3u) << code;
  }
  const std::pair<int, const char*> spots[] = {
      {0, "0  "},   {10, "E' "},  {21, "2nd"},  {24, "CE "},  {27, "27 "},  {53, "(  "},
      {92, "RTN"},  {99, "PRT"},  {100, "KEY"}, {114, "CA*"}, {124, "FRC"}, {125, "   "},
      {126, "RPN"}, {127, "ALG"}, {133, "NZR"}, {134, "INP"}, {135, "A''"}, {139, "E''"},
  };
  for (const auto& [code, text] : spots) EXPECT_EQ(Entry(k, code), text) << code;
}

TEST(KeyCodeToMnemonic, LetterCodesAndMarkers) {
  FakeHost host;
  Korva k(host);
  const std::pair<const char*, const char*> cases[] = {
      {"2B", "ALG"}, {"3E", "E''"}, {"1Z", "   "}, {"1A", "KEY"}, {"1Y", "FRC"}, {"2I", "INP"},
      {"3A", "A''"}, {"ZZ", "ZZ"},  {"XX", "XX"},  {"YY", "YY"},  {"  ", "  "},
      // Letters past the end of a group name nothing: they come back as they are.
      {"2J", "2J"},  {"3F", "3F"},  {"4A", "4A"},  {"1a", "1a"},
  };
  for (const auto& [code, mnemonic] : cases) EXPECT_EQ(KeyCodeToMnemonic(k, code, -1), mnemonic) << code;
}

class ConventionsTest : public ConfigTest {
 protected:
  // Settings in a file, so that the conventions come from RAVuvo.ini.
  void UseIniStore() { WriteFile(data / "korva.ini", "[Parametres]\r\nMode=AOS\r\n"); }
  fs::path Conventions() const { return data / "RAVuvo.ini"; }
  fs::path Scratch() const { return data / "RAVuvo.sav"; }
};

TEST_F(ConventionsTest, NoFileGivesDefaultsAndRpnModeGivesTheSevenRpnForms) {
  UseIniStore();
  LoadMnemonicTable(k);
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable, DefaultMnemonics());

  k.machine.CalcMode = EntryMode::Rpn;
  LoadMnemonicTable(k);
  for (const auto& form : RpnMnemonicForms) EXPECT_EQ(Entry(k, form.code), form.rpn) << form.code;
  EXPECT_EQ(Entry(k, 42), "STO");
}

TEST_F(ConventionsTest, VerbsArePaddedOrCutAndSynonymsAreReadApart) {
  UseIniStore();
  WriteFile(Conventions(),
             "[Verbs]\r\nV07=AB\r\nV20=PERCENT\r\nV125=ZZZ\r\nV126=XXX\r\nV67=X=T\r\nV33=\r\n"
             "[Synonyms]\r\nV32=X/T,X:T, X%T\r\n");
  LoadMnemonicTable(k);
  EXPECT_EQ(Entry(k, 7), "AB ");
  EXPECT_EQ(Entry(k, 20), "PER");
  EXPECT_EQ(Entry(k, 125), "ZZZ");
  EXPECT_EQ(Entry(k, 126), "RPN");  // V126 is never read
  EXPECT_EQ(Entry(k, 67), "X=T");
  EXPECT_EQ(Entry(k, 33), "X2 ");   // an empty value keeps the default
  EXPECT_EQ(Entry(k, 32), "X/T");   // synonyms are no verbs
  EXPECT_EQ(ReadMnemonicSynonyms(k, 32), (std::vector<std::string>{"X/T", "X:T", " X%T"}));
  EXPECT_TRUE(ReadMnemonicSynonyms(k, 67).empty());

  // In RPN mode the RPN form wins over the user's verb.
  k.machine.CalcMode = EntryMode::Rpn;
  LoadMnemonicTable(k);
  EXPECT_EQ(Entry(k, 67), "X=Y");
  EXPECT_EQ(Entry(k, 7), "AB ");
}

TEST_F(ConventionsTest, BrokenFilesLeaveTheDefaults) {
  UseIniStore();
  const std::string broken[] = {
      std::string("\0\0\xff\xfe[Verbs]\0V07=AB", 17),  // not text at all
      "V07=AB\r\nV08\r\n=== \r\n[Verbs\r\n",          // no section
      "[Verbs]\r\nV07\r\n=AB\r\nV08 CD\r\n",          // keys without values
      "",
  };
  for (const auto& bytes : broken) {
    WriteFile(Conventions(), bytes);
    LoadMnemonicTable(k);
    EXPECT_EQ(k.instructions.mnemonics.MnemonicTable, DefaultMnemonics());
  }
}

TEST_F(ConventionsTest, OldLanguageSectionIsRenamedAndRead) {
  UseIniStore();
  const std::string old = "; kept\r\n[Language]\r\nV07=AB\nV08=CD\r\n [Language]";
  WriteFile(Conventions(), old);
  LoadMnemonicTable(k);
  EXPECT_EQ(ReadFile(Conventions()), "; kept\r\n[Verbs]\r\nV07=AB\nV08=CD\r\n [Language]");
  EXPECT_FALSE(fs::exists(Scratch()));
  EXPECT_EQ(Entry(k, 7), "AB ");
  EXPECT_EQ(Entry(k, 8), "CD ");
  EXPECT_EQ(host.eventsProcessed, 1);

  // Only an exact header is migrated: a file without one is left as it is.
  const std::string current = " [Language]\r\nV07=AB\r\n";
  WriteFile(Conventions(), current);
  LoadMnemonicTable(k);
  EXPECT_EQ(ReadFile(Conventions()), current);
  EXPECT_EQ(Entry(k, 7), "7  ");
}

TEST_F(ConventionsTest, MigrationThatCannotWriteItsCopyKeepsTheOldFile) {
  UseIniStore();
  const std::string old = "[Language]\r\nV07=AB\r\n";
  WriteFile(Conventions(), old);
  fs::create_directories(Scratch());  // the copy cannot be written
  LoadMnemonicTable(k);
  EXPECT_EQ(ReadFile(Conventions()), old);
  EXPECT_TRUE(fs::is_directory(Scratch()));
  EXPECT_EQ(Entry(k, 7), "7  ");  // [Verbs] is not there yet
}

TEST_F(ConventionsTest, KeyStoreTakesTheFileOverOnce) {
  // No korva.ini anywhere: the settings live in the key store.
  WriteFile(Conventions(), "[Verbs]\r\nV07=AB\r\n[Synonyms]\r\nV32=X/T,X:T\r\n");
  LoadMnemonicTable(k);
  EXPECT_EQ(Entry(k, 7), "AB ");
  EXPECT_FALSE(fs::exists(Conventions()));
  EXPECT_TRUE(fs::exists(Scratch()));
  EXPECT_EQ(RegistryQueryValue(k, "Software\\Korva\\Emulateur\\Language\\Verbs", "V07"), "AB");
  EXPECT_EQ(ReadMnemonicSynonyms(k, 32), (std::vector<std::string>{"X/T", "X:T"}));

  // The next load reads the key store only.
  WriteFile(Scratch(), "[Verbs]\r\nV07=ZZ\r\n");
  LoadMnemonicTable(k);
  EXPECT_EQ(Entry(k, 7), "AB ");
}

TEST_F(ConventionsTest, KeyStoreLeavesAFileThatIsNoIniWhereItIs) {
  const std::string picture("BM\0\0[Verbs]\r\nV07=AB\r\n", 22);
  WriteFile(Conventions(), picture);
  LoadMnemonicTable(k);
  EXPECT_EQ(ReadFile(Conventions()), picture);
  EXPECT_FALSE(fs::exists(Scratch()));
  EXPECT_EQ(RegistryQueryValue(k, "Software\\Korva\\Emulateur\\Language\\Verbs", "V07"), std::nullopt);
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable, DefaultMnemonics());
}

// A walk over steps switches the seven forms from the step after an RPN or ALG step, and
// leaves the table as it found it, user verbs included.
TEST_F(ConventionsTest, WalkSwitchesFormsPerStepAndRestoresTheTable) {
  UseIniStore();
  WriteFile(Conventions(), "[Verbs]\r\nV67=X=T\r\nV95=EGL\r\n");
  LoadMnemonicTable(k);
  const MnemonicArray before = k.instructions.mnemonics.MnemonicTable;

  // 0 "=", 1 RPN, 2 "=", 3 ALG, 4 "=".
  const char* codes[] = {"95", "2A", "95", "2B", "95"};
  for (int i = 0; i < 5; ++i) SetStep(k, i, codes[i], KeyCodeToMnemonic(k, codes[i], i));
  std::vector<std::string> seen;
  {
    MnemonicWalk walk(k);
    for (int i = 0; i < 5; ++i) {
      walk.EnterStep(i);
      seen.push_back(KeyCodeToMnemonic(k, codes[i], i));
      seen.push_back(Entry(k, 67));
    }
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"EGL", "X=T", "RPN", "X=T", "[E]", "X=Y", "ALG", "X=Y",
                                            "EGL", "X=T"}));
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable, before);
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTableMode, "   ");

  // A writer that starts in the AOS forms, in RPN mode: the table keeps its RPN forms after.
  k.machine.CalcMode = EntryMode::Rpn;
  LoadMnemonicTable(k);
  const MnemonicArray rpn = k.instructions.mnemonics.MnemonicTable;
  {
    MnemonicWalk walk(k, "ALG");
    walk.EnterStep(0);
    EXPECT_EQ(KeyCodeToMnemonic(k, "95", 0), "EGL");
  }
  EXPECT_EQ(k.instructions.mnemonics.MnemonicTable, rpn);
}

}  // namespace
}  // namespace korva
