// Programs, the chooser of the help generator or a picture's editor (PNG before JPG, GIF
// alone, no picture or no help file opening nothing, the defaults, OK and the browse
// button), and the browser menu MenuBrw (each choice written at once, the title changing
// nothing, the mark following the store).
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "config/settings_store.h"
#include "core/control.h"
#include "core/korva.h"
#include "files/outside_programs.h"
#include "shell/outside_choosers.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

class OutsideChoosersTest : public ::testing::Test {
 protected:
  OutsideChoosersTest() {
    for (const char* d : {"program", "data", "config", "progs"}) fs::create_directories(root / d);
    k.config.env.ProgramFolder = (root / "program").string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = (root / "data").string();
    k.config.LanguageCode = "FR";
    WriteFile(root / "data" / "korva.ini", "[Parametres]\r\nAutoLoad=Non\r\n");
    k.shell.ProgramFilePath = (root / "progs" / "game.t59").string();
    WriteFile(k.shell.ProgramFilePath, "LBL A R/S\r\n");
    k.docs.ProgramHelpLoaded = true;
  }
  std::string Setting(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  void Companion(const std::string& extension) { WriteFile(root / "progs" / ("game." + extension), "x"); }
  // A right press on the edit button; what Programs showed, nullopt when it did not open.
  std::optional<ToolChoice> RightClick() {
    std::optional<ToolChoice> shown;
    host.onShowToolChooser = [&] { shown = OpenToolChoice(k); };
    DocumentationEditButtonMouseDown(k, kRightButton);
    host.onShowToolChooser = nullptr;
    return shown;
  }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(OutsideChoosersTest, ThePictureEditorIsChosenForTheFirstPictureThatExists) {
  // No picture: Programs does not open.
  EXPECT_FALSE(RightClick());
  EXPECT_EQ(host.toolChoosersShown, 0);

  Companion("gif");
  std::optional<ToolChoice> shown = RightClick();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->type, "GIF");
  EXPECT_EQ(shown->path, std::string(kDefaultImageEditor));

  Companion("jpg");
  Companion("png");
  WriteConfigValue(k, "Programmes", "PNGEditor", "  /usr/bin/pinta ", GetConfigStore(k));
  shown = RightClick();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->type, "PNG");
  EXPECT_EQ(shown->path, "/usr/bin/pinta");
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);

  // OK writes the path shown under the type's key, changed or not.
  ConfirmToolChoice(k, *shown);
  EXPECT_EQ(Setting("Programmes", "PNGEditor"), "/usr/bin/pinta");
  ToolChoice gif{"GIF", " /opt/paint "};
  ConfirmToolChoice(k, gif);
  EXPECT_EQ(Setting("Programmes", "GIFEditor"), "/opt/paint");
  EXPECT_EQ(Setting("Programmes", "JPGEditor"), "");
}

TEST_F(OutsideChoosersTest, TheHelpGeneratorIsChosenWhileTheHelpTextShows) {
  k.skins.TexteHlp.Visible = true;
  Companion("png");
  // No help file: Programs does not open, even with a picture.
  EXPECT_FALSE(RightClick());
  EXPECT_EQ(host.toolChoosersShown, 0);

  Companion("hlp");
  // Nothing stored and no Morlith: the default text editor, and OK stores it.
  std::optional<ToolChoice> shown = RightClick();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->type, "HLP");
  EXPECT_EQ(shown->path, std::string(kDefaultTextEditor));
  ConfirmToolChoice(k, *shown);
  EXPECT_EQ(Setting("Programmes", "HLPgen"), std::string(kDefaultTextEditor));

  // Morlith in the program folder when nothing is stored; a stored path that names no file
  // gives the default text editor again.
  WriteConfigValue(k, "Programmes", "HLPgen", "", GetConfigStore(k));
  WriteFile(root / "program" / "Morlith", "#!/bin/sh\n");
  EXPECT_EQ(RightClick()->path, (root / "program" / "Morlith").string());
  WriteConfigValue(k, "Programmes", "HLPgen", "/gone/Morlith", GetConfigStore(k));
  EXPECT_EQ(RightClick()->path, std::string(kDefaultTextEditor));

  // The left button, and a right press without documentation, open nothing.
  const int shownSoFar = host.toolChoosersShown;
  DocumentationEditButtonMouseDown(k, kLeftButton);
  k.docs.ProgramHelpLoaded = false;
  DocumentationEditButtonMouseDown(k, kRightButton);
  EXPECT_EQ(host.toolChoosersShown, shownSoFar);
}

TEST_F(OutsideChoosersTest, BrowsingChangesThePathOnlyWhenAFileIsChosen) {
  ToolChoice choice{"PNG", "/usr/bin/gimp"};
  BrowseToolPath(k, choice);  // cancelled
  EXPECT_EQ(choice.path, "/usr/bin/gimp");
  ASSERT_EQ(host.openDialogs.size(), 1u);
  EXPECT_EQ(host.openDialogs[0].folder, "/usr/bin");
  EXPECT_EQ(host.openDialogs[0].fileName, "gimp");
  host.fileChoices.push_back(FileDialogChoice{"/opt/krita", 1});
  BrowseToolPath(k, choice);
  EXPECT_EQ(choice.path, "/opt/krita");
  EXPECT_EQ(Setting("Programmes", "PNGEditor"), "");  // only OK writes
}

TEST_F(OutsideChoosersTest, TheBrowserMenuWritesEachChoiceAtOnce) {
  // Nothing stored: the mark at "Externe".
  PageButtonMouseDown(k, kRightButton);
  EXPECT_EQ(host.browserMenusShown, 1);
  BrowserMenu menu = CurrentBrowserMenu(k);
  EXPECT_EQ(menu.captions[0], "Navigateur");
  EXPECT_TRUE(menu.externChecked);
  EXPECT_FALSE(menu.internChecked);

  BrowserMenuClick(k, 3);
  EXPECT_EQ(Setting("Parametres", "Browser"), "Interne");
  EXPECT_TRUE(CurrentBrowserMenu(k).internChecked);
  // The title and the separator change nothing.
  for (int index : {0, 1, 4, -1}) BrowserMenuClick(k, index);
  EXPECT_EQ(Setting("Parametres", "Browser"), "Interne");
  EXPECT_TRUE(CurrentBrowserMenu(k).internChecked);

  // The next pop-up follows the store.
  k.shell.menus.BrowserInternChecked = false;
  PageButtonMouseDown(k, kRightButton);
  EXPECT_TRUE(CurrentBrowserMenu(k).internChecked);
  BrowserMenuClick(k, 2);
  EXPECT_EQ(Setting("Parametres", "Browser"), "Externe");
  menu = CurrentBrowserMenu(k);
  EXPECT_TRUE(menu.externChecked);
  EXPECT_FALSE(menu.internChecked);

  // The language's captions.
  k.config.language.mnB[0] = "Browser";
  k.config.language.mnB[3] = "Internal";
  menu = CurrentBrowserMenu(k);
  EXPECT_EQ(menu.captions[0], "Browser");
  EXPECT_EQ(menu.captions[2], "Externe");
  EXPECT_EQ(menu.captions[3], "Internal");
  PageButtonMouseDown(k, kLeftButton);
  EXPECT_EQ(host.browserMenusShown, 2);
}

}  // namespace
}  // namespace korva
