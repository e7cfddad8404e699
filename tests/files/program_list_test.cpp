// The program list: its file read and written (headings, separator lines, the stand-in name
// without a language code, the RPN list), editing it, closing the window with and without a
// choice, opening the program chosen, and the outside editor with the reload question.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/settings_store.h"
#include "core/korva.h"
#include "files/outside_programs.h"
#include "files/program_files.h"
#include "files/program_list.h"
#include "program/program_memory.h"
#include "shell/window_commands.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

std::string Golden(const std::string& name) {
  return ReadFile(fs::path(KORVA_SOURCE_DIR) / "tests" / "files" / "data" / name);
}

const std::string kSeparatorName(72, '-');

class ProgramListTest : public ::testing::Test {
 protected:
  ProgramListTest() {
    for (const char* d : {"program", "data", "config", "progs"}) fs::create_directories(root / d);
    k.config.env.ProgramFolder = (root / "program").string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = (root / "data").string();
    k.config.LanguageCode = "FR";
    WriteFile(root / "data" / "korva.ini", "[Parametres]\r\nAutoLoad=Non\r\n");
  }

  std::string Setting(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  // A program file holding LBL <label> R/S.
  std::string Program(const std::string& name, const std::string& label) {
    const fs::path file = root / "progs" / name;
    WriteFile(file, "LBL " + label + " R/S\r\n");
    return file.string();
  }
  std::string Step(int n) const { return k.program.memory.StepCodes[static_cast<std::size_t>(n)]; }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(ProgramListTest, TheGoldenFileReadsAndWritesBackAsItWas) {
  const std::vector<ProgramListEntry> expected{
      {"Jeux", "--"},
      {"Lunar lander", "/home/u/progs/lander.t59"},
      {kSeparatorName, "--"},
      {"Thèmes d'été", "/home/u/progs/été.t58"},
  };
  const std::vector<ProgramListEntry> entries = ParseProgramList(Golden("golden.pgl"));
  EXPECT_EQ(entries, expected);
  EXPECT_TRUE(IsHeading(entries[0]));
  EXPECT_FALSE(IsSeparatorLine(entries[0]));
  EXPECT_FALSE(IsHeading(entries[1]));
  EXPECT_TRUE(IsSeparatorLine(entries[2]));
  EXPECT_EQ(ProgramListBytes(entries), Golden("golden.pgl"));
}

TEST_F(ProgramListTest, LinesOfOtherFormsAreReadAsTheyCan) {
  struct Case {
    const char* bytes;
    std::vector<ProgramListEntry> entries;
  };
  const Case cases[] = {
      // An older list with "#" between the texts, and LF line ends.
      {"Game#/p/game.t59#\nTwo#/p/two.t58\n", {{"Game", "/p/game.t59"}, {"Two", "/p/two.t58"}}},
      // Character 31 wins over "#" in a line that has it.
      {"A#1\x1f/p/a#b.t59\x1f\r\n", {{"A#1", "/p/a#b.t59"}}},
      // No separator: skipped. No second one: the rest of the line.
      {"no separator here\r\nX\x1f/p/x.t59\r\n", {{"X", "/p/x.t59"}}},
      // UTF-8 is taken as it is.
      {"\xC3\xA9t\xC3\xA9\x1f/p/e.t59\x1f\r\n", {{"été", "/p/e.t59"}}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseProgramList(c.bytes), c.entries) << c.bytes;
  // What was read with "#" is written with character 31, both texts trimmed.
  EXPECT_EQ(ProgramListBytes({{" Game ", " /p/game.t59 "}}), "Game\x1f/p/game.t59\x1f\r\n");
}

TEST_F(ProgramListTest, EachModeAndLanguageHasItsListAndTheNameWithoutCodeStandsIn) {
  EXPECT_EQ(ProgramListFileName(k), (root / "data" / "korvaFR.pgl").string());
  ProgramList aos = OpenProgramList(k);
  EXPECT_EQ(aos.browsePatterns, (std::vector<std::string>{"*.t59", "*.lst", "*.t58"}));
  AddSeparatorLine(aos);
  CloseProgramList(k, aos, false);

  k.machine.CalcMode = EntryMode::Rpn;
  EXPECT_EQ(ProgramListFileName(k), (root / "data" / "korvaFRRPN.pgl").string());
  // No korvaFRRPN.pgl: korvaRPN.pgl is read, and written again under its own name.
  WriteFile(root / "data" / "korvaRPN.pgl", "Old#/p/old.rpn\r\n");
  ProgramList rpn = OpenProgramList(k);
  EXPECT_EQ(rpn.browsePatterns, std::vector<std::string>{"*.rpn"});
  EXPECT_EQ(rpn.entries, (std::vector<ProgramListEntry>{{"Old", "/p/old.rpn"}}));
  CloseProgramList(k, rpn, false);
  EXPECT_EQ(ReadFile(root / "data" / "korvaRPN.pgl"), "Old\x1f/p/old.rpn\x1f\r\n");
  EXPECT_FALSE(fs::exists(root / "data" / "korvaFRRPN.pgl"));
  // The AOS list is untouched.
  EXPECT_EQ(ReadFile(root / "data" / "korvaFR.pgl"), kSeparatorName + "\x1f--\x1f\r\n");

  // Neither file: an empty list, written under the language's name.
  k.machine.CalcMode = EntryMode::Aos;
  k.config.LanguageCode = "EN";
  ProgramList none = OpenProgramList(k);
  EXPECT_TRUE(none.entries.empty());
  EXPECT_EQ(none.filePath, (root / "data" / "korvaEN.pgl").string());
}

TEST_F(ProgramListTest, AnAddedFileIsNamedByTheFirstLineOfItsHelp) {
  const std::string helped = Program("helped.t59", "A");
  WriteFile(root / "progs" / "helped.hlp", "  Lunar lander  \r\nsecond line\r\n");
  const std::string blank = Program("blank.v2.t59", "B");
  WriteFile(root / "progs" / "blank.hlp", "\r\nsecond line\r\n");
  const std::string bare = Program("bare.t58", "C");
  EXPECT_EQ(ProgramDisplayName(helped), "Lunar lander");
  EXPECT_EQ(ProgramDisplayName(blank), "blank.v2.t59");
  EXPECT_EQ(ProgramDisplayName(bare), "bare.t58");

  ProgramList list;
  AddProgramFile(list, bare);  // no selection: first
  AddProgramFile(list, helped);
  EXPECT_EQ(list.entries, (std::vector<ProgramListEntry>{{"Lunar lander", helped}, {"bare.t58", bare}}));
  EXPECT_EQ(list.selected, 0);
  SelectEntry(list, 1);
  AddProgramFile(list, blank);  // before the selected entry
  EXPECT_EQ(list.entries[1].path, blank);
  EXPECT_EQ(list.selected, 1);
}

TEST_F(ProgramListTest, EditingMovesRenamesAndRemovesTheSelectedEntry) {
  ProgramList list;
  list.entries = {{"a", "/p/a.t59"}, {"b", "/p/b.t59"}};
  AddHeading(list, "   ");  // a blank heading is not added
  EXPECT_EQ(list.entries.size(), 2u);
  SelectEntry(list, 1);
  AddHeading(list, "  Games ");
  EXPECT_EQ(list.entries[1], (ProgramListEntry{"Games", "--"}));
  AddSeparatorLine(list);
  EXPECT_TRUE(IsSeparatorLine(list.entries[1]));
  EXPECT_EQ(list.selected, 1);

  MoveSelectedEntry(list, true);
  EXPECT_EQ(list.selected, 0);
  EXPECT_TRUE(IsSeparatorLine(list.entries[0]));
  MoveSelectedEntry(list, true);  // the first entry stays first
  EXPECT_EQ(list.selected, 0);
  SelectEntry(list, 3);
  MoveSelectedEntry(list, false);  // the last stays last
  EXPECT_EQ(list.selected, 3);
  EXPECT_EQ(list.entries[3].name, "b");

  RenameSelectedEntry(list, " Bee ");
  EXPECT_EQ(list.entries[3], (ProgramListEntry{" Bee ", "/p/b.t59"}));
  RemoveSelectedEntry(list);
  EXPECT_EQ(list.entries.size(), 3u);
  EXPECT_EQ(list.selected, -1);
  MoveSelectedEntry(list, false);  // nothing without a selection
  RemoveSelectedEntry(list);
  EXPECT_EQ(list.entries.size(), 3u);
}

TEST_F(ProgramListTest, OnlyADoubleClickOnAProgramChoosesTheCloseBoxAndEscChooseNothing) {
  WriteFile(root / "data" / "korvaFR.pgl", "Games\x1f--\x1f\r\nA\x1f/p/a.t59\x1f\r\n");
  ProgramList list = OpenProgramList(k);
  EXPECT_FALSE(list.autoLoad);
  EXPECT_EQ(ActivateEntry(list, 0), EntryActivation::EditHeading);
  AddSeparatorLine(list);
  EXPECT_EQ(ActivateEntry(list, 0), EntryActivation::Nothing);
  EXPECT_EQ(ActivateEntry(list, 7), EntryActivation::Nothing);

  // A program entry selected, the box ticked, then the close box or Esc: no choice, the
  // setting as it was, but the list written.
  SelectEntry(list, 2);
  list.autoLoad = true;
  EXPECT_EQ(CloseProgramList(k, list, false), "");
  EXPECT_EQ(Setting("Parametres", "AutoLoad"), "Non");
  EXPECT_EQ(ParseProgramList(ReadFile(root / "data" / "korvaFR.pgl")).size(), 3u);

  // The double click: the entry and the box's setting.
  EXPECT_EQ(ActivateEntry(list, 2), EntryActivation::Open);
  EXPECT_EQ(CloseProgramList(k, list, true), "/p/a.t59");
  EXPECT_EQ(Setting("Parametres", "AutoLoad"), "Oui");
  EXPECT_TRUE(OpenProgramList(k).autoLoad);
}

TEST_F(ProgramListTest, TheProgramChosenIsOpenedAndNothingElseChangesMemory) {
  const std::string a = Program("a.t59", "A");
  WriteFile(root / "data" / "korvaFR.pgl", "A\x1f" + a + "\x1f\r\nGone\x1f/nowhere/gone.t59\x1f\r\n");
  SetStep(k, 0, "91", "");
  int choose = -1;  // the entry double-clicked, -1: the window closed with the first selected
  host.onShowProgramList = [&] {
    ProgramList list = OpenProgramList(k);
    SelectEntry(list, 0);
    if (choose >= 0) ActivateEntry(list, choose);
    return CloseProgramList(k, list, choose >= 0);
  };

  // Closed without a choice: nothing opened.
  RunWindowCommand(k, *FindCommand(AltCommands(), "L"));
  EXPECT_EQ(host.programListsShown, 1);
  EXPECT_FALSE(k.notBuilt.Called("ShowProgramList"));
  EXPECT_EQ(Step(0), "91");
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);

  // A file that cannot be read: memory and the program file as they were.
  choose = 1;
  ShowProgramList(k);
  EXPECT_EQ(Step(0), "91");
  EXPECT_EQ(k.shell.ProgramFilePath, "");

  choose = 0;
  ShowProgramList(k);
  EXPECT_EQ(Step(0), "76");
  EXPECT_EQ(Step(1), "11");
  EXPECT_EQ(k.shell.ProgramFilePath, a);

  // Not in learn mode.
  k.keyboard.LrnMode = true;
  ShowProgramList(k);
  EXPECT_EQ(host.programListsShown, 3);
}

TEST_F(ProgramListTest, TheEditorStartsWithThePathAsItsArgumentAndTheReloadIsAsked) {
  const std::string path = Program("my prog \"x\".t58", "A");
  k.shell.ProgramFilePath = path;
  ASSERT_TRUE(OpenProgramByExtension(k));
  k.files.AskReloadAfterEdit = true;

  // No editor chosen: the default one; the user says no, memory stays.
  WriteFile(path, "LBL B R/S\r\n");
  RunWindowCommand(k, *FindCommand(AltCommands(), "E"));
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, std::string(kDefaultTextEditor));
  EXPECT_EQ(host.started[0].args, std::vector<std::string>{path});
  EXPECT_EQ(host.reloadQuestions.size(), 1u);
  EXPECT_EQ(Step(1), "11");

  // The file gone meanwhile (saved under another name): the reload reads it first and
  // keeps memory.
  fs::rename(path, path + ".bak");
  host.reloadAnswers = {true};
  EditProgramExternally(k);
  EXPECT_EQ(host.reloadQuestions.size(), 2u);
  EXPECT_EQ(Step(1), "11");
  EXPECT_FALSE(k.machine.LedShowsText);
}

TEST_F(ProgramListTest, WithoutAProgramFileTheSaveDialogComesFirst) {
  EditProgramExternally(k);  // the dialog cancelled
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_TRUE(host.started.empty());
  k.keyboard.LrnMode = true;
  EditProgramExternally(k);
  EXPECT_EQ(host.saveDialogs.size(), 1u);
}

}  // namespace
}  // namespace korva
