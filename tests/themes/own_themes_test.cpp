/*
 * Checks how the files packed in korva.img reach the theme, skin and wallpaper folders, and that
 * the shipped themes then load. Each test builds or copies the archive, may put files of the
 * user's in the way, calls InstallOwnThemes and looks at what the folders hold. The archive and
 * the user's copies must be there before the install, and a shipped theme can be loaded only after
 * it.
 */
#include "themes/own_themes.h"

#include <gtest/gtest.h>

#include "themes/theme_files.h"

#include "support/unprivileged.h"
#include "themes/themes_fixture.h"

namespace korva::testing {
namespace {

class OwnThemesTest : public ThemesTest {};

TEST_F(OwnThemesTest, MissingShippedThemesArePutInTheirFoldersAndNoneIsWrittenOver) {
  // The folder in a member's name chooses where it goes. Themes/sub/x.thm lies one level too deep
  // and other.bmp in no folder, so neither is put in the themes folder.
  MakeZip(program / "korva.img", {{"Themes/Dark.thm", "[Theme]\r\nFond=1\r\n"},
                                  {"Themes/Light.thm", "[Theme]\r\nFond=2\r\n"},
                                  {"Themes/sub/x.thm", "x"},
                                  {"Wallpapers/night.bmp", Bmp(3, 3)},
                                  {"Skins/Own1.bmp", Bmp(3, 3)},
                                  {"Skins/Own.ini", "[Parametres]\r\n"},
                                  {"other.bmp", Bmp(3, 3)}});
  // Differs from the shipped Light.thm by case alone and still counts as the user's copy, so no
  // second file may appear beside it.
  WriteFile(themes / "light.thm", "mine");
  WriteFile(skins / "Own.ini", "my settings");
  InstallOwnThemes(k);
  EXPECT_EQ(ReadFile(themes / "Dark.thm"), "[Theme]\r\nFond=1\r\n");
  EXPECT_EQ(ReadFile(themes / "light.thm"), "mine");
  EXPECT_FALSE(fs::exists(themes / "Light.thm"));
  EXPECT_FALSE(fs::exists(themes / "sub"));
  EXPECT_TRUE(fs::exists(wallpapers / "night.bmp"));
  EXPECT_FALSE(fs::exists(themes / "other.bmp"));
  EXPECT_TRUE(fs::exists(skins / "Own1.bmp"));
  EXPECT_EQ(ReadFile(skins / "Own.ini"), "my settings");
}

// Our own skins are inflated side by side: every member lands whole with its bytes, and no
// temporary file is left in the folder.
TEST_F(OwnThemesTest, EveryMemberLandsWholeWhenInflatedSideBySide) {
  std::vector<std::pair<std::string, std::string>> members;
  // Sizes run from 20000 to 58883 bytes and the fill letter changes with i, so a member cut short
  // or given a neighbour's bytes can't compare equal.
  for (int i = 0; i < 40; ++i)
    members.emplace_back("Skins/s" + std::to_string(i) + "1.bmp",
                         std::string(20000 + i * 997, static_cast<char>('a' + i % 26)));
  MakeZip(program / "korva.img", members);
  InstallOwnThemes(k);
  for (const auto& [name, bytes] : members) EXPECT_EQ(ReadFile(skins / name.substr(6)), bytes) << name;
  for (const auto& e : fs::directory_iterator(skins))
    EXPECT_FALSE(e.path().filename().string().starts_with(".")) << e.path();
}

// A copy of the user's that can no longer be read is kept aside, never written over, and
// noted for the start's notice; the shipped file then takes its place.
TEST_F(OwnThemesTest, AnUnreadableCopyOfTheUsersIsKeptAside) {
  MakeZip(program / "korva.img", {{"Themes/Dark.thm", "[Theme]\r\nFond=1\r\n"}, {"Skins/Own.ini", "[Parametres]\r\n"}});
  // A link to a place that doesn't exist can't be read by any user, root included. What is kept
  // aside is the link itself, with the same target.
  fs::create_symlink(root / "nowhere", skins / "Own.ini");
  InstallOwnThemes(k);
  EXPECT_EQ(ReadFile(skins / "Own.ini"), "[Parametres]\r\n");
  EXPECT_EQ(fs::read_symlink(skins / "Own.ini.corrupt"), root / "nowhere");
  ASSERT_EQ(k.config.KeptAside.size(), 1u);
  EXPECT_EQ(k.config.KeptAside[0].copy, (skins / "Own.ini.corrupt").string());

  // The first install put the shipped Dark.thm here; the user's copy takes its place with no
  // permissions at all, which does not stop root from reading it.
  fs::remove(themes / "Dark.thm");
  WriteFile(themes / "Dark.thm", "my own dark");
  fs::permissions(themes / "Dark.thm", fs::perms::none);
  AsUnprivilegedUser(root, [&] {
    InstallOwnThemes(k);
    EXPECT_EQ(ReadFile(themes / "Dark.thm"), "[Theme]\r\nFond=1\r\n");
    // The kept copy may still have no read permission, so its owner adds it before the bytes are
    // compared.
    fs::permissions(themes / "Dark.thm.corrupt", fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadFile(themes / "Dark.thm.corrupt"), "my own dark");
  });
}

// The themes of korva.img, once installed, load with their own skin and printer picture.
TEST_F(OwnThemesTest, EachShippedThemeLoadsWithItsPictures) {
  fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img", fs::copy_options::overwrite_existing);
  InstallOwnThemes(k);
  struct Shipped {
    const char* theme;
    const char* skin;
    const char* printer;
  };
  const Shipped shipped[] = {
      {"Dark.thm", "Nightth", "KorvaDark.bmp"},
      {"Light.thm", "Ti58Classic", "KorvaLight.bmp"},
  };
  for (const Shipped& s : shipped) {
    SCOPED_TRACE(s.theme);
    ASSERT_TRUE(fs::exists(themes / s.theme));
    // Emptied in each round, so a skin name left by the theme before can't pass for this one's.
    k.skins.SkinName.clear();
    LoadThemeFile(k, (themes / s.theme).string());
    EXPECT_EQ(k.themes.ThemeName, (themes / s.theme).string());
    EXPECT_EQ(k.skins.SkinName, s.skin);  // the skin loaded whole, no built-in fallback
    EXPECT_EQ(k.skins.Picture1c.Picture, (skins / (std::string(s.skin) + "2.bmp")).string());
    EXPECT_EQ(k.config.PrinterPaperImage, (printers / s.printer).string());
    EXPECT_TRUE(fs::is_regular_file(printers / s.printer));
    EXPECT_TRUE(k.skins.WallpaperFile.empty());
  }
}

}  // namespace
}  // namespace korva::testing
