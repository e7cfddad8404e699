// The AOS conventions window's model: what OK writes to RAVuvo.ini, the RPN locks, one
// verb for one code, the synonym editor, defaults, and the command that shows the window.
#include "keyboard/aos_conventions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "instructions/mnemonic_table.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "shell/window_commands.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;
using testing::ReadFile;
using testing::WriteFile;

// A conventions file as an older version left it: a padded verb list, a repeated synonym.
constexpr const char* kFixture =
    "[Verbs]\r\n"
    "V20=PCT\r\n"
    "[Synonyms]\r\n"
    "V32=X/T,X:T, X%T\r\n"
    "V67=EQ ,X=T\r\n"
    "V78=STA,S+,STA\r\n";

class AosConventionsTest : public ConfigTest {
 protected:
  AosConventionsTest() {
    // Settings in a file, so that the conventions live in RAVuvo.ini beside it.
    WriteFile(data / "korva.ini", "[Parametres]\r\nMode=AOS\r\n");
    WriteFile(Conventions(), kFixture);
  }
  fs::path Conventions() const { return data / "RAVuvo.ini"; }
  const std::string& Entry(int code) const {
    return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(code)];
  }
  static int At(int code) { return ConventionIndex(code); }
  const ConventionEntry& Row(const AosConventions& w, int code) const {
    return w.entries[static_cast<std::size_t>(At(code))];
  }
};

TEST_F(AosConventionsTest, OpeningReadsTheSynonymsAndShowsTheTableEntries) {
  const AosConventions w = OpenAosConventions(k);
  EXPECT_EQ(Row(w, 32).synonyms, (std::vector<std::string>{"X/T", "X:T", " X%T"}));
  EXPECT_TRUE(Row(w, 33).synonyms.empty());
  EXPECT_EQ(Row(w, 32).verb, "X/T");
  EXPECT_EQ(Row(w, 67).verb, "EQ");  // shown without the blanks that pad the table entry
  EXPECT_EQ(Row(w, 20).verb, "PCT");
  for (const ConventionEntry& e : w.entries) EXPECT_FALSE(e.locked) << e.code;
  EXPECT_EQ(w.title, "Convention langage AOS");
}

TEST_F(AosConventionsTest, OkKeepsEverySynonymWritesNoBlanksAndStoresTheVerb) {
  AosConventions w = OpenAosConventions(k);
  ChooseConventionVerb(w, At(32), "X:T");
  SaveAosConventions(k, w);
  const std::string golden =
      ReadFile(fs::path(KORVA_SOURCE_DIR) / "tests/keyboard/data/aos_conventions_ok.ini");
  ASSERT_FALSE(golden.empty());
  EXPECT_EQ(ReadFile(Conventions()), golden);
  // The table is loaded again from what was written.
  EXPECT_EQ(Entry(32), "X:T");
  EXPECT_EQ(KeyCodeToMnemonic(k, "32", -1), "X:T");
  EXPECT_EQ(Entry(67), "EQ ");
}

TEST_F(AosConventionsTest, WithoutSaveNothingIsWritten) {
  AosConventions w = OpenAosConventions(k);
  ChooseConventionVerb(w, At(32), "X:T");
  ApplyConventionDefaults(k, w);
  EXPECT_EQ(ReadFile(Conventions()), kFixture);
  // Defaults change the table at once; the next load brings the stored verbs back.
  EXPECT_EQ(Entry(33), "   ");  // no synonyms: a blank entry
  LoadMnemonicTable(k);
  EXPECT_EQ(Entry(33), "X2 ");
}

TEST_F(AosConventionsTest, ANewVerbShowsInTheListingThatIsOpen) {
  SetStep(k, 0, "32", "");
  SetStep(k, 1, "67", "");
  k.program.area.UserLastStep = 1;
  FillProgramListing(k);
  ASSERT_TRUE(k.program.listing.Prog.Visible);
  EXPECT_EQ(k.program.listing.Lines[0], "000  32  X/T");

  AosConventions w = OpenAosConventions(k);
  ChooseConventionVerb(w, At(32), "X:T");
  ChooseConventionVerb(w, At(67), "X=T");
  SaveAosConventions(k, w);
  EXPECT_EQ(k.program.listing.Lines[0], "000  32  X:T");
  EXPECT_EQ(k.program.listing.Lines[1], "001  67  X=T");
}

