// The themes chooser's theme files and button pictures pages, on throw-away resource
// folders: which themes and icons each list offers, what the small main window shows for a
// theme, the working copies of the button pictures with their undo and "Tous", ADV's side,
// and what OK and reset put on the window and write at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/settings_store.h"
#include "core/korva.h"
#include "themes/theme_files.h"
#include "themes/themes_chooser.h"
#include "themes/themes_fixture.h"

namespace korva::testing {
namespace {

using Names = std::vector<std::string>;

// Adds a settings file and an archive of built-in pictures to the folders of ThemesTest.
// GoogleTest builds a new fixture for each test, so keys and files written by one test do not
// reach the next.
class ThemesChooserPagesTest : public ThemesTest {
 protected:
  ThemesChooserPagesTest() {
    // The settings in a file of the data folder.
    WriteFile(data / "korva.ini", "");
    std::vector<std::pair<std::string, std::string>> members = BuiltInMembers();
    // These are 16 pixels wide while the icons put in the Buttons folder later are 32, so a size
    // taken from a picture tells which of the two is shown.
    for (const char* icon : {"module.ico", "config.ico", "son_yes.ico", "son_no.ico", "cut.ico", "stop.ico",
                             "trace.ico", "advance.ico"})
      members.emplace_back(icon, Ico(16));
    members.emplace_back("on.bmp", Bmp(12, 6));
    members.emplace_back("off.bmp", Bmp(12, 6));
    members.emplace_back("IMPR.BMP", Bmp(30, 12));
    MakeZip(program / "korva.img", members);
  }

