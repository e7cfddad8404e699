// The keyboard cover: which picture ALT B finds for the program and the language, the keys
// its list takes away and gives back, the ALT menu's offer, and a cover that cannot be shown.
#include "skins/keyboard_cover.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/popup_menus.h"
#include "shell/window_commands.h"
#include "skins/skin_loader.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

class KeyboardCoverTest : public SkinsTest {
 protected:
  KeyboardCoverTest() {
    current = root / "current";
    fs::create_directories(current);
    k.files.CurrentFolder = current.string();
    k.config.LanguageCode = "FR";
    MakeSkin("sk");
    k.skins.SkinName = "sk";
    ApplySkin(k);
  }

  // ALT B as the window runs it.
  void AltB() { RunWindowCommand(k, *FindCommand(AltCommands(), "B")); }

  bool AltBOffered() {
    for (const PopupMenuItem& item : PrepareAltMenu(k).Items)
      if (item.Index == 1) return item.Enabled;
    ADD_FAILURE() << "no ALT B item";
    return false;
  }

  // The keys that are not operable, as (column, row).
  std::vector<std::pair<int, int>> InoperativeKeys() const {
    std::vector<std::pair<int, int>> keys;
    for (int row = 0; row < kKeyRows; ++row)
      for (int column = 0; column < kKeyColumns; ++column)
        if (!k.skins.KeyOperable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)])
          keys.emplace_back(column, row);
    return keys;
  }

  std::string SkinKeyboard() const { return (skins / "sk2.bmp").string(); }

  fs::path current;
};

