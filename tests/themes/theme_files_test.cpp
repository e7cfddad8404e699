/*
 * Checks that a look of the calculator survives the trip through a theme file and back.
 * SaveThemeFile writes the state in k to a file, LoadThemeFile puts a file's values on a Korva,
 * and ReadThemeLook parses a file into a ThemeLook. CurrentThemeLook gathers the scattered
 * settings into one comparable value, which lets a test compare whole looks before and after. The
 * remaining tests cover fallbacks for missing or odd values, the session font and the save dialog.
 * Results are read from the state, the files written and what the fake host recorded.
 */
#include "themes/theme_files.h"

#include <gtest/gtest.h>

#include <functional>

#include "config/paths.h"
#include "core/korva.h"
#include "themes/themes_fixture.h"

namespace korva::testing {
namespace {

class ThemeFilesTest : public ThemesTest {
 protected:
  // A look unlike every default: pictures that exist, in the forms a theme stores them.
  void DressWindow() {
    // The subfolder matters: the saved text must keep it, as sub\w.bmp, so a name cut down to
    // w.bmp would fail.
    WriteFile(wallpapers / "sub" / "w.bmp", Bmp(4, 4));
    WriteFile(buttons / "mod.ico", Ico(16));
    WriteFile(buttons / "off.bmp", Bmp(5, 5));
    // Lies outside the Buttons folder but under the program folder, so it is stored with a leading
    // backslash, as \pics\stop.bmp.
    WriteFile(program / "pics" / "stop.bmp", Bmp(6, 6));
    WriteFile(printers / "wide.bmp", Bmp(30, 6));
    SkinsState& s = k.skins;
    k.config.PrinterPaperImage = (printers / "wide.bmp").string();
    s.TexteHlp.ForeColor = 255;
    s.TexteHlp.BackColor = 0x80000005u;  // a system colour: a negative value in the file
    s.Etiq.FillColor = 1;
    s.Etiq.BackColor = 2;
    s.Etiq.ForeColor = 3;
    s.ImgFond.BackColor = 4;
    s.WallpaperFile = (wallpapers / "sub" / "w.bmp").string();
    k.themes.buttons.ModuleButtonImage = (buttons / "mod.ico").string();
    k.themes.buttons.OffSwitchImage = (buttons / "off.bmp").string();
    k.themes.buttons.StopButtonImage = (program / "pics" / "stop.bmp").string();
    k.shell.layout.AdvanceButtonLeft = false;
    // Slot 2 is the one the Cut key of [Sons] fills; the value table further down reads it back
    // from there.
    k.config.sounds.SoundFiles[2] = "\\Sounds\\snip.wav";
    k.printer.paper.Tape.Font = PaperFont{"Mono", 9.5, true, true, 0x102030, 0xEEEEEE};
  }
};

TEST_F(ThemeFilesTest, ASavedThemeLoadsBackTheSameLook) {
  DressWindow();
  const ThemeLook before = CurrentThemeLook(k);
  const std::string path = (themes / "mine.thm").string();
  ASSERT_TRUE(SaveThemeFile(k, path));
  const std::string text = ReadFile(path);
  EXPECT_NE(text.find("Wallpaper=sub\\w.bmp"), std::string::npos) << text;
  EXPECT_NE(text.find("Stop=\\pics\\stop.bmp"), std::string::npos) << text;
  // The colour is written as a signed 32-bit number: 0x80000005 is 2147483653, and less 4294967296
  // that gives -2147483643.
  EXPECT_NE(text.find("HlpCoul2=-2147483643"), std::string::npos) << text;
  EXPECT_NE(text.find("Bold=Oui"), std::string::npos) << text;
  EXPECT_NE(text.find("PositAdv=R"), std::string::npos) << text;

  // Another calculator, in its start-up look, takes the theme.
  FakeHost otherHost;
  Korva other{otherHost};
  // The settings are copied so that both calculators look in the same folders. The printer picture
  // and the sounds are part of the look and came along with the copy, so they are emptied again;
  // otherwise the comparison could pass without the file supplying them.
  other.config = k.config;
  other.config.PrinterPaperImage.clear();
  other.config.sounds = SoundSettings{};
  LoadThemeFile(other, path);
  EXPECT_EQ(CurrentThemeLook(other), before);
  EXPECT_EQ(other.themes.ThemeName, path);
  // The side is stored as a flag but also moves the button: 4300 is the position for the right,
  // 330 the one for the left.
  EXPECT_EQ(other.shell.layout.AdvanceButtonLeftInPrinter, 4300);
  EXPECT_EQ(other.skins.ImgFond.Picture, (wallpapers / "sub" / "w.bmp").string());
  EXPECT_EQ(other.themes.buttons.StopButtonImage, (program / "pics" / "stop.bmp").string());

  // Loading it twice is loading it once.
  LoadThemeFile(other, path);
  EXPECT_EQ(CurrentThemeLook(other), before);
}

TEST_F(ThemeFilesTest, SavingOverAThemeKeepsItsOtherLines) {
  // HlpCoul1 starts at 1, a value the current look does not have, so finding 16777215 afterwards
  // proves the key was rewritten in place of being kept.
  const std::string path = Theme("old.thm", "; mine\r\n[Theme]\r\nHlpCoul1=1\r\n[Other]\r\nX=1\r\n");
  ASSERT_TRUE(SaveThemeFile(k, path));
  const std::string text = ReadFile(path);
  // rfind with position 0 can match only at the very start, so the comment must still be the first
  // thing in the file.
  EXPECT_EQ(text.rfind("; mine", 0), 0u);
  EXPECT_NE(text.find("[Other]\r\nX=1"), std::string::npos);
  EXPECT_NE(text.find("HlpCoul1=16777215"), std::string::npos);
}

TEST_F(ThemeFilesTest, MissingKeysGiveTheThemeDefaults) {
  // Each of these differs from its default. A load that merely skipped absent keys would leave
  // them standing and fail the comparison below.
  k.skins.TexteHlp.ForeColor = 7;
  k.shell.layout.AdvanceButtonLeft = false;
  k.config.sounds.SoundFiles[0] = "other.wav";
  k.printer.paper.Tape.Font = PaperFont{"Mono", 20, true, true, 5, 6};
  const std::string path = Theme("some.thm", "[PC100]\r\nItalic=oui\r\n");
  LoadThemeFile(k, path);

  // A fresh ThemeLook carries most defaults; the printer picture and the sound names have to be
  // filled in by hand. Italic is the one value the file sets.
  ThemeLook expected;
  expected.PrinterPicture = "classic.bmp";
  expected.paper.Italic = true;
  for (int slot = 0; slot < kSoundSlots; ++slot) expected.SoundFiles[static_cast<std::size_t>(slot)] = DefaultSoundFile(slot);
  EXPECT_EQ(CurrentThemeLook(k), expected);
  EXPECT_EQ(k.config.PrinterPaperImage, "classic.bmp");
  EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, 330);
  EXPECT_TRUE(k.skins.ImgFond.Picture.empty());
  EXPECT_EQ(k.themes.ThemeName, path);
}

TEST_F(ThemeFilesTest, ValuesAreReadAsTheirKindSays) {
  struct Case {
    const char* section;
    const char* key;
    const char* value;
    std::function<bool(const ThemeLook&)> holds;
  };
  // Unusable values fall back to the key's default: a Size of abc or 0 gives 12, and white as a
  // colour gives 16777215. For Bold, oui counts and Yes does not. Sound names lose their outer
  // blanks, and an empty one gives cut.wav. A wallpaper may be a full path, but one that climbs
  // with .. is dropped.
  const Case cases[] = {
      {"Boutons", "PositAdv", "right", [](const ThemeLook& l) { return !l.AdvanceButtonLeft; }},
      {"Boutons", "PositAdv", "L", [](const ThemeLook& l) { return l.AdvanceButtonLeft; }},
      {"Boutons", "PositAdv", "x", [](const ThemeLook& l) { return l.AdvanceButtonLeft; }},
      {"PC100", "Bold", "oui", [](const ThemeLook& l) { return l.paper.Bold; }},
      {"PC100", "Bold", "Yes", [](const ThemeLook& l) { return !l.paper.Bold; }},
      {"PC100", "Size", "abc", [](const ThemeLook& l) { return l.paper.Size == 12; }},
      {"PC100", "Size", "0", [](const ThemeLook& l) { return l.paper.Size == 12; }},
      {"PC100", "Size", "10.5", [](const ThemeLook& l) { return l.paper.Size == 10.5; }},
      {"Theme", "HlpCoul1", "white", [](const ThemeLook& l) { return l.PanelForeColor == 16777215u; }},
      {"Theme", "HlpCoul1", "-2147483643", [](const ThemeLook& l) { return l.PanelForeColor == 0x80000005u; }},
      {"Sons", "Cut", "  snip.wav ", [](const ThemeLook& l) { return l.SoundFiles[2] == "snip.wav"; }},
      {"Sons", "Cut", "", [](const ThemeLook& l) { return l.SoundFiles[2] == "cut.wav"; }},
      {"Sons", "Cut", "..\\..\\x.wav", [](const ThemeLook& l) { return l.SoundFiles[2] == "cut.wav"; }},
      // Names that would leave their folder name nothing of ours.
      {"Theme", "Image", "../evil", [](const ThemeLook& l) { return l.SkinName.empty(); }},
      {"Theme", "Image", "C:\\evil", [](const ThemeLook& l) { return l.SkinName.empty(); }},
      {"Theme", "Wallpaper", "..\\..\\w.bmp", [](const ThemeLook& l) { return l.Wallpaper.empty(); }},
      {"Theme", "Wallpaper", "C:\\pics\\w.bmp", [](const ThemeLook& l) { return l.Wallpaper == "C:\\pics\\w.bmp"; }},
  };
  for (const Case& c : cases) {
    const std::string path = Theme("t.thm", std::string("[") + c.section + "]\r\n" + c.key + "=" + c.value + "\r\n");
    const auto look = ReadThemeLook(k, path);
    // The look is optional and is empty when the file does not exist, so this must stop the test
    // before the dereference.
    ASSERT_TRUE(look);
    EXPECT_TRUE(c.holds(*look)) << c.section << " " << c.key << "=" << c.value;
  }
}

TEST_F(ThemeFilesTest, NoFileChangesNothing) {
  k.skins.TexteHlp.ForeColor = 7;
  // Four ways to name no file: the built-in look's name, a bare name, a full path and a path that
  // climbs out of the folder. Both the theme name and the colour 7 must survive each one.
  for (const std::string& name : std::vector<std::string>{"Classic", "none.thm", (themes / "none.thm").string(), "../x.thm"}) {
    LoadThemeFile(k, name);
    EXPECT_EQ(k.themes.ThemeName, "Classic") << name;
    EXPECT_EQ(k.skins.TexteHlp.ForeColor, 7u) << name;
  }
  EXPECT_FALSE(ReadThemeLook(k, (themes / "none.thm").string()));
}

TEST_F(ThemeFilesTest, ThePaperFontIsAddedForTheSessionOnlyFromThePc100Folder) {
  k.themes.InstallThemeFonts = true;
  WriteFile(pc100 / "Mono.ttf", "font");
  WriteFile(data / "x.ttf", "font");
  LoadThemeFile(k, Theme("f.thm", "[PC100]\r\nFont=Mono\r\n"));
  // Comparing the whole list also shows that the font was added once and nothing else with it.
  EXPECT_EQ(host.sessionFonts, std::vector<std::string>{(pc100 / "Mono.ttf").string()});
  EXPECT_EQ(k.printer.paper.Tape.Font.Name, "Mono");

  for (const char* hostile : {"../x", "/etc/x", "C:\\x", "..\\x"}) {
    // The fake host keeps adding to this list, so it is emptied before each load to show that
    // load's fonts alone.
    host.sessionFonts.clear();
    LoadThemeFile(k, Theme("f.thm", std::string("[PC100]\r\nFont=") + hostile + "\r\n"));
    EXPECT_TRUE(host.sessionFonts.empty()) << hostile;
    // A refused name is not kept either: the paper goes back to the default font.
    EXPECT_EQ(k.printer.paper.Tape.Font.Name, "Courier") << hostile;
  }
  // Without the setting the font is only named.
  k.themes.InstallThemeFonts = false;
  host.sessionFonts.clear();
  LoadThemeFile(k, Theme("f.thm", "[PC100]\r\nFont=Mono\r\n"));
  EXPECT_TRUE(host.sessionFonts.empty());
  EXPECT_EQ(k.printer.paper.Tape.Font.Name, "Mono");
}

TEST_F(ThemeFilesTest, TheSaveDialogProposesANameAndAFailedWriteIsReported) {
  // Each dialog takes one queued answer, and nullopt stands for a cancelled dialog.
  host.fileChoices.push_back(std::nullopt);
  SaveThemeAsDialog(k);
  ASSERT_EQ(host.saveDialogs.size(), 1u);
  EXPECT_EQ(host.saveDialogs[0].fileName, "theme");  // the built-in look
  EXPECT_EQ(host.saveDialogs[0].folder, themes.string());
  EXPECT_EQ(k.themes.ThemeName, "Classic");

  // Once a skin is on, the look is no longer the built-in one, and the dialog proposes the theme's
  // name in place of "theme".
  k.skins.SkinName = "Fz";
  // The parent folder does not exist, so the write fails. The theme name must then stay as it was,
  // and the one message must contain the path.
  const std::string bad = (themes / "missing-folder" / "x.thm").string();
  host.fileChoices.push_back(FileDialogChoice{bad, 1});
  SaveThemeAsDialog(k);
  EXPECT_EQ(host.saveDialogs[1].fileName, "Classic");
  EXPECT_EQ(k.themes.ThemeName, "Classic");
  EXPECT_FALSE(fs::exists(bad));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find(bad), std::string::npos);