TEST_F(AosConventionsTest, RpnModeLocksTheThreeCodesAndOkLeavesThemAlone) {
  k.machine.CalcMode = EntryMode::Rpn;
  AosConventions w = OpenAosConventions(k);
  const std::pair<int, const char*> locked[] = {{32, "X/Y"}, {67, "X=Y"}, {77, "X>Y"}};
  for (const auto& [code, form] : locked) {
    const ConventionEntry& e = Row(w, code);
    EXPECT_TRUE(e.locked) << code;
    EXPECT_EQ(e.verb, form);
    EXPECT_EQ(e.synonyms.back(), form);  // the RPN form is offered, and nothing can replace it
  }
  EXPECT_FALSE(Row(w, 33).locked);

  ChooseConventionVerb(w, At(67), "EQ");
  EXPECT_EQ(Row(w, 67).verb, "X=Y");
  // Another code taking an RPN form's spelling leaves the locked code as it is.
  ChooseConventionVerb(w, At(33), "X/Y");
  EXPECT_EQ(Row(w, 32).verb, "X/Y");
  ApplyConventionDefaults(k, w);
  EXPECT_EQ(Row(w, 67).verb, "X=Y");
  EXPECT_EQ(Entry(67), "X=Y");

  SaveAosConventions(k, w);
  const std::string written = ReadFile(Conventions());
  EXPECT_NE(written.find("V78=STA,S+\r\n"), std::string::npos);
  EXPECT_NE(written.find("V32=X/T,X:T, X%T\r\n"), std::string::npos) << written;  // untouched
  EXPECT_NE(written.find("V67=EQ ,X=T\r\n"), std::string::npos) << written;
  const std::string verbs = written.substr(0, written.find("[Synonyms]"));
  for (const char* key : {"V32=", "V67=", "V77="}) EXPECT_EQ(verbs.find(key), std::string::npos) << key;
  EXPECT_EQ(written.find("V77="), std::string::npos);
}

TEST_F(AosConventionsTest, OneVerbServesOneCode) {
  AosConventions w = OpenAosConventions(k);
  ChooseConventionVerb(w, At(67), " GE");  // what code 77 shows
  EXPECT_EQ(Row(w, 67).verb, "GE");
  EXPECT_EQ(Row(w, 77).verb, "");
  SaveAosConventions(k, w);
  const std::string written = ReadFile(Conventions());
  EXPECT_NE(written.find("V67=GE\r\n"), std::string::npos);
  EXPECT_EQ(written.find("V77="), std::string::npos);
  EXPECT_EQ(Entry(77), "GE ");  // an emptied code keeps its table entry
}

TEST_F(AosConventionsTest, SynonymEditorStoresTrimmedCapitalsOnceAndAtOnce) {
  AosConventions w = OpenAosConventions(k);
  SynonymBoxes boxes = OpenSynonymEditor(k, w, At(67));
  EXPECT_EQ(w.editorTitle, "Synonymes code 67");
  EXPECT_EQ(boxes[0], "EQ ");
  EXPECT_EQ(boxes[1], "X=T");
  EXPECT_EQ(boxes[2], "");

  // Every box blank: nothing is stored and the editor stays open.
  EXPECT_FALSE(StoreSynonyms(k, w, At(67), SynonymBoxes{" ", "", "\t"}));
  EXPECT_EQ(ReadFile(Conventions()), kFixture);

  EXPECT_TRUE(StoreSynonyms(k, w, At(67), SynonymBoxes{"x=t", "", " eq", "EQ", "x=t"}));
  EXPECT_EQ(Row(w, 67).synonyms, (std::vector<std::string>{"X=T", "EQ"}));
  EXPECT_EQ(Row(w, 67).verb, "X=T");
  EXPECT_NE(ReadFile(Conventions()).find("V67=X=T,EQ\r\n"), std::string::npos);

  // A code without synonyms offers its table entry.
  boxes = OpenSynonymEditor(k, w, At(45));
  EXPECT_EQ(w.editorTitle, "Synonymes code 45");
  EXPECT_EQ(boxes[0], "YX");
  EXPECT_EQ(boxes[1], "");
}

TEST_F(AosConventionsTest, TheEditorTakesItsTitleFromTheLanguageFile) {
  std::string lines;
  for (int i = 1; i < 75; ++i) lines += "x\r\n";
  WriteFile(program / "korvaEN.lan", lines + "  Synonyms of code \r\n");
  k.config.LanguageCode = "EN";
  AosConventions w = OpenAosConventions(k);
  OpenSynonymEditor(k, w, At(20));
  EXPECT_EQ(w.editorTitle, "Synonyms of code 20");
}

TEST_F(AosConventionsTest, TheCommandShowsTheWindowOutsideLearnMode) {
  const WindowCommand* command = FindCommand(AltCommands(), "W");
  ASSERT_NE(command, nullptr);
  host.timers[TimerId::Timer1] = 500;
  ChildForm during = ChildForm::None;
  host.onShowAosConventions = [&] { during = k.shell.menus.OpenChildForm; };
  RunWindowCommand(k, *command);
  EXPECT_EQ(host.aosConventionsShown, 1);
  EXPECT_EQ(during, ChildForm::Fconv);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  EXPECT_FALSE(k.notBuilt.Called("ShowAosConventions"));

  k.keyboard.LrnMode = true;
  RunWindowCommand(k, *command);
  EXPECT_EQ(host.aosConventionsShown, 1);
}

}  // namespace
}  // namespace korva
