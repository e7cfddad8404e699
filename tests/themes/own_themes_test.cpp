#include "themes/own_themes.h"

#include <gtest/gtest.h>

#include "themes/themes_fixture.h"

namespace korva::testing {
namespace {

class OwnThemesTest : public ThemesTest {};

TEST_F(OwnThemesTest, MissingShippedThemesArePutInTheirFoldersAndNoneIsWrittenOver) {
  MakeZip(program / "korva.img", {{"Themes/Dark.thm", "[Theme]\r\nFond=1\r\n"},
                                  {"Themes/Light.thm", "[Theme]\r\nFond=2\r\n"},
                                  {"Themes/sub/x.thm", "x"},
                                  {"Wallpapers/night.bmp", Bmp(3, 3)},
                                  {"other.bmp", Bmp(3, 3)}});
  WriteFile(themes / "light.thm", "mine");
  InstallOwnThemes(k);
  EXPECT_EQ(ReadFile(themes / "Dark.thm"), "[Theme]\r\nFond=1\r\n");
  EXPECT_EQ(ReadFile(themes / "light.thm"), "mine");
  EXPECT_FALSE(fs::exists(themes / "Light.thm"));
  EXPECT_FALSE(fs::exists(themes / "sub"));
  EXPECT_TRUE(fs::exists(wallpapers / "night.bmp"));
  EXPECT_FALSE(fs::exists(themes / "other.bmp"));
}

}  // namespace
}  // namespace korva::testing
