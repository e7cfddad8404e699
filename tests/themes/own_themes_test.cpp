#include "themes/own_themes.h"

#include <gtest/gtest.h>

#include "themes/theme_files.h"

#include "themes/themes_fixture.h"

namespace korva::testing {
namespace {

class OwnThemesTest : public ThemesTest {};

TEST_F(OwnThemesTest, MissingShippedThemesArePutInTheirFoldersAndNoneIsWrittenOver) {
  MakeZip(program / "korva.img", {{"Themes/Dark.thm", "[Theme]\r\nFond=1\r\n"},
                                  {"Themes/Light.thm", "[Theme]\r\nFond=2\r\n"},
                                  {"Themes/sub/x.thm", "x"},
                                  {"Wallpapers/night.bmp", Bmp(3, 3)},
                                  {"Skins/Own1.bmp", Bmp(3, 3)},
                                  {"Skins/Own.ini", "[Parametres]\r\n"},
                                  {"other.bmp", Bmp(3, 3)}});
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
