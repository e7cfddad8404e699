// The skin command, the theme menu and the default look of the entry mode.
#include "shell/look_shortcuts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/settings_store.h"
#include "shell/window_commands.h"
#include "skins/skin_loader.h"
#include "themes/themes_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::Bmp;
using testing::FakeHost;
using testing::WriteFile;

// Each test starts with one skin, Wood, already on disk. Tests that need no skins remove the
// folder, and those that need a second one make it themselves.
class LookShortcutsTest : public testing::ThemesTest {
 protected:
  LookShortcutsTest() { MakeSkin("Wood"); }
  // The host counts galleries and does not reset between calls, so a test that goes through
  // several cases must set the counter back to zero before each.
  bool GalleryOpened() const { return host.skinGalleriesShown > 0; }
  std::string Stored(const std::string& key) { return ReadConfigValue(k, GetConfigStore(k), "Apparence", key); }
  // Goes through the key table, so the binding of the key is tested along with the command. A
  // failed ASSERT here leaves only this helper; the calling test runs on.
  void Run(std::span<const WindowCommand> table, std::string_view key) {
    const WindowCommand* command = FindCommand(table, key);
    ASSERT_NE(command, nullptr);
    RunWindowCommand(k, *command);
  }
};

// The command ends in one of two ways: the gallery, or the list Picture35 when previews are off or
// the window is narrower than full.
TEST_F(LookShortcutsTest, TheSkinCommandOpensTheGalleryOnlyWithPreviewsAtFullWidth) {
  const struct {
    bool previews;
    WindowWidth width;
    bool gallery;
  } cases[] = {{true, WindowWidth::Full, true},
               {true, WindowWidth::Medium, false},
               {true, WindowWidth::CalculatorOnly, false},
               {false, WindowWidth::Full, false}};
  for (const auto& c : cases) {
    // The trace number is the width's enum value, plus 10 when previews are on, so a failure tells
    // which case it came from.
    SCOPED_TRACE(static_cast<int>(c.width) + 10 * c.previews);
    host.skinGalleriesShown = 0;
    k.skins.Picture35.Visible = false;
    k.skins.PreviewSkins = c.previews;
    k.shell.WidthMode = c.width;
    Run(AltCommands(), "Z");
    EXPECT_EQ(GalleryOpened(), c.gallery);
    EXPECT_EQ(k.skins.Picture35.Visible, !c.gallery);
  }
}

TEST_F(LookShortcutsTest, TheSkinCommandDoesNothingInLearnModeOrWithoutSkins) {
  // With previews off the choice would show Picture35, so its staying hidden proves that the guard
  // stopped it.
  k.skins.PreviewSkins = false;
  k.keyboard.LrnMode = true;
  ChooseSkin(k);
  EXPECT_FALSE(k.skins.Picture35.Visible);
  k.keyboard.LrnMode = false;
  // Learn mode is off again by now, which leaves the missing folder as the only reason for nothing
  // to show.
  fs::remove_all(skins);
  ChooseSkin(k);
  EXPECT_FALSE(k.skins.Picture35.Visible);
  k.skins.PreviewSkins = true;
  ChooseSkin(k);
  EXPECT_FALSE(GalleryOpened());
}

// No gallery callback is set, so the host returns without a choice.
TEST_F(LookShortcutsTest, TheGalleryClosedWithoutAChoiceKeepsTheSkinAndTakesTheCoverOff) {
  WriteFile(skins / "Wood5.bmp", Bmp(12, 13));
  k.skins.SkinName = "Wood";
  ApplySkin(k);
  k.skins.KeyboardCover = "Wood5.bmp";
  k.skins.carre.Visible = true;
  k.machine.shown.SetDecimalPointPosition(4);
  k.skins.Picture1c.ForeColor = 7;
  ChooseSkin(k);
  EXPECT_TRUE(GalleryOpened());
  EXPECT_EQ(k.skins.SkinName, "Wood");
  EXPECT_EQ(k.skins.KeyboardCover, "");
  EXPECT_FALSE(k.skins.carre.Visible);
  EXPECT_EQ(k.machine.shown.DecimalPointPosition(), 4);
  EXPECT_EQ(k.skins.Picture1c.ForeColor, k.skins.Picture1c.BackColor);
  EXPECT_FALSE(host.waitWindowShown);
}

TEST_F(LookShortcutsTest, TheSkinChosenInTheGalleryIsPutOn) {
  MakeSkin("Oak");
  k.skins.SkinName = "Wood";
  ApplySkin(k);
  // The callback plays the user's pick and answers with the skin's name, not a path.
  host.onShowSkinGallery = [] { return std::optional<std::string>("Oak"); };
  ChooseSkin(k);
  EXPECT_TRUE(GalleryOpened());
  EXPECT_EQ(k.skins.SkinName, "Oak");
}

TEST_F(LookShortcutsTest, TheThemeMenuPopsUpAtTheRightOrBesideTheLogo) {
  // With this width the menu's left edge is expected at 13000 - 3780 = 9220.
  k.shell.layout.Width = 13000;
  Run(AltCommands(), "H");
  ASSERT_EQ(host.themeMenus.size(), 1u);
  EXPECT_EQ(host.themeMenus[0], (FakeHost::MenuPlace{13000 - 3780, 300}));
  EXPECT_TRUE(k.shell.PopupMenuOpen);

  // The logo only when a theme file is there.
  ThemeLogoClick(k);
  EXPECT_EQ(host.themeMenus.size(), 1u);
  // The extension is in capitals, so the search for theme files must accept .THM as well as .thm.
  Theme("Dark.THM", "[Theme]\r\n");
  ThemeLogoClick(k);
  ASSERT_EQ(host.themeMenus.size(), 2u);
  EXPECT_EQ(host.themeMenus[1], (FakeHost::MenuPlace{9600, 300}));

  k.keyboard.LrnMode = true;
  PopupThemeMenu(k);
  ThemeLogoClick(k);
  EXPECT_EQ(host.themeMenus.size(), 2u);
}