  // The mode has to be set first, because OpenThemesChooser is given only k and takes the page
  // from there.
  ThemesChooser Open(ThemesChooserMode mode) {
    k.themes.ChooserMode = mode;
    return OpenThemesChooser(k);
  }
  // Clicks by name, so a test need not know the position in the sorted list. A name that is not
  // listed is reported as a failure, but the test carries on without a click.
  void ClickSorted(ThemesChooser& c, const std::string& name) {
    for (std::size_t i = 0; i < c.sorted.size(); ++i)
      if (c.sorted[i] == name) return ClickSortedFile(k, c, static_cast<int>(i));
    ADD_FAILURE() << name << " is not listed";
  }
  // Goes through the settings store, so it shows what was written and not merely what the running
  // state holds.
  std::string Key(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  void SetKey(const std::string& section, const std::string& key, const std::string& value) {
    WriteConfigValue(k, section, key, value, GetConfigStore(k));
  }
  // Built-in pictures turn up in the temp folder under their archive name, so a path from here
  // means the built-in one is in use, and a path from B means a file of the Buttons folder.
  std::string Temp(const std::string& name) const { return (temp / name).string(); }
  std::string B(const std::string& name) const { return (buttons / name).string(); }
};

TEST(MatchesFilePattern, StarsQuestionMarksAndLetterCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // The whole name has to match, which is why a.thm.bak fails *.thm. A star may stand for nothing,
  // as .thm shows, while a question mark takes exactly one character, so ?.ico accepts x.ico but
  // not xy.ico. Letter case is ignored.
  for (const Case& c : std::vector<Case>{{"dark.thm", "*.thm", true},
                                         {"DARK.THM", "*.thm", true},
                                         {"darkrpn.thm", "*rpn.thm", true},
                                         {"dark.thm", "*rpn.thm", false},
                                         {"Dusk.thm", "D*.thm", true},
                                         {"blue.thm", "D*.thm", false},
                                         {"son_on.ico", "s*.ico", true},
                                         {"a.thm.bak", "*.thm", false},
                                         {"x.ico", "?.ico", true},
                                         {"xy.ico", "?.ico", false},
                                         {".thm", "*.thm", true},
                                         {"thm", "*.thm", false}})
    EXPECT_EQ(MatchesFilePattern(c.name, c.pattern), c.matches) << c.name << " " << c.pattern;
}

TEST_F(ThemesChooserPagesTest, ThemeListFollowsTheEntryModeAndTheInitialLetter) {
  // Names ending in rpn belong to one entry mode and the others to the other. Dusk.THM has its
  // capitals to show that the extension is matched in either case.
  for (const char* name : {"dark.thm", "darkrpn.thm", "Dusk.THM", "blue.thm", "bluerpn.thm"})
    Theme(name, "[Theme]\r\n");
  WriteFile(themes / "notes.txt", "x");
  k.skins.ModeAuto = true;
  ThemesChooser c = Open(ThemesChooserMode::Thm);
  EXPECT_TRUE(c.entryOptionsShown);
  EXPECT_FALSE(c.rpnThemes);
  EXPECT_FALSE(c.fileListShown);
  EXPECT_TRUE(c.sortedShown);
  EXPECT_EQ(c.folder, themes.string());
  // The order goes by character code, so the capital D comes before the small b. The text file and
  // the rpn themes are left out.
  EXPECT_EQ(c.sorted, (Names{"Dusk.THM", "blue.thm", "dark.thm"}));
  EXPECT_EQ(c.path, "");
  // An empty entry for no filter, then the 26 letters, which puts D at index 4.
  EXPECT_EQ(c.letters.size(), 27u);

  ChooseThemeEntryMode(c, true);
  EXPECT_EQ(c.sorted, (Names{"bluerpn.thm", "darkrpn.thm"}));
  ChooseThemeEntryMode(c, false);

  ToggleLetterList(c);
  EXPECT_TRUE(c.letterListShown);
  ChooseThemeLetter(c, 4);  // "D"
  EXPECT_FALSE(c.letterListShown);
  EXPECT_EQ(c.letter, "D");
  EXPECT_EQ(c.sorted, (Names{"Dusk.THM", "dark.thm"}));
  // The letter stays in force when the mode changes: of the two rpn themes only darkrpn.thm begins
  // with D.
  ChooseThemeEntryMode(c, true);
  EXPECT_EQ(c.sorted, (Names{"darkrpn.thm"}));
  ChooseThemeLetter(c, 0);
  EXPECT_EQ(c.letter, "");
  EXPECT_EQ(c.sorted, (Names{"bluerpn.thm", "darkrpn.thm"}));
  ChooseThemeLetter(c, 99);  // no such entry
  EXPECT_EQ(c.sorted, (Names{"bluerpn.thm", "darkrpn.thm"}));

  // Without ModeAuto the options hide and the list follows the calculator's mode.
  k.skins.ModeAuto = false;
  k.machine.CalcMode = EntryMode::Rpn;
  // The flags and the list are worked out while opening, so the changes to k above need a new
  // chooser to show.
  const ThemesChooser rpn = Open(ThemesChooserMode::Thm);
  EXPECT_FALSE(rpn.entryOptionsShown);
  EXPECT_TRUE(rpn.rpnThemes);
  EXPECT_EQ(rpn.sorted, (Names{"bluerpn.thm", "darkrpn.thm"}));
}

TEST_F(ThemesChooserPagesTest, ThePreviewShowsWhatTheThemeWouldPutOn) {
  MakeSkin("night");
  WriteFile(wallpapers / "sky.bmp", Bmp(8, 6));
  WriteFile(printers / "blue.bmp", Bmp(20, 6));
  for (const char* icon : {"lg.ico", "st.ico", "on.ico", "cut.ico", "s1.ico", "s2.ico"}) WriteFile(buttons / icon, Ico(32));
  Theme("night.thm",
        "[Theme]\r\nImage=night\r\nFond=255\r\nWallpaper=sky.bmp\r\nPrinter=blue.bmp\r\nHlpCoul2=65535\r\n"
        "[Boutons]\r\nTILogo=lg.ico\r\nStop=st.ico\r\nOn=on.ico\r\nCut=cut.ico\r\nSon1=s1.ico\r\nSon2=s2.ico\r\n");
  // Fond is no number and the wallpaper does not exist, so this theme exercises two different
  // fallbacks: a default colour, and a picture left as it was.
  Theme("plain.thm", "[Theme]\r\nFond=abc\r\nWallpaper=gone.bmp\r\n");

  ThemesChooser c = Open(ThemesChooserMode::Thm);
  EXPECT_TRUE(c.themePreviewShown);
  ClickSorted(c, "night.thm");
  EXPECT_EQ(c.path, (themes / "night.thm").string());
  // A reference into the chooser, so the checks after later clicks see the updated preview without
  // fetching it again.
  const ThemePreview& v = c.themePreview;
  // A skin is named by its stem and consists of two pictures: night stands for night1.bmp and
  // night2.bmp.
  EXPECT_EQ(v.Image9, (skins / "night1.bmp").string());
  EXPECT_EQ(v.Image10, (skins / "night2.bmp").string());
  EXPECT_EQ(v.BackColor, 255u);
  EXPECT_EQ(v.Image8, (wallpapers / "sky.bmp").string());
  EXPECT_EQ(v.Image11, (printers / "blue.bmp").string());
  EXPECT_EQ(v.StripColour, 65535u);
  EXPECT_EQ(v.Image12, B("lg.ico"));
  EXPECT_EQ(v.Image13, B("st.ico"));
  EXPECT_EQ(v.Image14, B("on.ico"));
  EXPECT_EQ(v.Image15, B("s1.ico"));
  // CUT is not in the picture but is remembered with the others.
  EXPECT_EQ(c.working.CutButtonImage, B("cut.ico"));
  EXPECT_EQ(c.working.SoundOffImage, B("s2.ico"));
  // Nothing outside the window changed.
  EXPECT_TRUE(k.themes.buttons.CutButtonImage.empty());
  EXPECT_EQ(k.skins.SkinName, "");

  // A theme of few keys shows the built-in skin of the entry mode while the Skins folder
  // has no skin named Classic ...
  ClickSorted(c, "plain.thm");
  EXPECT_EQ(v.Image9, Temp("ti581.bmp"));
  EXPECT_EQ(v.Image10, Temp("ti582.bmp"));
  // ... and otherwise the defaults, the built-in pictures and the Classic skin; the wallpaper
  // it names is not there, so the preview keeps the one it showed.
  MakeSkin("Classic");
  ClickSorted(c, "plain.thm");
  EXPECT_EQ(v.BackColor, 16761024u);
  EXPECT_EQ(v.StripColour, 4210752u);
  EXPECT_EQ(v.Image9, (skins / "Classic1.bmp").string());
  EXPECT_EQ(v.Image8, (wallpapers / "sky.bmp").string());
  EXPECT_EQ(v.Image11, Temp("IMPR.BMP"));
  EXPECT_EQ(v.Image12, Temp("tilogo.ico"));
  EXPECT_EQ(v.Image13, Temp("stop.ico"));
  EXPECT_EQ(v.Image14, Temp("on.bmp"));
  EXPECT_EQ(v.Image15, Temp("son_yes.ico"));
  // The theme clicked before had set cut.ico. A theme without the key must clear it, or the
  // pictures of two themes would be mixed.
  EXPECT_EQ(c.working.CutButtonImage, "");

  // Sounds off: the theme's sound-off icon.
  k.config.sounds.SoundOn = false;
  // The same theme is clicked again because the sound switch is looked at when the preview is
  // built: s1.ico was shown with sounds on, s2.ico with sounds off.
  ClickSorted(c, "night.thm");
  EXPECT_EQ(v.Image15, B("s2.ico"));

  // A file that went away: the default colours, the pictures stay.
  fs::remove(themes / "night.thm");
  // Called directly, with the path of the deleted file still in the chooser.
  PreviewThemeFile(k, c);
  EXPECT_EQ(v.BackColor, 16761024u);
  EXPECT_EQ(v.Image9, (skins / "night1.bmp").string());
}

TEST_F(ThemesChooserPagesTest, TheThemeOnTheWindowIsSelectedAndPreviewedAtSetUp) {
  MakeSkin("night");
  Theme("night.thm", "[Theme]\r\nImage=night\r\nFond=255\r\n");
  Theme("other.thm", "[Theme]\r\n");
  k.skins.SkinName = "night";
  k.themes.ThemeName = (themes / "NIGHT.thm").string();  // found in either case
  const ThemesChooser c = Open(ThemesChooserMode::Thm);
  EXPECT_EQ(c.sorted, (Names{"night.thm", "other.thm"}));
  EXPECT_EQ(c.sortedSelected, 0);
  EXPECT_EQ(c.themePreview.BackColor, 255u);
  EXPECT_EQ(c.themePreview.Image9, (skins / "night1.bmp").string());

  // The built-in look: nothing selected, the mode's default skin in the preview.
  MakeSkin("day");
  SetKey("Apparence", "DefaultSkinAOS", "day");
  // The empty skin name is what marks the built-in look here. ThemeName still holds the path of
  // the night theme, and yet nothing may be selected.
  k.skins.SkinName = "";
  k.skins.ImgFond.BackColor = 0x010203;
  const ThemesChooser builtIn = Open(ThemesChooserMode::Thm);
  EXPECT_EQ(builtIn.path, "");
  EXPECT_EQ(builtIn.selected, -1);
  EXPECT_EQ(builtIn.sortedSelected, -1);
  // With no theme file to read, the colour comes from the window itself.
  EXPECT_EQ(builtIn.themePreview.BackColor, 0x010203u);
  EXPECT_EQ(builtIn.themePreview.Image9, (skins / "day1.bmp").string());
  EXPECT_EQ(builtIn.themePreview.Image10, (skins / "day2.bmp").string());
}

TEST_F(ThemesChooserPagesTest, OkKeepsAutoLoadAndPutsTheThemeOn) {
  MakeSkin("night");
  Theme("night.thm", "[Theme]\r\nImage=night\r\nHlpCoul2=65535\r\nFond=255\r\n");
  // The leading blank and the small letters must still count as yes, although the chooser itself
  // writes Oui or Non.
  SetKey("Parametres", "AutoLoad", " oui");
  ThemesChooser c = Open(ThemesChooserMode::Thm);
  EXPECT_TRUE(c.autoLoad);

  // Nothing chosen: only the box is kept, even cleared.
  SetThemeAutoLoad(c, false);
  // With an empty path, OK must leave the theme alone: the name stays Classic and no Theme key
  // appears in the settings.
  AcceptThemesChooser(k, c);
  EXPECT_EQ(Key("Parametres", "AutoLoad"), "Non");
  EXPECT_EQ(k.themes.ThemeName, "Classic");
  EXPECT_EQ(Key("Apparence", "Theme"), "");

  // Opened afresh so that the box is read from the Non just written.
  ThemesChooser chosen = Open(ThemesChooserMode::Thm);
  EXPECT_FALSE(chosen.autoLoad);
  SetThemeAutoLoad(chosen, true);
  ClickSorted(chosen, "night.thm");
  AcceptThemesChooser(k, chosen);
  EXPECT_EQ(Key("Parametres", "AutoLoad"), "Oui");
  EXPECT_EQ(k.themes.ThemeName, (themes / "night.thm").string());
  // The full path is stored, the same text as in ThemeName.
  EXPECT_EQ(Key("Apparence", "Theme"), (themes / "night.thm").string());
  EXPECT_EQ(k.skins.SkinName, "night");
  EXPECT_EQ(k.skins.TexteHlp.BackColor, 65535u);
  EXPECT_EQ(k.skins.ImgFond.BackColor, 255u);
}

TEST_F(ThemesChooserPagesTest, ResetLoadsTheModesDefaultTheme) {
  // The two themes differ only in this colour, so 65280 at the end shows that the rpn theme was
  // the one loaded.
  Theme("dark.thm", "[Theme]\r\nHlpCoul2=255\r\n");
  Theme("darkrpn.thm", "[Theme]\r\nHlpCoul2=65280\r\n");
  SetKey("Apparence", "DefaultThmAOS", "dark.thm");
  SetKey("Apparence", "DefaultThmRPN", "darkrpn.thm");
  k.config.sounds.SoundFiles[1] = "mine.wav";
  k.skins.ModeAuto = true;
  ThemesChooser c = Open(ThemesChooserMode::Thm);
  ChooseThemeEntryMode(c, true);  // the option chosen decides, not the calculator's mode
  ResetThemesChooser(k, c);
  EXPECT_EQ(k.themes.ThemeName, (themes / "darkrpn.thm").string());
  EXPECT_EQ(k.skins.TexteHlp.BackColor, 65280u);
  // The theme has no sounds section, so loading it also replaces mine.wav with the slot's default.
  EXPECT_EQ(k.config.sounds.SoundFiles[1], DefaultSoundFile(1));
  EXPECT_EQ(Key("Apparence", "Theme"), (themes / "darkrpn.thm").string());
  // No AutoLoad key was set beforehand; reset writes the state of the box, which is unticked,
  // along with the theme.
  EXPECT_EQ(Key("Parametres", "AutoLoad"), "Non");
}

TEST_F(ThemesChooserPagesTest, ResetWithoutADefaultThemeGivesTheClassicLook) {
  MakeSkin("day");
  WriteFile(wallpapers / "sky.bmp", Bmp(8, 6));
  WriteFile(buttons / "lg.ico", Ico(32));
  // Classic names no file to load, so reset has to build the look itself, with the default skin
  // taken from the next key. The blanks around day must be trimmed for the skin to be found.
  SetKey("Apparence", "DefaultThmAOS", "Classic");
  SetKey("Apparence", "DefaultSkinAOS", " day ");
  // A reference, so the checks after the reset read the live state. All that follows is moved away
  // from the classic values first, so that whatever reset forgets shows up as a leftover.
  SkinsState& s = k.skins;
  s.SkinName = "night";
  s.TexteHlp.BackColor = 1;
  s.TexteHlp.ForeColor = 2;
  s.ImgFond.BackColor = 3;
  s.WallpaperFile = s.ImgFond.Picture = (wallpapers / "sky.bmp").string();
  s.Etiq.FillColor = 4;
  s.ColoursFromIni = true;
  s.CardLabelsOnCalculator = false;
  k.themes.ThemeName = "somewhere.thm";
  k.themes.buttons.LogoButtonImage = B("lg.ico");
  k.shell.layout.AdvanceButtonLeft = false;
  k.config.sounds.SoundFiles[3] = "mine.wav";
  k.config.PrinterPaperImage = "blue.bmp";
  k.printer.paper.Tape.Font = PaperFont{"Mono", 9.0, true, true, 0x0000FF, 0x00FFFF};

  ThemesChooser c = Open(ThemesChooserMode::Thm);
  ResetThemesChooser(k, c);
  EXPECT_EQ(k.themes.ThemeName, "Classic");
  EXPECT_EQ(s.SkinName, "day");
  EXPECT_FALSE(s.ColoursFromIni);
  EXPECT_TRUE(s.CardLabelsOnCalculator);
  EXPECT_EQ(s.TexteHlp.BackColor, 4210752u);
  EXPECT_EQ(s.TexteHlp.ForeColor, 16777215u);
  EXPECT_EQ(s.ImgFond.BackColor, 16761024u);
  EXPECT_EQ(s.WallpaperFile, "");
  EXPECT_EQ(s.ImgFond.Picture, "");
  EXPECT_EQ(s.Etiq.FillColor, 2059721u);
  EXPECT_EQ(s.Etiq.BackColor, 1447446u);
  EXPECT_EQ(s.Etiq.ForeColor, 16576u);
  EXPECT_EQ(k.themes.buttons, ButtonImages{});
  // Clearing the chosen names is not enough: the pictures in use must be loaded again too, which
  // brings the built-in logo back in place of lg.ico.
  EXPECT_EQ(k.themes.pictures.TIlogo, Temp("tilogo.ico"));
  EXPECT_FALSE(k.shell.layout.AdvanceButtonLeft);  // ADV keeps its side
  EXPECT_EQ(k.config.sounds.SoundFiles[3], DefaultSoundFile(3));
  EXPECT_EQ(k.config.PrinterPaperImage, "classic.bmp");
  // The setting says classic.bmp, but the preview shows the built-in paper picture from the
  // archive.
  EXPECT_EQ(c.themePreview.Image11, Temp("IMPR.BMP"));
  EXPECT_EQ(k.printer.paper.Tape.Font, PaperFont{});
  EXPECT_EQ(Key("Apparence", "Theme"), "Classic");
  EXPECT_EQ(Key("Apparence", "Printer"), "classic.bmp");
}

// Fills the Buttons folder with icons whose names tell which kind of button they belong to, then
// loads the pictures in use so that a chooser opened by a test has them ready.
class ButtonPicturesPageTest : public ThemesChooserPagesTest {
 protected:
  ButtonPicturesPageTest() {
    for (const char* icon : {"logo1.ico", "lx.ico", "module.ico", "cfg.ico", "son_yes.ico", "son_on.ico", "son_no.ico",
                             "son_off.ico", "pc_stop.ico", "pc_adv.ico", "pc_on.ico", "pc_off.ico"})
      WriteFile(buttons / icon, Ico(32));
    // The name fits the stop button, so it is listed like the others; only choosing it reveals
    // that it cannot be shown.
    WriteFile(buttons / "pc_stopbroken.ico", "not a picture");
    WriteFile(buttons / "readme.txt", "x");
    LoadButtonImagesNow();
  }
  // Turns the names in k.themes.buttons into the pictures in use. A test that changes those names
  // itself has to call it again before opening the chooser.
  void LoadButtonImagesNow() { CallHook(k.hooks.LoadButtonImages, k); }
  // The chooser keeps the kind as a plain int, and a scoped enum does not convert by itself.
  static int Kind(ButtonKind kind) { return static_cast<int>(kind); }
};

TEST_F(ButtonPicturesPageTest, EachKindListsItsOwnIconsAndTousListsThemAll) {
  ThemesChooser c = Open(ThemesChooserMode::Bts);
  EXPECT_TRUE(c.buttonFrameShown);
  EXPECT_TRUE(c.sortedShown);
  EXPECT_EQ(c.kind, Kind(ButtonKind::Logo));
  // A built-in picture opens on the Buttons folder without a "BtBuf$s" folder.
  EXPECT_EQ(c.folder, buttons.string());
  EXPECT_EQ(c.path, "");
  EXPECT_EQ(c.sorted, (Names{"logo1.ico", "lx.ico"}));

  ChooseButtonKind(k, c, Kind(ButtonKind::SoundOn));
  // The two sound kinds share the son_ beginning, so the rest of the name decides: on and yes
  // here, no and off for the other kind.
  EXPECT_EQ(c.sorted, (Names{"son_on.ico", "son_yes.ico"}));
  ChooseButtonKind(k, c, Kind(ButtonKind::SoundOff));
  EXPECT_EQ(c.sorted, (Names{"son_no.ico", "son_off.ico"}));
  ChooseButtonKind(k, c, Kind(ButtonKind::Stop));
  EXPECT_EQ(c.sorted, (Names{"pc_stop.ico", "pc_stopbroken.ico"}));
  EXPECT_FALSE(c.sideShown);

  ShowAllButtonPictures(c, true);
  // The twelve icons and the broken one, without readme.txt. The count stays at 13 when the kind
  // changes, since the choice of showing all outlives it.
  EXPECT_EQ(c.sorted.size(), 13u);
  ChooseButtonKind(k, c, Kind(ButtonKind::Module));
  EXPECT_EQ(c.sorted.size(), 13u);
  ShowAllButtonPictures(c, false);
  EXPECT_EQ(c.sorted, (Names{"module.ico"}));

  // The program's "BtBuf$s" folder comes first for a built-in picture.
  WriteFile(program / "BtBuf$s" / "mine.ico", Ico(16));
  const ThemesChooser buffer = Open(ThemesChooserMode::Bts);
  EXPECT_EQ(buffer.folder, (program / "BtBuf$s").string());
}

TEST_F(ButtonPicturesPageTest, AChoiceIsTheKindsUntilUndoneAndOkShowsIt) {
  ThemesChooser c = Open(ThemesChooserMode::Bts);
  ChooseButtonKind(k, c, Kind(ButtonKind::Stop));
  // The picture in use, at the printer button's size, centred low in the frame.
  EXPECT_EQ(c.ImgBt.Picture, Temp("stop.ico"));
  EXPECT_EQ(c.ImgBt.Width, 480);
  EXPECT_EQ(c.ImgBt.Height, 380);
  // Left is 5535 / 2 = 2767 in whole numbers; the top below comes to 1800 + 500 = 2300.
  EXPECT_EQ(c.ImgBt.Left, (6015 - 480) / 2);
  EXPECT_EQ(c.ImgBt.Top, (3980 - 380) / 2 + 500);

  ClickSorted(c, "pc_stop.ico");
  EXPECT_EQ(c.path, B("pc_stop.ico"));
  EXPECT_EQ(c.working.StopButtonImage, B("pc_stop.ico"));
  EXPECT_EQ(c.ImgBt.Picture, B("pc_stop.ico"));
  // A file that is no picture: the kind goes back to its built-in picture, ImgBt stays.
  ClickSorted(c, "pc_stopbroken.ico");
  EXPECT_EQ(c.working.StopButtonImage, "");
  EXPECT_EQ(c.ImgBt.Picture, B("pc_stop.ico"));

  ClickSorted(c, "pc_stop.ico");
  UndoButtonChoice(k, c);
  // Undo goes back to the picture in use on the calculator, which is the built-in one here, and
  // not to the choice made just before.
  EXPECT_EQ(c.working.StopButtonImage, "");
  EXPECT_EQ(c.path, "");
  EXPECT_EQ(c.ImgBt.Picture, Temp("stop.ico"));

  // Another kind's choice outlives a change of kind, and OK shows it.
  ChooseButtonKind(k, c, Kind(ButtonKind::TraceOn));
  ClickSorted(c, "pc_on.ico");
  EXPECT_EQ(c.ImgBt.Width, k.program.trace.I_OnOff.Width);
  // Going to another kind and back must restore the path and the selected row from the working
  // copy, not merely leave the old ones standing.
  ChooseButtonKind(k, c, Kind(ButtonKind::Stop));
  ChooseButtonKind(k, c, Kind(ButtonKind::TraceOn));
  EXPECT_EQ(c.path, B("pc_on.ico"));
  EXPECT_EQ(c.sortedSelected, 0);
  AcceptThemesChooser(k, c);
  EXPECT_EQ(k.themes.buttons.OnSwitchImage, B("pc_on.ico"));
  // The stop button was chosen and then undone, so OK must not carry that choice over.
  EXPECT_EQ(k.themes.buttons.StopButtonImage, "");
  EXPECT_EQ(k.themes.pictures.I_On, B("pc_on.ico"));
  // A file of the Buttons folder is stored by its bare name, while the state keeps the full path.
  EXPECT_EQ(Key("Boutons", "On"), "pc_on.ico");
  EXPECT_EQ(Key("Boutons", "Stop"), "");
  // The side is written on every OK of this page, even when it was not touched; left is the
  // starting side.
  EXPECT_EQ(Key("Boutons", "PositAdv"), "L");
}

TEST_F(ButtonPicturesPageTest, APictureInUseOpensTheListsOnItsFile) {
  k.themes.buttons.LogoButtonImage = B("lx.ico");
  LoadButtonImagesNow();
  const ThemesChooser c = Open(ThemesChooserMode::Bts);
  EXPECT_EQ(c.path, B("lx.ico"));
  EXPECT_EQ(c.folder, buttons.string());
  // Must stop the test when nothing is selected: -1 cast to size_t would index far past the end of
  // the list.
  ASSERT_GE(c.selected, 0);
  EXPECT_EQ(c.files[static_cast<std::size_t>(c.selected)], "lx.ico");
  // The unsorted and the sorted list each keep their own selection. Sorted, logo1.ico comes first,
  // which puts lx.ico at 1.
  EXPECT_EQ(c.sortedSelected, 1);
  EXPECT_EQ(c.ImgBt.Picture, B("lx.ico"));
  EXPECT_EQ(c.ImgBt.Width, k.shell.layout.TIlogo.Width);
}

TEST_F(ButtonPicturesPageTest, TheModuleParametersButtonShowsAtThePicturesOwnSize) {
  ThemesChooser c = Open(ThemesChooserMode::Bts);
  ChooseButtonKind(k, c, Kind(ButtonKind::ModuleConfig));
  // The frame counts 15 units to a pixel, so 16 pixels give 240 and the 32 of cfg.ico give 480.
  // The other kinds checked take their size from the button they stand for.
  EXPECT_EQ(c.ImgBt.Width, 16 * 15);  // the built-in 16-pixel icon
  ClickSorted(c, "cfg.ico");
  EXPECT_EQ(c.ImgBt.Width, 32 * 15);
  EXPECT_EQ(c.ImgBt.Left, (6015 - 32 * 15) / 2);
}

TEST_F(ButtonPicturesPageTest, AdvShowsItsSidesAndOkOrResetSetsThem) {
  ThemesChooser c = Open(ThemesChooserMode::Bts);
  EXPECT_FALSE(c.advanceRight);
  ChooseButtonKind(k, c, Kind(ButtonKind::Advance));
  EXPECT_TRUE(c.sideShown);
  ClickSorted(c, "pc_adv.ico");
  // Changes only the chooser's working copy; the layout is not moved until OK.
  ChooseAdvanceSide(c, true);
  // Undo brings the side in use back too.
  UndoButtonChoice(k, c);
  EXPECT_FALSE(c.advanceRight);
  ClickSorted(c, "pc_adv.ico");
  ChooseAdvanceSide(c, true);
  AcceptThemesChooser(k, c);
  EXPECT_FALSE(k.shell.layout.AdvanceButtonLeft);
  // Both the flag and the position must change, as must the PositAdv key, or the button would sit
  // on one side and be saved for the other.
  EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, 4300);
  EXPECT_EQ(k.themes.pictures.I_Adv, B("pc_adv.ico"));
  EXPECT_EQ(Key("Boutons", "Advance"), "pc_adv.ico");
  EXPECT_EQ(Key("Boutons", "PositAdv"), "R");