  const std::string good = (themes / "x.thm").string();
  host.fileChoices.push_back(FileDialogChoice{good, 1});
  SaveThemeAsDialog(k);
  EXPECT_EQ(k.themes.ThemeName, good);
  EXPECT_TRUE(fs::exists(good));
  host.fileChoices.push_back(std::nullopt);
  SaveThemeAsDialog(k);
  // Index 3 is the fourth dialog, counting the cancelled and the failed one. The theme name is now
  // a full path, of which only the file name is proposed.
  EXPECT_EQ(host.saveDialogs[3].fileName, "x.thm");
}

TEST_F(ThemeFilesTest, TheShippedThemesLoad) {
  for (const char* name : {"Classic.thm", "Dark.thm", "Light.thm"}) {
    // Read from the source tree and not from the test's own folders, so an edit to a shipped theme
    // is checked here.
    const fs::path shipped = fs::path(KORVA_SOURCE_DIR) / "resources" / "Themes" / name;
    const auto look = ReadThemeLook(k, shipped.string());
    ASSERT_TRUE(look) << name;
    EXPECT_EQ(look->paper.Name, "Courier") << name;
  }
  // The classic theme is the look of a window that never had a theme.
  const auto classic = ReadThemeLook(k, (fs::path(KORVA_SOURCE_DIR) / "resources" / "Themes" / "Classic.thm").string());
  // Unlike the look expected after a load with missing keys, no printer picture is filled in,
  // because this look is only read and never put on the window.
  ThemeLook builtIn;
  for (int slot = 0; slot < kSoundSlots; ++slot) builtIn.SoundFiles[static_cast<std::size_t>(slot)] = DefaultSoundFile(slot);
  EXPECT_EQ(*classic, builtIn);
}

}  // namespace
}  // namespace korva::testing
