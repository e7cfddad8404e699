// The text editor in force and its chooser editeur (nothing stored, a one-character path, a
// stored path whose folder is gone, OK writing, the close box writing nothing), and Actu's
// question after ALT E (Yes reads the file again, No leaves memory and LedShowsText alone).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "config/settings_store.h"
#include "core/korva.h"
#include "files/outside_programs.h"
#include "files/program_files.h"
#include "files/program_list.h"
#include "shell/window_commands.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

class OutsideProgramsTest : public ::testing::Test {
 protected:
  OutsideProgramsTest() {
    for (const char* d : {"program", "data", "config", "bin"}) fs::create_directories(root / d);
    k.config.env.ProgramFolder = (root / "program").string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = (root / "data").string();
    k.config.LanguageCode = "FR";
    WriteFile(root / "data" / "korva.ini", "[Parametres]\r\nAutoLoad=Non\r\n");
  }
  std::string Setting(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  void Store(const std::string& key, const std::string& value) {
    WriteConfigValue(k, "Programmes", key, value, GetConfigStore(k));
  }
  std::string Step(int n) const { return k.program.memory.StepCodes[static_cast<std::size_t>(n)]; }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(OutsideProgramsTest, TheEditorChooserOpensOnTheStoredPathOrTheDefault) {
  const std::string bin = (root / "bin").string();
  const std::string defaultEditor(kDefaultTextEditor), defaultFolder(kDefaultTextEditorFolder);
  const struct {
    std::optional<std::string> stored;  // nullopt: nothing stored
    std::string path;
    std::string folder;
  } cases[] = {
      {std::nullopt, defaultEditor, defaultFolder},
      {"x", defaultEditor, defaultFolder},  // one character names no program
      {"   ", defaultEditor, defaultFolder},
      {"  " + bin + "/kate ", bin + "/kate", bin},
      // A folder that no longer exists: the path shows, the lists stay where they were.
      {"/no/such/folder/ed", "/no/such/folder/ed", defaultFolder},
      // A drive form keeps its folders only, which are not here either.
      {"C:\\Windows\\notepad.exe", "C:\\Windows\\notepad.exe", defaultFolder},
  };
  for (const auto& c : cases) {
    if (c.stored) Store("HLPEditor", *c.stored);
    const EditorChoice choice = OpenEditorChoice(k);
    const std::string what = c.stored.value_or("(nothing)");
    EXPECT_EQ(choice.path, c.path) << what;
    EXPECT_EQ(choice.folder, c.folder) << what;
    EXPECT_EQ(choice.title, "Choisir l'éditeur de texte") << what;
    EXPECT_EQ(TextEditorInForce(k), c.path) << what;
  }
}

TEST_F(OutsideProgramsTest, TheTitleIsTheLanguagesMenuCaptionWithoutItsShortcut) {
  k.config.language.mnu[5] = "  Choose the text editor... [ALT T]";
  EXPECT_EQ(OpenEditorChoice(k).title, "Choose the text editor");
  EXPECT_EQ(MenuCaptionTitle("Editor..."), "Editor");
  EXPECT_EQ(MenuCaptionTitle("[ALT T]"), "");
}

TEST_F(OutsideProgramsTest, OkWritesThePathTrimmedAndTheCloseBoxNothing) {
  const fs::path bin = root / "bin";
  WriteFile(bin / "ed", "#!/bin/sh\n");
  fs::permissions(bin / "ed", fs::perms::owner_all);
  WriteFile(bin / "notes.txt", "text");
  fs::create_directories(bin / "sub");
  EXPECT_EQ(ProgramFilesIn(bin.string()), std::vector<std::string>{"ed"});
  EXPECT_TRUE(ProgramFilesIn((root / "missing").string()).empty());

  // ALT T shows editeur, marked for the tray while it is open; the close box or Esc leaves
  // the store as it was.
  ChildForm during = ChildForm::None;
  host.onShowEditorChooser = [&] { during = k.shell.menus.OpenChildForm; };
  RunWindowCommand(k, *FindCommand(AltCommands(), "T"));
  EXPECT_EQ(host.editorChoosersShown, 1);
  EXPECT_EQ(during, ChildForm::Editeur);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_EQ(Setting("Programmes", "HLPEditor"), "");

  // A folder picked, then a file in it, then OK.
  host.onShowEditorChooser = [&] {
    EditorChoice choice = OpenEditorChoice(k);
    ShowEditorFolder(choice, (root / "nothing-here").string());
    EXPECT_EQ(choice.folder, std::string(kDefaultTextEditorFolder));
    ShowEditorFolder(choice, bin.string());
    PickEditorFile(choice, "ed");
    EXPECT_EQ(choice.path, (bin / "ed").string());
    ConfirmEditorChoice(k, choice);
  };
  ShowEditorChoice(k);
  EXPECT_EQ(Setting("Programmes", "HLPEditor"), (bin / "ed").string());

  // With nothing stored OK keeps the default, and a path typed is kept unchecked.
  Store("HLPEditor", "");
  ConfirmEditorChoice(k, OpenEditorChoice(k));
  EXPECT_EQ(Setting("Programmes", "HLPEditor"), std::string(kDefaultTextEditor));
  EditorChoice typed = OpenEditorChoice(k);
  typed.path = "  /nowhere/editor  ";
  ConfirmEditorChoice(k, typed);
  EXPECT_EQ(Setting("Programmes", "HLPEditor"), "/nowhere/editor");

  // Not in learn mode.
  k.keyboard.LrnMode = true;
  ShowEditorChoice(k);
  EXPECT_EQ(host.editorChoosersShown, 2);
}

class ReloadQuestionTest : public OutsideProgramsTest {
 protected:
  ReloadQuestionTest() {
    path = (root / "data" / "prog.t58").string();
    WriteFile(path, "LBL A R/S\r\n");
    k.shell.ProgramFilePath = path;
    EXPECT_TRUE(OpenProgramByExtension(k));
    k.files.AskReloadAfterEdit = true;
    WriteFile(path, "LBL B R/S\r\n");  // as the editor leaves it
  }
  std::string path;
};

TEST_F(ReloadQuestionTest, YesReadsTheFileAgainAndNoLeavesMemory) {
  host.reloadAnswers = {false};
  EditProgramExternally(k);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, std::string(kDefaultTextEditor));
  EXPECT_EQ(host.started[0].args, std::vector<std::string>{path});
  ASSERT_EQ(host.reloadQuestions.size(), 1u);
  EXPECT_EQ(host.reloadQuestions[0], "Met à jour le programme dans la mémoire de la TI ");
  EXPECT_EQ(Step(1), "11");
  EXPECT_FALSE(k.machine.LedShowsText);

  Store("HLPEditor", " /opt/my editor/ed ");
  host.reloadAnswers = {true};
  EditProgramExternally(k);
  EXPECT_EQ(host.started.back().program, "/opt/my editor/ed");
  EXPECT_EQ(Step(1), "12");
  EXPECT_FALSE(k.machine.LedShowsText);  // set back once read

  // The question's own setting off: nothing asked.
  k.files.AskReloadAfterEdit = false;
  EditProgramExternally(k);
  EXPECT_EQ(host.reloadQuestions.size(), 2u);
  // An editor that cannot start is reported, and nothing is asked.
  k.files.AskReloadAfterEdit = true;
  host.startSucceeds = false;
  EditProgramExternally(k);
  EXPECT_EQ(host.reloadQuestions.size(), 2u);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().find("(warning)"), std::string::npos);
}

TEST_F(ReloadQuestionTest, TheQuestionIsLanguageLine52UpToItsBracket) {
  std::string lan;
  for (int n = 1; n <= 51; ++n) lan += "line " + std::to_string(n) + "\r\n";
  WriteFile(root / "program" / "korvaEN.lan", lan + "Reload the program [ALT U]\r\n");
  WriteFile(root / "program" / "korvaDE.lan", lan);  // too short: the built-in question
  k.config.LanguageCode = "EN";
  EXPECT_EQ(ReloadQuestionText(k), "Reload the program ");
  k.config.LanguageCode = "DE";
  EXPECT_EQ(ReloadQuestionText(k), "Met à jour le programme dans la mémoire de la TI ");
}

}  // namespace
}  // namespace korva
