// The background's clicks, the two pop-up menus prepared from the calculator's state, and
// the tray icon.
#include "shell/popup_menus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "config/config_fixture.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "program/program_memory.h"
#include "shell/text_generator.h"
#include "shell/window_commands.h"
#include "shell/window_layout.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

class PopupMenusTest : public testing::ConfigTest {
 protected:
  // A language file korvaEN.lan of `count` lines "L<n>", with some lines replaced.
  void WriteLanguage(int count, const std::map<int, std::string>& lines) {
    std::string text;
    for (int n = 1; n <= count; ++n) {
      const auto it = lines.find(n);
      text += (it != lines.end() ? it->second : "L" + std::to_string(n)) + "\r\n";
    }
    testing::WriteFile(program / "korvaEN.lan", text);
    k.config.LanguageCode = "EN";
  }
  void Touch(const fs::path& path) { testing::WriteFile(path, "x"); }
  long Calls(std::string_view name) const { return std::count(k.notBuilt.calls.begin(), k.notBuilt.calls.end(), name); }
  const PopupMenuItem& Item(const PreparedPopupMenu& menu, int i) { return menu.Items.at(static_cast<std::size_t>(i)); }
};

TEST_F(PopupMenusTest, ThePrintFileItemNamesThePrintFile) {
  const struct {
    const char* line;
    const char* fileName;
    const char* caption;
  } cases[] = {
      {"Gestion fichier korva.lst [ALT F]", "out.lst", "Gestion fichier OUT.LST [ALT F]"},
      {"Gestion fichier korva.lst [ALT F]", "printlog.txt", "Gestion fichier PRINTLOG.TXT [ALT F]"},
      {"Print file KORVA.LST manager [ALT F]", "a.b", "Print file A.B manager [ALT F]"},
      {"Print file manager [ALT F]", "out.lst", "Print file manager [ALT F]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fileName);
    WriteLanguage(150, {{61, c.line}, {117 + 5, std::string("ALT F   ") + c.line}});
    k.printer.paper.PrintFile.PrinterFileName = c.fileName;
    EXPECT_EQ(Item(PrepareMainMenu(k), 18).Caption, c.caption);
    EXPECT_EQ(Item(PrepareAltMenu(k), 5).Caption, std::string("ALT F   ") + c.caption);
  }
}

TEST_F(PopupMenusTest, WithoutALanguageFileTheBuiltInCaptionsStay) {
  k.printer.paper.PrintFile.PrinterFileName = "out.lst";
  const PreparedPopupMenu main = PrepareMainMenu(k);
  EXPECT_EQ(Item(main, 18).Caption, "Gestion fichier korva.lst [ALT F]");
  EXPECT_EQ(Item(main, 0).Caption, "Copie registre X (Copy) [ALT C]");
  EXPECT_EQ(Item(PrepareAltMenu(k), 28).Caption, "ALT F4  Fermer le programme");

  // Read once, the captions stay when the file then goes; a short file changes only the
  // lines it has.
  WriteLanguage(60, {{49, "Copy x [ALT C]"}});
  EXPECT_EQ(Item(PrepareMainMenu(k), 0).Caption, "Copy x [ALT C]");
  EXPECT_EQ(Item(PrepareMainMenu(k), 19).Caption, "A propos de Korva [ALT ?]");
  fs::remove(program / "korvaEN.lan");
  EXPECT_EQ(Item(PrepareMainMenu(k), 0).Caption, "Copy x [ALT C]");
}

TEST_F(PopupMenusTest, TheMenusHaveTheirItemsKeysAndPlaces) {
  const PreparedPopupMenu main = PrepareMainMenu(k);
  ASSERT_EQ(main.Items.size(), 20u);
  for (int i : {2, 6, 9, 13, 15}) EXPECT_TRUE(Item(main, i).Separator) << i;
  EXPECT_EQ(Item(main, 0).Key, "C");
  EXPECT_EQ(Item(main, 17).Key, "W");
  EXPECT_EQ(Item(main, 19).Key, "?");
  EXPECT_TRUE(k.shell.PopupMenuOpen);

  const PreparedPopupMenu alt = PrepareAltMenu(k);
  ASSERT_EQ(alt.Items.size(), 29u);
  for (const PopupMenuItem& item : alt.Items) {
    EXPECT_FALSE(item.Separator);
    ASSERT_NE(AltMenuCommand(item.Index), nullptr);
    EXPECT_EQ(item.Key, AltMenuCommand(item.Index)->key);
    // Each caption names its key.
    EXPECT_NE(item.Caption.find("ALT " + std::string(item.Key)), std::string::npos) << item.Caption;
  }

  const struct {
    WindowWidth mode;
    int mainX, altX;
  } places[] = {{WindowWidth::Full, 6500, 6500}, {WindowWidth::Medium, 4200, 5000}, {WindowWidth::CalculatorOnly, 250, 460}};
  for (const auto& p : places) {
    k.shell.WidthMode = p.mode;
    EXPECT_EQ(PrepareMainMenu(k).X, p.mainX);
    EXPECT_EQ(PrepareAltMenu(k).X, p.altX);
  }
}

// The ALT items that depend on the width mode, with the rest of the state neutral.
TEST_F(PopupMenusTest, AltItemsFollowTheWidthMode) {
  k.config.ResourceFolders[kThemes] = (root / "Themes").string();
  fs::create_directories(root / "Themes");
  Touch(root / "Themes" / "night.THM");
  const struct {
    WindowWidth mode;
    bool themes, stack, view, card;  // items 7, 16, 21, 26
  } cases[] = {
      {WindowWidth::Full, true, true, true, true},
      {WindowWidth::Medium, false, false, true, false},
      {WindowWidth::CalculatorOnly, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    k.shell.WidthMode = c.mode;
    const PreparedPopupMenu alt = PrepareAltMenu(k);
    EXPECT_EQ(Item(alt, 7).Enabled, c.themes);
    EXPECT_EQ(Item(alt, 16).Enabled, c.stack);
    EXPECT_EQ(Item(alt, 21).Enabled, c.view);
    EXPECT_EQ(Item(alt, 26).Enabled, c.card);
  }
  // Without a theme file the theme menu is off in the full width too.
  fs::remove(root / "Themes" / "night.THM");
  k.shell.WidthMode = WindowWidth::Full;
  EXPECT_FALSE(Item(PrepareAltMenu(k), 7).Enabled);
}

TEST_F(PopupMenusTest, ItemsFollowTheProgramFilesAndTools) {
  auto enabled = [this](int mainItem, int altItem) {
    const bool alt = Item(PrepareAltMenu(k), altItem).Enabled;
    if (mainItem >= 0) { EXPECT_EQ(Item(PrepareMainMenu(k), mainItem).Enabled, alt) << mainItem << " " << altItem; }
    return alt;
  };
  // Nothing loaded, no tools.
  EXPECT_FALSE(enabled(8, 18));   // save
  EXPECT_FALSE(enabled(10, 3));   // documentation
  EXPECT_FALSE(enabled(4, 20));   // reload
  EXPECT_FALSE(enabled(3, 4));    // edit
  EXPECT_FALSE(enabled(14, 6));   // text generator
  EXPECT_FALSE(enabled(-1, 17));  // PDF
  EXPECT_TRUE(enabled(0, 2));     // copy: always

  SetStep(k, 0, "42", "STO");
  ASSERT_TRUE(ProgramMemoryHasSteps(k));
  EXPECT_TRUE(enabled(8, 18));
  EXPECT_TRUE(enabled(10, 3));
  // Steps, but the editor chosen is not there; then it is.
  WriteConfigValue(k, "Programmes", "HLPEditor", (user / "editor").string(), GetConfigStore(k));
  EXPECT_FALSE(enabled(3, 4));
  Touch(user / "editor");
  EXPECT_TRUE(enabled(3, 4));

  k.shell.ProgramFilePath = (data / "pgm.v1.t59").string();
  EXPECT_TRUE(enabled(4, 20));
  Touch(data / "pgm.pdf");
  EXPECT_TRUE(enabled(-1, 17));
  Touch(TextGeneratorPath(k));
  EXPECT_TRUE(enabled(14, 6));

  // A module program has documentation to show from the main menu.
  ClearProgramSteps(k, 0, 0);
  k.machine.run.InModuleProgram = true;
  EXPECT_TRUE(Item(PrepareMainMenu(k), 10).Enabled);
  EXPECT_FALSE(Item(PrepareAltMenu(k), 3).Enabled);
}

TEST_F(PopupMenusTest, PasteFollowsTheClipboardText) {
  const struct {
    const char* clipboard;
    bool enabled;
  } steps[] = {{"word", false}, {"", false}, {"3.25", true}, {"", true}, {"1e5x", false}};
  for (const auto& s : steps) {
    SCOPED_TRACE(s.clipboard);
    host.clipboard = s.clipboard;
    EXPECT_EQ(Item(PrepareMainMenu(k), 1).Enabled, s.enabled);
    EXPECT_EQ(Item(PrepareAltMenu(k), 15).Enabled, s.enabled);
  }
}

TEST_F(PopupMenusTest, TheItemsRunTheWindowCommands) {
  k.shell.WidthMode = WindowWidth::Full;
  RunAltMenuItem(k, 23);  // ALT X
  EXPECT_EQ(k.shell.WidthMode, WindowWidth::Medium);
  RunMainMenuItem(k, 11);  // ALT V
  RunMainMenuItem(k, 19);  // ALT ?, in the narrow window now: the About window
  EXPECT_EQ(host.aboutWindowsShown, 1);
  RunMainMenuItem(k, 2);  // a separator
  RunAltMenuItem(k, 29);
  RunMainMenuItem(k, -1);
  EXPECT_EQ(host.aboutWindowsShown, 1);

  const bool sound = k.config.sounds.SoundOn;
  RunAltMenuItem(k, 12);  // ALT M
  EXPECT_NE(k.config.sounds.SoundOn, sound);
}

// The left press in the full width: a panel open closes and no toolbar shows; the next
// press shows it, the third hides it.
TEST_F(PopupMenusTest, LeftPressesShowAndHideTheToolbar) {
  const PopupMenusState& m = k.shell.menus;
  k.program.registerPanel.TraceReg.Visible = true;
  BackgroundMouseDown(k, kLeftButton, 0);
  EXPECT_FALSE(k.program.registerPanel.TraceReg.Visible);
  EXPECT_FALSE(m.Picture44.Visible);

  BackgroundMouseDown(k, kLeftButton, 0);
  EXPECT_TRUE(m.Picture44.Visible && m.Picture45.Visible && m.Picture48.Visible);
  EXPECT_EQ(m.Picture44.Left, 6180);
  EXPECT_EQ(m.Picture48.Left, 5870);
  EXPECT_EQ(m.Picture45.Left, 5560);

  BackgroundMouseDown(k, kLeftButton, 0);
  EXPECT_FALSE(m.Picture44.Visible || m.Picture45.Visible || m.Picture48.Visible);

  // The press that closes a menu only closes it.
  PrepareMainMenu(k);
  BackgroundMouseDown(k, kLeftButton, 0);
  EXPECT_FALSE(k.shell.PopupMenuOpen);
  EXPECT_FALSE(m.Picture44.Visible);

  // The parameters panel drawn in.
  k.skins.Panneau.Left = k.shell.PanelOpenLeft;
  BackgroundMouseDown(k, kLeftButton, 0);
  EXPECT_FALSE(m.Picture44.Visible);
  k.skins.Panneau.Left = k.shell.PanelClosedLeft;
  BackgroundMouseDown(k, kLeftButton, 0);
  EXPECT_TRUE(m.Picture44.Visible);

  // A right press hides it before the menu.
  BackgroundMouseDown(k, kRightButton, 0);
  EXPECT_FALSE(m.Picture44.Visible);
}

TEST_F(PopupMenusTest, WhatOpensNothing) {
  // Medium and calculator-only widths: a left press does nothing.
  for (WindowWidth mode : {WindowWidth::Medium, WindowWidth::CalculatorOnly}) {
    k.shell.WidthMode = mode;
    ApplyWindowWidthMode(k);
    k.program.registerPanel.TraceReg.Visible = true;
    BackgroundMouseDown(k, kLeftButton, 0);
    BackgroundMouseDown(k, kLeftButton, 0);
    EXPECT_FALSE(k.shell.menus.Picture44.Visible);
    EXPECT_TRUE(k.program.registerPanel.TraceReg.Visible);
  }
  // Learn mode: no menu from a press or from ALT F1; Ctrl with the right button neither.
  k.keyboard.LrnMode = true;
  BackgroundMouseDown(k, kRightButton, 0);
  BackgroundMouseDown(k, kRightButton, 1);
  ShowAltShortcutMenu(k);
  EXPECT_TRUE(host.popupMenus.empty());
  k.keyboard.LrnMode = false;
  BackgroundMouseDown(k, kRightButton, 2);
  EXPECT_TRUE(host.popupMenus.empty());

  BackgroundMouseDown(k, kRightButton, 0);
  BackgroundMouseDown(k, kRightButton, 1);
  ShowAltShortcutMenu(k);
  EXPECT_EQ(host.popupMenus, (std::vector{PopupMenuKind::Main, PopupMenuKind::Alt, PopupMenuKind::Alt}));
}

TEST_F(PopupMenusTest, TheTrayHidesAndRestoresTheWindowWithItsSecondaryWindow) {
  PopupMenusState& m = k.shell.menus;
  SetOpenChildForm(k, ChildForm::Dossier);
  EXPECT_EQ(TrayClick(k, TrayClickKind::Menu), TrayWindowAction::ShowTrayMenu);
  EXPECT_EQ(TrayClick(k, TrayClickKind::Toggle), TrayWindowAction::Minimise);
  EXPECT_TRUE(m.ChildFormHidden);
  EXPECT_FALSE(m.TrayWindowChecked);
  EXPECT_EQ(TrayClick(k, TrayClickKind::Toggle), TrayWindowAction::Restore);
  EXPECT_FALSE(m.ChildFormHidden);
  EXPECT_TRUE(m.TrayWindowChecked);

  EXPECT_EQ(TrayMenuClick(k, 0), TrayWindowAction::Minimise);
  EXPECT_EQ(TrayMenuClick(k, 0), TrayWindowAction::Restore);
  EXPECT_EQ(TrayMenuClick(k, 1), TrayWindowAction::None);
}

TEST_F(PopupMenusTest, TrayCloseAndAbout) {
  EXPECT_EQ(TrayMenuClick(k, 2), TrayWindowAction::None);
  EXPECT_EQ(host.closeRequests, 1);

  // Full width, shown: the About page of the (closed) panel; otherwise the About window.
  k.skins.Panneau.Left = k.shell.PanelClosedLeft;
  EXPECT_EQ(TrayMenuClick(k, 4), TrayWindowAction::Restore);
  EXPECT_EQ(k.config.panel.Shown, ParametersPage::About);
  EXPECT_EQ(host.aboutWindowsShown, 0);
  k.shell.menus.WindowMinimised = true;
  EXPECT_EQ(TrayMenuClick(k, 4), TrayWindowAction::None);
  EXPECT_EQ(host.aboutWindowsShown, 1);

  EXPECT_EQ(TrayMenuCaption(k, 2), "Close");
  k.config.language.mTray[2] = "Fermer";
  EXPECT_EQ(TrayMenuCaption(k, 2), "Fermer");
}

// The keys of an item's command stand apart from its text, wherever the caption has them.
TEST(MenuCaptions, TheKeysStandApartFromTheText) {
  struct Case {
    const char* caption;
    const char* text;
    const char* keys;
  };
  const Case cases[] = {
      {"ALT A   Associe le thème au programme", "Associe le thème au programme", "ALT A"},
      {"ALT F4  Fermer le programme", "Fermer le programme", "ALT F4"},
      {"ALT ?   A propos", "A propos", "ALT ?"},
      {"Copie registre X (Copy) [ALT C]", "Copie registre X (Copy)", "ALT C"},
      {"About Korva [ALT ?]  ", "About Korva", "ALT ?"},
      {"SHIFT ALT M - Hide the module", "Hide the module", "SHIFT ALT M"},
      {"SHITF ALT X -View all", "View all", "SHIFT ALT X"},
      {"shift alt i : Special settings", "Special settings", "SHIFT ALT i"},
      // Nothing to take apart: the caption stays whole.
      {"Choisir un thème...", "Choisir un thème...", ""},
      {"ALTERNATE keys", "ALTERNATE keys", ""},
      {"ALT A", "ALT A", ""},
      {"[ALT C]", "[ALT C]", ""},
      {"Copy [ALT C and more]", "Copy [ALT C and more]", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    const MenuCaption split = SplitMenuCaption(c.caption);
    EXPECT_EQ(split.Text, c.text);
    EXPECT_EQ(split.Keys, c.keys);
  }
}

}  // namespace
}  // namespace korva