// Which cover ALT B shows, and the name it is recorded under.
TEST_F(KeyboardCoverTest, LooksTheCoverUpForTheProgramThenTheLanguageThenThePlainOne) {
  struct Case {
    const char* what;
    std::string program;
    std::vector<std::string> inSkins;
    std::vector<std::string> inCurrent;
    std::string shownFrom;  // "skins" or "current"
    std::string recorded;
  };
  const std::vector<Case> cases = {
      {"the program's cover before the plain one", "C:\\P\\ab.t59", {"sk5.bmp", "skab5.bmp"}, {}, "skins", "skab5.bmp"},
      {"a program path with folders", "/progs/v1.2/loan.t59", {"sk5.bmp", "skan5.bmp"}, {}, "skins", "skan5.bmp"},
      // A one-character base name has no suffix: its last "two" characters are not looked up.
      {"one-character base name: the language's", "/p/a.t59", {"sk5.bmp", "ska5.bmp", "skFR5.bmp"}, {}, "skins",
       "skFR5.bmp"},
      {"one-character base name: the plain one", "/p/a.t59", {"sk5.bmp", "ska5.bmp"}, {}, "skins", "sk5.bmp"},
      {"no program file: the language's", "", {"sk5.bmp", "skFR5.bmp"}, {}, "skins", "skFR5.bmp"},
      {"the current folder before the Skins folder", "/p/ab.t59", {"sk5.bmp", "skab5.bmp"}, {"sk5.bmp"}, "current",
       "sk5.bmp"},
      {"the current folder's program cover first", "/p/ab.t59", {"sk5.bmp"}, {"skFR5.bmp", "skab5.bmp"}, "current",
       "skab5.bmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (const fs::path& folder : {skins, current})
      for (const char* n : {"sk5.bmp", "skab5.bmp", "skan5.bmp", "ska5.bmp", "skFR5.bmp"}) fs::remove(folder / n);
    for (const std::string& n : c.inSkins) WriteFile(skins / n, Bmp(14, 15));
    for (const std::string& n : c.inCurrent) WriteFile(current / n, Bmp(14, 15));
    k.shell.ProgramFilePath = c.program;
    ApplySkin(k);

    AltB();
    EXPECT_EQ(k.skins.KeyboardCover, c.recorded);
    EXPECT_EQ(k.skins.Picture1c.Picture, ((c.shownFrom == "skins" ? skins : current) / c.recorded).string());
  }
}

TEST_F(KeyboardCoverTest, TheListTakesExactlyItsKeysAndASecondAltBGivesEveryKeyBack) {
  WriteFile(skins / "sk5.bmp", Bmp(14, 15));
  WriteFile(skins / "sk5.ini", "[Cadre]\r\nInoperant=03,14,ab,9,\r\n");
  k.skins.Picture4.Visible = true;

  AltB();
  EXPECT_EQ(k.skins.Picture1c.Picture, (skins / "sk5.bmp").string());
  EXPECT_FALSE(k.skins.Picture4.Visible);
  EXPECT_EQ(InoperativeKeys(), (std::vector<std::pair<int, int>>{{0, 3}, {1, 4}}));

  AltB();
  EXPECT_EQ(k.skins.KeyboardCover, "");
  EXPECT_EQ(k.skins.Picture1c.Picture, SkinKeyboard());
  EXPECT_TRUE(InoperativeKeys().empty());
}

TEST_F(KeyboardCoverTest, ACoverWithoutAListTakesNoKey) {
  WriteFile(skins / "sk5.bmp", Bmp(14, 15));
  AltB();
  EXPECT_EQ(k.skins.KeyboardCover, "sk5.bmp");
  EXPECT_TRUE(InoperativeKeys().empty());
}

// Only a variant and no sk5.bmp: the menu offers ALT B, which then finds no cover of the
// skin's own to put on.
TEST_F(KeyboardCoverTest, OnlyAVariantIsOfferedButNotPutOn) {
  EXPECT_FALSE(AltBOffered());
  k.shell.ProgramFilePath = "/p/ab.t59";
  WriteFile(skins / "skab5.bmp", Bmp(14, 15));
  WriteFile(skins / "skab5.ini", "[Cadre]\r\nInoperant=03,\r\n");
  EXPECT_TRUE(AltBOffered());
  EXPECT_EQ(k.skins.SkinName, "sk");  // asking changes nothing

  AltB();
  EXPECT_EQ(k.skins.KeyboardCover, "");
  EXPECT_EQ(k.skins.Picture1c.Picture, SkinKeyboard());
  EXPECT_TRUE(InoperativeKeys().empty());
}

TEST_F(KeyboardCoverTest, LearnModeLeavesTheCoverAsItIs) {
  WriteFile(skins / "sk5.bmp", Bmp(14, 15));
  WriteFile(skins / "sk5.ini", "[Cadre]\r\nInoperant=03,\r\n");
  k.keyboard.LrnMode = true;
  AltB();
  EXPECT_EQ(k.skins.KeyboardCover, "");
  EXPECT_EQ(k.skins.Picture1c.Picture, SkinKeyboard());

  k.keyboard.LrnMode = false;
  AltB();
  k.keyboard.LrnMode = true;
  AltB();
  EXPECT_EQ(k.skins.KeyboardCover, "sk5.bmp");
  EXPECT_EQ(InoperativeKeys(), (std::vector<std::pair<int, int>>{{0, 3}}));
}

// A cover that exists but is no picture must not take keys away under the ordinary keyboard.
TEST_F(KeyboardCoverTest, ACoverThatDoesNotLoadTakesNoKey) {
  const std::string cut = Bmp(14, 15).substr(0, 60);  // header without its pixels
  for (const std::string& bytes : {std::string("not a picture"), cut}) {
    WriteFile(skins / "sk5.bmp", bytes);
    WriteFile(skins / "sk5.ini", "[Cadre]\r\nInoperant=03,14,\r\n");
    AltB();
    EXPECT_EQ(k.skins.KeyboardCover, "");
    EXPECT_EQ(k.skins.Picture1c.Picture, SkinKeyboard());
    EXPECT_TRUE(InoperativeKeys().empty());
  }
}

// A cover put on the built-in skin (a program's theme can do it) comes off to the built-in
// keyboard of the entry mode.
TEST_F(KeyboardCoverTest, TakingACoverOffTheBuiltInSkinShowsItsKeyboard) {
  k.skins.SkinName.clear();
  ApplySkin(k);
  WriteFile(current / "ti585.bmp", Bmp(14, 15));
  WriteFile(current / "ti585.ini", "[Cadre]\r\nInoperant=22,\r\n");
  const auto cover = FindKeyboardCover(k, "");
  ASSERT_TRUE(cover);
  EXPECT_EQ(cover->RecordedName, "ti585.bmp");
  ASSERT_TRUE(PutOnKeyboardCover(k, *cover));
  EXPECT_EQ(InoperativeKeys(), (std::vector<std::pair<int, int>>{{2, 2}}));

  AltB();
  EXPECT_EQ(k.skins.KeyboardCover, "");
  EXPECT_EQ(k.skins.Picture1c.Picture, (temp / "ti582.bmp").string());
  EXPECT_TRUE(InoperativeKeys().empty());
}

}  // namespace
}  // namespace korva::testing