  ThemesChooser again = Open(ThemesChooserMode::Bts);
  EXPECT_TRUE(again.advanceRight);
  // Reset on this page acts without an OK: it clears the choices, puts ADV back on the left and
  // writes the keys. The theme files page leaves ADV where it is.
  ResetThemesChooser(k, again);
  EXPECT_EQ(k.themes.buttons, ButtonImages{});
  EXPECT_TRUE(k.shell.layout.AdvanceButtonLeft);
  EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, 330);
  EXPECT_EQ(k.themes.pictures.I_Adv, Temp("advance.ico"));
  EXPECT_EQ(Key("Boutons", "Advance"), "");
  EXPECT_EQ(Key("Boutons", "PositAdv"), "L");
}

TEST_F(ButtonPicturesPageTest, KindNamesAndSidesComeFromTheLanguageFile) {
  k.config.LanguageCode = "XX";
  std::string lines;
  // Each line holds its own number, so a caption shows which line it was read from. The blank
  // before the line end must be trimmed.
  for (int n = 1; n <= 155; ++n) lines += "line " + std::to_string(n) + " \r\n";
  WriteFile(program / "korvaXX.lan", lines);
  const ThemesChooser c = Open(ThemesChooserMode::Bts);
  EXPECT_EQ(c.captions.buttonKinds[0], "line 87");
  // Kinds 0 to 9 use the run of lines from 87, so kind 9 is at 87 + 9 = 96. Kind 10 breaks the run
  // and sits at 153, just before the two sides.
  EXPECT_EQ(c.captions.buttonKinds[9], "line 96");
  EXPECT_EQ(c.captions.buttonKinds[10], "line 153");
  EXPECT_EQ(c.captions.advanceLeft, "line 154");
  EXPECT_EQ(c.captions.advanceRight, "line 155");
}

}  // namespace
}  // namespace korva::testing
