// The skin chooser strip: its lists by entry mode and from the favourites list, a choice in
// it, and the favourites button and menu.
#include "skins/skin_strip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "keyboard/keyboard_state.h"
#include "machine/number_entry.h"
#include "skins/skin_favourites.h"
#include "skins/skin_loader.h"
#include "skins/skins_fixture.h"

namespace korva {
namespace {

using Names = std::vector<std::string>;

class SkinStripTest : public testing::SkinsTest {
 protected:
  SkinStripTest() {
    for (const char* name : {"Wood", "Blue", "WoodRPN"}) MakeSkin(name);
  }
  std::string Favourites() { return FavouritesFilePath(k, ""); }
  void WriteFavourites(const std::string& text) { testing::WriteFile(Favourites(), text); }
  std::string FavouritesText() { return ReadWholeFile(Favourites()).value_or("<missing>"); }
  std::string Shown(const std::string& file) { return (skins / file).string(); }
};

TEST_F(SkinStripTest, TheStripListsTheSkinsOfTheEntryModeAndASecondCommandHidesIt) {
  const struct {
    EntryMode mode;
    Names listed;
  } cases[] = {{EntryMode::Aos, {"", "Blue", "Wood"}}, {EntryMode::Rpn, {"", "WoodRPN"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(EntryModeName(c.mode));
    k.machine.CalcMode = c.mode;
    k.skins.Picture35.Top = 0;
    ToggleSkinStrip(k);
    EXPECT_TRUE(k.skins.Picture35.Visible);
    EXPECT_EQ(k.skins.Picture35.Top, 540);
    EXPECT_EQ(k.skins.Qsk[1].Selected, c.mode == EntryMode::Rpn);
    EXPECT_EQ(k.skins.Combo6Items, c.listed);
    ToggleSkinStrip(k);
    EXPECT_FALSE(k.skins.Picture35.Visible);
  }
  // The options list the other kind, and leave the entry mode alone.
  k.machine.CalcMode = EntryMode::Aos;
  ChooseStripSkinKind(k, 1);
  EXPECT_EQ(k.skins.Combo6Items, (Names{"", "WoodRPN"}));
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
}

TEST_F(SkinStripTest, OpeningTheStripPutsTheSkinOnAgainAndClearsWhatWasPending) {
  k.skins.SkinName = "Wood";
  ApplySkin(k);
  k.skins.KeyboardCover = "Wood5.bmp";
  k.skins.Picture4.Visible = true;
  k.skins.Picture1c.ForeColor = 1;
  SetKeyLayer(k, KeyLayer::Second);
  k.machine.display.Indicateur3.Caption = "STO __";
  k.machine.display.ChpSaisie.Caption = "sto";
  ToggleSkinStrip(k);
  EXPECT_EQ(k.skins.Combo6.Caption, "Wood");
  EXPECT_EQ(k.skins.KeyboardCover, "");  // the skin applied again dropped the cover
  EXPECT_EQ(k.skins.Picture1.Picture, Shown("Wood1.bmp"));
  EXPECT_FALSE(k.skins.Picture4.Visible);
  EXPECT_EQ(k.skins.Picture1c.ForeColor, k.skins.Picture1c.BackColor);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
  EXPECT_EQ(k.machine.display.Indicateur3.Caption, "");
  EXPECT_EQ(k.machine.display.ChpSaisie.Caption, "");
}

TEST_F(SkinStripTest, TheCardReaderFollowsTheWidthWhileTheStripIsShown) {
  k.skins.carte.Visible = k.skins.carte2.Visible = true;
  k.shell.WidthMode = WindowWidth::Medium;
  ToggleSkinStrip(k);
  EXPECT_FALSE(k.skins.carte.Visible);
  EXPECT_FALSE(k.skins.carte2.Visible);
  ToggleSkinStrip(k);

  // Full width, no reader tab: the drawer as the user keeps it.
  k.shell.WidthMode = WindowWidth::Full;
  k.skins.carte.Enabled = true;
  k.skins.carte2.Enabled = false;
  ToggleSkinStrip(k);
  EXPECT_TRUE(k.skins.carte.Visible);
  EXPECT_FALSE(k.skins.carte2.Visible);
}

TEST_F(SkinStripTest, AChoiceInTheListPutsThatSkinOnWithItsOwnColours) {
  k.skins.ColoursFromIni = true;
  k.skins.Combo6.Caption = "Blue";
  ChooseStripSkin(k);
  EXPECT_EQ(k.skins.SkinName, "Blue");
  EXPECT_FALSE(k.skins.ColoursFromIni);
  EXPECT_EQ(k.skins.Picture1.Picture, Shown("Blue1.bmp"));
  // The empty entry is the built-in skin.
  k.skins.Combo6.Caption = "";
  ChooseStripSkin(k);
  EXPECT_EQ(k.skins.SkinName, "");
  EXPECT_NE(k.skins.Picture1.Picture, Shown("Blue1.bmp"));
}

TEST_F(SkinStripTest, TheFavouritesViewShowsTheListedSkinsOfTheKindInFileOrder) {
  // "Gone" has no files any more: the strip still offers it.
  WriteFavourites("Wood\r\nGone\r\nWoodRPN\r\nBlue\r\n");
  LoadFavouriteSkins(k, "Blue");
  EXPECT_EQ(k.skins.Combo6Items, (Names{"Wood", "Gone", "Blue"}));
  EXPECT_EQ(k.skins.Combo6.Caption, "Blue");
  EXPECT_EQ(k.skins.Picture3.Tag, kFavouritesView);

  ChooseStripSkinKind(k, 1);  // all RPN skins, the view back to all
  EXPECT_EQ(k.skins.Picture3.Tag, "");
  LoadFavouriteSkins(k, "Blue");
  EXPECT_EQ(k.skins.Combo6Items, (Names{"WoodRPN"}));
  // Blue is no RPN skin and is not offered, but the list names it: the text shows it.
  EXPECT_EQ(k.skins.Combo6.Caption, "Blue");
  LoadFavouriteSkins(k, "Other");
  EXPECT_EQ(k.skins.Combo6.Caption, "");

  // A list without a skin of the kind: all skins of the kind.
  WriteFavourites("Wood\r\n");
  LoadFavouriteSkins(k, "WoodRPN");
  EXPECT_EQ(k.skins.Combo6Items, (Names{"", "WoodRPN"}));
  EXPECT_EQ(k.skins.Combo6.Caption, "WoodRPN");
  EXPECT_EQ(k.skins.Picture3.Tag, "");
}

TEST_F(SkinStripTest, AMissingFavouritesListChangesNothing) {
  ListSkins(k, "Wood");
  const Names before = k.skins.Combo6Items;
  FavouritesButtonMouseDown(k, kLeftButton);
  EXPECT_EQ(k.skins.Combo6Items, before);
  EXPECT_EQ(k.skins.Combo6.Caption, "Wood");
  EXPECT_EQ(k.skins.Picture3.Tag, "");
}

TEST_F(SkinStripTest, TheFavouritesButtonSwitchesTheViewAndItsRightButtonPopsTheMenu) {
  WriteFavourites("Wood\r\n");
  k.skins.SkinName = "Wood";
  ListSkins(k, "Wood");
  FavouritesButtonMouseDown(k, kLeftButton);
  EXPECT_EQ(k.skins.Combo6Items, (Names{"Wood"}));
  EXPECT_EQ(k.skins.Picture3.Tag, kFavouritesView);
  FavouritesButtonMouseDown(k, kLeftButton);
  EXPECT_EQ(k.skins.Combo6Items, (Names{"", "Blue", "Wood"}));
  EXPECT_EQ(k.skins.Picture3.Tag, "");

  FavouritesButtonMouseDown(k, kRightButton);
  EXPECT_EQ(host.favouritesMenusShown, 1);
  EXPECT_TRUE(k.shell.PopupMenuOpen);
  EXPECT_EQ(k.skins.Picture3.Tag, "");  // the menu alone, the view stays
}

TEST_F(SkinStripTest, AddingCreatesAMissingListAndShowsTheSkinOnTheFaceAgain) {
  k.skins.SkinName = "Blue";
  ListSkins(k, "Blue");
  const Names listed = k.skins.Combo6Items;
  k.skins.Combo6.Caption = "Wood";
  FavouritesMenuClick(k, 0);
  EXPECT_EQ(FavouritesText(), "Wood\r\n");
  EXPECT_EQ(k.skins.Combo6.Caption, "Blue");
  EXPECT_EQ(k.skins.Combo6Items, listed);  // not rebuilt

  k.skins.Combo6.Caption = "Blue";
  FavouritesMenuClick(k, 0);
  EXPECT_EQ(FavouritesText(), "Blue\r\nWood\r\n");
  // The built-in skin's empty entry and the separator add nothing.
  k.skins.Combo6.Caption = "";
  FavouritesMenuClick(k, 0);
  FavouritesMenuClick(k, 1);
  EXPECT_EQ(FavouritesText(), "Blue\r\nWood\r\n");
}

TEST_F(SkinStripTest, RemovingRebuildsTheListInTheViewItHad) {
  WriteFavourites("Blue\r\nWood\r\n");
  k.skins.SkinName = "Wood";
  LoadFavouriteSkins(k, "Wood");
  k.skins.Combo6.Caption = "Blue";
  FavouritesMenuClick(k, 2);
  EXPECT_EQ(FavouritesText(), "Wood\r\n");
  EXPECT_EQ(k.skins.Combo6Items, (Names{"Wood"}));
  EXPECT_EQ(k.skins.Combo6.Caption, "Wood");

  // The last one out in the favourites view: all skins again.
  k.skins.Combo6.Caption = "Wood";
  FavouritesMenuClick(k, 2);
  EXPECT_EQ(FavouritesText(), "");
  EXPECT_EQ(k.skins.Combo6Items, (Names{"", "Blue", "Wood"}));
  EXPECT_EQ(k.skins.Picture3.Tag, "");

  // Removing from a missing list creates nothing.
  std::filesystem::remove(Favourites());
  k.skins.Combo6.Caption = "Wood";
  FavouritesMenuClick(k, 2);
  EXPECT_FALSE(std::filesystem::exists(Favourites()));
}

TEST_F(SkinStripTest, CaptionsComeFromTheLanguageWhenItGaveThem) {
  EXPECT_EQ(SkinStripCaption(k), "Habillage :");
  EXPECT_EQ(FavouritesMenuCaptions(k), (std::array<std::string, 3>{"Ajouter", "", "Enlever"}));
  k.config.language.Lang[37] = "Skin:";
  k.config.language.mFav[2] = "Remove";
  EXPECT_EQ(SkinStripCaption(k), "Skin:");
  EXPECT_EQ(FavouritesMenuCaptions(k)[2], "Remove");
}

}  // namespace
}  // namespace korva
