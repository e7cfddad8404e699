/*
 * Checks the small .alt file that ties a program to a theme and a keyboard cover.
 * AssociateThemeWithProgram writes it in the themes folder from the current theme, cover and
 * program path; AutoLoadProgramTheme, or opening a program, reads it back and applies both when
 * the AutoLoad setting allows it. All of them work on the state in k, so the tests set the look to
 * known values before a load and tell from the changes what was read.
 */
#include "themes/theme_association.h"

#include <gtest/gtest.h>

#include "config/settings_store.h"
#include "core/korva.h"
#include "files/program_files.h"
#include "themes/theme_files.h"
#include "themes/themes_fixture.h"

namespace korva::testing {
namespace {

class ThemeAssociationTest : public ThemesTest {
 protected:
  // Oui, in either case, turns the setting on and Non turns it off; with no value written it
  // counts as off.
  void AutoLoad(const char* value) { WriteConfigValue(k, "Parametres", "AutoLoad", value, GetConfigStore(k)); }
  // A cover of the skin "abc" with the keys of column 4, rows 0 and 1, inoperative.
  void MakeCover(const fs::path& folder) {
    WriteFile(folder / "abc5.bmp", Bmp(12, 13));
    // An entry is column then row, while KeyOperable is indexed row first: 41 stops
    // KeyOperable[1][4].
    WriteFile(folder / "abc5.ini", "[Cadre]\r\nInoperant=40,41, 42\r\n");
  }
};

TEST_F(ThemeAssociationTest, TheLinesOfAnAssociationFile) {
  struct Case {
    const char* text;
    ThemeAssociation expected;
  };
  // CR LF, LF and a lone CR all end a line, blanks around a name are cut, and lines after the
  // second are ignored. An empty first line counts as an empty theme, so the cover stays second.
  const Case cases[] = {
      {"dark.thm\r\n", {"dark.thm", ""}},
      {"dark.thm\r\nabc5.bmp\r\nmore\r\n", {"dark.thm", "abc5.bmp"}},
      {"\r\nabc5.bmp", {"", "abc5.bmp"}},
      {" dark.thm \nabc5.bmp", {"dark.thm", "abc5.bmp"}},
      {"dark.thm\rabc5.bmp", {"dark.thm", "abc5.bmp"}},
      {"", {"", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseThemeAssociation(c.text), c.expected) << c.text;
  // Cut at the first dot of the file name, so my.prog.t59 gives my; the dot in the folder p.d does
  // not count.
  EXPECT_EQ(AssociationBaseName("/p/my.prog.t59"), "my");
  EXPECT_EQ(AssociationBaseName("/p/game.ti5p"), "game");
  EXPECT_EQ(AssociationBaseName("/p.d/noext"), "noext");
}

TEST_F(ThemeAssociationTest, AltAWritesTheThemeAndCoverOfTheProgram) {
  k.shell.ProgramFilePath = (program / "my.prog.t59").string();
  k.themes.ThemeName = (root / "elsewhere" / "Dark.THM").string();
  k.skins.KeyboardCover = "abc5.bmp";
  AssociateThemeWithProgram(k);
  // Only the theme's file name is stored, not its folder. An extension in any case is kept,
  // whereas plain Classic below gets .thm added; with no cover the second line is left out.
  EXPECT_EQ(ReadFile(themes / "my.alt"), "Dark.THM\r\nabc5.bmp\r\n");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("my.alt "), std::string::npos);
  EXPECT_EQ(host.messages[0].back(), '!');

  // The built-in look, no cover.
  k.themes.ThemeName = "Classic";
  k.skins.KeyboardCover.clear();
  AssociateThemeWithProgram(k);
  EXPECT_EQ(ReadFile(themes / "my.alt"), "Classic.thm\r\n");
}

TEST_F(ThemeAssociationTest, AltAWritesNothingInLearnModeOrWithoutAProgram) {
  // Each half breaks one condition alone: learn mode with a program, then no program with learn
  // mode off.
  k.keyboard.LrnMode = true;
  k.shell.ProgramFilePath = (program / "p.t59").string();
  AssociateThemeWithProgram(k);
  k.keyboard.LrnMode = false;
  k.shell.ProgramFilePath.clear();
  AssociateThemeWithProgram(k);
  EXPECT_TRUE(fs::is_empty(themes));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ThemeAssociationTest, AFailedWriteIsReported) {
  k.shell.ProgramFilePath = (program / "p.t59").string();
  k.config.ResourceFolders[kThemes] = (root / "no-such-folder").string();
  AssociateThemeWithProgram(k);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("(warning)"), std::string::npos);
}

TEST_F(ThemeAssociationTest, OpeningAProgramBringsItsThemeAndCoverBack) {
  AutoLoad("Oui");
  Theme("Dark.thm", "[Theme]\r\nHlpCoul1=255\r\n");
  MakeCover(skins);
  WriteFile(program / "prog.t59", "");
  k.shell.ProgramFilePath = (program / "prog.t59").string();
  k.themes.ThemeName = (themes / "Dark.thm").string();
  k.skins.KeyboardCover = "abc5.bmp";
  AssociateThemeWithProgram(k);

  // The look is set to other values, so the theme, colour and cover found after OpenProgramFile
  // must come from the association.
  k.themes.ThemeName = "Classic";
  k.skins.KeyboardCover.clear();
  k.skins.TexteHlp.ForeColor = 7;
  ASSERT_TRUE(OpenProgramFile(k, (program / "prog.t59").string()));
  EXPECT_EQ(k.themes.ThemeName, (themes / "Dark.thm").string());
  EXPECT_EQ(k.skins.TexteHlp.ForeColor, 255u);
  EXPECT_EQ(k.skins.KeyboardCover, "abc5.bmp");
  EXPECT_FALSE(k.skins.KeyOperable[0][4]);
  EXPECT_FALSE(k.skins.KeyOperable[1][4]);
  EXPECT_TRUE(k.skins.KeyOperable[2][4]);  // " 42" has three characters
}

TEST_F(ThemeAssociationTest, WithoutAnAssociationTheThemeNamedLikeTheProgramIsTried) {
  AutoLoad("oui");
  Theme("prog.thm", "[Theme]\r\nHlpCoul1=255\r\n");
  k.shell.ProgramFilePath = (program / "prog.t59").string();
  AutoLoadProgramTheme(k);
  EXPECT_EQ(k.skins.TexteHlp.ForeColor, 255u);
  EXPECT_TRUE(k.skins.KeyboardCover.empty());

  // An association with no theme line and a cover in the current folder.
  MakeCover(program);
  // Here the cover lies beside the program and not in the skins folder, so it is found through
  // CurrentFolder, which must be set before the load.
  k.files.CurrentFolder = program.string();
  WriteFile(themes / "prog.alt", "\r\nabc5.bmp\r\n");
  AutoLoadProgramTheme(k);
  EXPECT_EQ(k.skins.KeyboardCover, "abc5.bmp");
}

TEST_F(ThemeAssociationTest, NothingHappensWithAutoLoadOffOrUnsafeNames) {
  Theme("prog.thm", "[Theme]\r\nHlpCoul1=255\r\n");
  WriteFile(root / "evil.thm", "[Theme]\r\nHlpCoul1=1\r\n");
  WriteFile(root / "x5.bmp", Bmp(12, 13));
  k.shell.ProgramFilePath = (program / "prog.t59").string();
  k.skins.TexteHlp.ForeColor = 7;
  AutoLoadProgramTheme(k);  // AutoLoad missing
  AutoLoad("Non");
  AutoLoadProgramTheme(k);
  EXPECT_EQ(k.skins.TexteHlp.ForeColor, 7u);
  EXPECT_EQ(k.themes.ThemeName, "Classic");

  AutoLoad("Oui");
  k.skins.KeyboardCover = "old5.bmp";
  // The colour tells three outcomes apart: 1 from evil.thm, 255 from prog.thm, 7 from neither. It
  // stays 7, so a refused name doesn't fall back to the theme named like the program, and the old
  // cover is taken off.
  WriteFile(themes / "prog.alt", "../evil.thm\r\n");
  AutoLoadProgramTheme(k);
  EXPECT_EQ(k.skins.TexteHlp.ForeColor, 7u);
  EXPECT_TRUE(k.skins.KeyboardCover.empty());

  // The two lines are judged apart: the theme is loaded though the cover named after it is
  // refused.
  WriteFile(themes / "prog.alt", "prog.thm\r\n../x5.bmp\r\n");
  AutoLoadProgramTheme(k);
  EXPECT_EQ(k.skins.TexteHlp.ForeColor, 255u);
  EXPECT_TRUE(k.skins.KeyboardCover.empty());
}

}  // namespace
}  // namespace korva::testing