TEST_F(LookShortcutsTest, ChoosingAThemePutsItsSkinOnAndKeepsTheDecimalPoint) {
  k.machine.shown.SetDecimalPointPosition(3);
  // Starts at a mode the menu item does not use, so Thm can only come from the click, set before
  // the chooser opens.
  ThemesChooserMode mode = ThemesChooserMode::Pap;
  // While open, the chooser names a skin and moves the decimal point to 8. The click must then put
  // the skin on and bring back the 3.
  host.onShowThemesChooser = [&] {
    mode = k.themes.ChooserMode;
    k.skins.SkinName = "Wood";
    k.machine.shown.SetDecimalPointPosition(8);
  };
  ThemeMenuClick(k, 0);
  EXPECT_EQ(mode, ThemesChooserMode::Thm);
  EXPECT_EQ(k.skins.Picture1.Picture, (skins / "Wood1.bmp").string());
  EXPECT_EQ(k.machine.shown.DecimalPointPosition(), 3);
  EXPECT_GT(host.eventsProcessed, 0);
}

TEST_F(LookShortcutsTest, ChoosingTheButtonsLoadsTheirPictures) {
  const std::string logo = (buttons / "logo.bmp").string();
  WriteFile(logo, Bmp(8, 8));
  ThemesChooserMode mode = ThemesChooserMode::Pap;
  // The callback only names the file; the click has to load it into TIlogo once the chooser
  // returns.
  host.onShowThemesChooser = [&] {
    mode = k.themes.ChooserMode;
    k.themes.buttons.LogoButtonImage = logo;
  };
  ThemeMenuClick(k, 4);
  EXPECT_EQ(mode, ThemesChooserMode::Bts);
  EXPECT_EQ(k.themes.pictures.TIlogo, logo);
}

TEST_F(LookShortcutsTest, SavingTheThemeAsksForItsFileAndTheSeparatorsDoNothing) {
  const std::string file = (themes / "mine.thm").string();
  host.fileChoices.push_back(FileDialogChoice{file, 1});
  ThemeMenuClick(k, 2);
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_EQ(k.themes.ThemeName, file);
  EXPECT_TRUE(fs::exists(file));

  // Items 1 and 3 are the separators; 5 and -1 lie outside the five entries.
  for (int index : {1, 3, 5, -1}) ThemeMenuClick(k, index);
  EXPECT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_EQ(host.themesChoosersShown, 0);
}

TEST_F(LookShortcutsTest, TheMenuCaptionsComeFromTheLanguageWhenItGaveThem) {
  EXPECT_EQ(ThemeMenuCaptions(k), (std::array<std::string, 5>{"Choisir un thème...", "", "Enregistrer le thème...",
                                                              "", "Choisir les boutons..."}));
  // Only entry 4 is given; an entry the language leaves empty keeps its French caption.
  k.config.language.mTheme[4] = "Buttons...";
  EXPECT_EQ(ThemeMenuCaptions(k)[4], "Buttons...");
}

TEST_F(LookShortcutsTest, TheDefaultLookIsKeptForTheEntryModeAsSkinOrTheme) {
  const std::string theme = (themes / "dark.thm").string();
  // Classic, in any case or with spaces around it, or an empty theme selects the skin key; a theme
  // file selects the Thm key. An empty skin stores Classic, even under the Thm key, as the last
  // row shows.
  const struct {
    const char* theme;
    const char* skin;
    EntryMode mode;
    const char* key;
    std::string value;
  } cases[] = {
      {"Classic", "wood", EntryMode::Aos, "DefaultSkinAOS", "wood"},
      {" classic ", " wood ", EntryMode::Rpn, "DefaultSkinRPN", "wood"},
      {"", "", EntryMode::Aos, "DefaultSkinAOS", "Classic"},
      {theme.c_str(), "wood", EntryMode::Rpn, "DefaultThmRPN", theme},
      {theme.c_str(), "", EntryMode::Aos, "DefaultThmAOS", "Classic"},
  };
  const char* keys[] = {"DefaultSkinAOS", "DefaultSkinRPN", "DefaultThmAOS", "DefaultThmRPN"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key + std::string(" ") + c.skin);
    // All four keys are emptied before each case, so a value left by the previous row cannot pass,
    // and the loop below also proves that the other three stay unwritten.
    for (const char* key : keys) WriteConfigValue(k, "Apparence", key, "", GetConfigStore(k));
    k.themes.ThemeName = c.theme;
    k.skins.SkinName = c.skin;
    k.machine.CalcMode = c.mode;
    Run(ShiftAltCommands(), "D");
    for (const char* key : keys) EXPECT_EQ(Stored(key), key == std::string(c.key) ? c.value : "") << key;
  }
  k.keyboard.LrnMode = true;
  WriteConfigValue(k, "Apparence", "DefaultSkinAOS", "", GetConfigStore(k));
  StoreDefaultLook(k);
  EXPECT_EQ(Stored("DefaultSkinAOS"), "");
}

}  // namespace
}  // namespace korva
