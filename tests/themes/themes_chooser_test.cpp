// The themes chooser's model in its wallpaper and printer modes, on throw-away resource
// folders: what the lists show and select, what the preview shows (and keeps when a file is
// no picture), what OK and reset apply and write at once, and what closing leaves alone.
#include "themes/themes_chooser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/config_fixture.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "skins/skins_fixture.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::Bmp;
using testing::ConfigTest;
using testing::MakeZip;
using testing::WriteFile;

class ThemesChooserTest : public ConfigTest {
 protected:
  ThemesChooserTest() {
    // The kind is both the index into ResourceFolders and the source of the folder's name. The
    // Wallpapers and Printers paths below must match the names ResourceFolderKey gives, or the
    // chooser would open on other folders than the ones filled here.
    for (int kind = 1; kind <= 10; ++kind) {
      const fs::path folder = data / ResourceFolderKey(kind);
      fs::create_directories(folder);
      k.config.ResourceFolders[static_cast<std::size_t>(kind)] = folder.string();
    }
    // Only named here, not created; the built-in printer picture is expected in it after
    // unpacking.
    k.config.TempFolder = (data / "TempDir").string();
    wallpapers = data / "Wallpapers";
    printers = data / "Printers";
    WriteFile(wallpapers / "sky.bmp", Bmp(4, 3));
    WriteFile(wallpapers / "Sea.BMP", Bmp(2, 2));
    WriteFile(wallpapers / "broken.bmp", "not a picture");
    WriteFile(wallpapers / "notes.txt", "x");
    fs::create_directories(wallpapers / "folder.bmp");
    WriteFile(printers / "blue.bmp", Bmp(8, 4));
  }

  // The mode travels through the calculator, not as an argument, so it has to be set before the
  // model is opened. The model comes back by value, and a test may open several side by side.
  ThemesChooser Open(ThemesChooserMode mode) {
    k.themes.ChooserMode = mode;
    return OpenThemesChooser(k);
  }
  // Finds the row by its exact name, letter case included, because row numbers shift with the
  // files a test adds. A name that is not listed fails the test but lets it run on.
  void Click(ThemesChooser& c, const std::string& name) {
    for (std::size_t i = 0; i < c.files.size(); ++i)
      if (c.files[i] == name) return ClickThemesFile(k, c, static_cast<int>(i));
    ADD_FAILURE() << name << " is not listed";
  }
  // Asks for the store anew at each call, so it reads what OK or reset have just written.
  std::string Key(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  // Seeds the store; a test that needs the matching field of k as well sets it by itself.
  void SetKey(const std::string& section, const std::string& key, const std::string& value) {
    WriteConfigValue(k, section, key, value, GetConfigStore(k));
  }
  // The built-in printer picture in the packaged archive.
  std::string PackBuiltInPrinter() {
    // Only the archive is made here. The path returned is where the chooser is expected to unpack
    // the entry, so a preview equal to it shows that the unpacking took place.
    MakeZip(program / "korva.img", {{"IMPR.BMP", Bmp(6, 6)}});
    return (data / "TempDir" / "IMPR.BMP").string();
  }
  std::string W(const std::string& name) const { return (wallpapers / name).string(); }
  std::string P(const std::string& name) const { return (printers / name).string(); }

  fs::path wallpapers, printers;
};

TEST_F(ThemesChooserTest, WallpaperModeWithoutWallpaperListsTheWallpapersFolder) {
  // Switched on first, so that finding them off at the end is the work of opening the chooser.
  k.shell.menus.Picture44.Visible = k.shell.menus.Picture45.Visible = k.shell.menus.Picture48.Visible = true;
  k.printer.paper.PrinterToolButtonsVisible = true;
  // Two different colours, so that the preview's ground and the panel's ground cannot be taken for
  // one another.
  k.skins.ImgFond.BackColor = 0x123456;
  k.skins.TexteHlp.BackColor = 0x010203;
  const ThemesChooser c = Open(ThemesChooserMode::Pap);

  EXPECT_EQ(c.path, "");
  EXPECT_EQ(c.preview, "");
  // The rows come in byte order, capitals first, which puts Sea.BMP ahead of broken.bmp. The
  // broken file is listed all the same: the list goes by name, and the contents matter only at a
  // click.
  EXPECT_EQ(c.folder, wallpapers.string());
  // Pictures only, letter case of the extension aside; the folder named like one is no file.
  EXPECT_EQ(c.files, (std::vector<std::string>{"Sea.BMP", "broken.bmp", "sky.bmp"}));
  EXPECT_EQ(c.selected, -1);
  EXPECT_EQ(c.Picture52a.Left, 440);
  EXPECT_EQ(c.Picture52a.Top, 2700);
  EXPECT_EQ(c.Picture52a.BackColor, 0x123456u);
  EXPECT_EQ(c.panelBackColour, 0x010203u);
  EXPECT_FALSE(c.printerButtonsShown || c.paperSampleShown);
  // The background toolbar and the printer's buttons give way.
  EXPECT_FALSE(k.shell.menus.Picture44.Visible || k.shell.menus.Picture45.Visible || k.shell.menus.Picture48.Visible);
  EXPECT_FALSE(k.printer.paper.PrinterToolButtonsVisible);
}

TEST_F(ThemesChooserTest, WallpaperModeOpensOnTheWallpaperWhereverItIs) {
  // Outside the resource folders: the list must follow the folder of the wallpaper in use, not the
  // configured one.
  const fs::path elsewhere = root / "pictures";
  WriteFile(elsewhere / "mine.bmp", Bmp(3, 3));
  WriteFile(elsewhere / "other.bmp", Bmp(3, 3));
  k.skins.WallpaperFile = (elsewhere / "mine.bmp").string();
  const ThemesChooser c = Open(ThemesChooserMode::Pap);
  EXPECT_EQ(c.folder, elsewhere.string());
  // Stops the test here if nothing is selected, before files[0] is read from a list that may be
  // empty.
  ASSERT_EQ(c.selected, 0);
  EXPECT_EQ(c.files[0], "mine.bmp");
  EXPECT_EQ(c.path, k.skins.WallpaperFile);
  EXPECT_EQ(c.preview, k.skins.WallpaperFile);

  // Letter case counts when the file is sought in the list.
  k.skins.WallpaperFile = (elsewhere / "MINE.bmp").string();
  // Only the row and the path are checked. Whether the file opens under this spelling depends on
  // how the file system treats letter case.
  const ThemesChooser upper = Open(ThemesChooserMode::Pap);
  EXPECT_EQ(upper.selected, -1);
  EXPECT_EQ(upper.path, k.skins.WallpaperFile);
}

TEST_F(ThemesChooserTest, OkMakesTheChosenPictureTheWallpaperAndKeepsItAtOnce) {
  ThemesChooser c = Open(ThemesChooserMode::Pap);
  Click(c, "sky.bmp");
  EXPECT_EQ(c.path, W("sky.bmp"));
  EXPECT_EQ(c.preview, W("sky.bmp"));
  // Both counts are taken after the click, so a rise can come only from OK.
  const auto face = k.changes.Of(View::Face);
  const auto panels = k.changes.Of(View::Panels);
  AcceptThemesChooser(k, c);
  EXPECT_EQ(k.skins.WallpaperFile, W("sky.bmp"));
  EXPECT_EQ(k.skins.ImgFond.Picture, W("sky.bmp"));
  // The calculator holds the full path, while the store gets the bare name, as the file lies in
  // the Wallpapers folder.
  EXPECT_EQ(Key("Apparence", "Wallpaper"), "sky.bmp");
  EXPECT_GT(k.changes.Of(View::Face), face);
  // The panels repaint with the window background.
  EXPECT_GT(k.changes.Of(View::Panels), panels);

  // With no wallpaper chosen, OK takes it away (and it stays away).
  SetKey("Apparence", "Wallpaper", "sky.bmp");
  // ImgFond still shows sky.bmp from the first OK and the store still names it. Opening with an
  // empty path and accepting must therefore clear the field, the picture and the key.
  k.skins.WallpaperFile.clear();
  ThemesChooser none = Open(ThemesChooserMode::Pap);
  AcceptThemesChooser(k, none);
  EXPECT_EQ(k.skins.WallpaperFile, "");
  EXPECT_EQ(k.skins.ImgFond.Picture, "");
  EXPECT_EQ(Key("Apparence", "Wallpaper"), "");
}

TEST_F(ThemesChooserTest, AFileThatIsNoPictureNeitherPreviewsNorBecomesTheWallpaper) {
  // The field, the shown picture and the store agree at the start, so a change to one of them
  // alone would be noticed below.
  k.skins.WallpaperFile = W("Sea.BMP");
  k.skins.ImgFond.Picture = W("Sea.BMP");
  SetKey("Apparence", "Wallpaper", "Sea.BMP");
  ThemesChooser c = Open(ThemesChooserMode::Pap);
  // A good picture other than the current wallpaper comes first. It tells a preview that keeps its
  // last picture (sky.bmp) from one that would fall back to the wallpaper (Sea.BMP).
  Click(c, "sky.bmp");
  Click(c, "broken.bmp");
  EXPECT_EQ(c.path, W("broken.bmp"));
  EXPECT_EQ(c.preview, W("sky.bmp"));  // the preview keeps what it showed
  // The path still names broken.bmp at this point, so OK itself has to turn the file down.
  AcceptThemesChooser(k, c);
  EXPECT_EQ(k.skins.WallpaperFile, W("Sea.BMP"));
  EXPECT_EQ(k.skins.ImgFond.Picture, W("Sea.BMP"));
  EXPECT_EQ(Key("Apparence", "Wallpaper"), "Sea.BMP");

  // A wallpaper that is gone opens the lists on its folder with nothing previewed.
  k.skins.WallpaperFile = W("gone.bmp");
  const ThemesChooser gone = Open(ThemesChooserMode::Pap);
  EXPECT_EQ(gone.folder, wallpapers.string());
  EXPECT_EQ(gone.preview, "");
  // An entry out of range is no click.
  ThemesChooser copy = gone;
  // The folder lists three pictures, so rows run from 0 to 2; 99 lies past the end and -1 is the
  // value for no selection.
  ClickThemesFile(k, copy, 99);
  ClickThemesFile(k, copy, -1);
  EXPECT_EQ(copy.path, gone.path);
}

TEST_F(ThemesChooserTest, WallpaperResetGivesTheClassicBackground) {
  k.skins.ImgFond.BackColor = 0x00FF00;
  k.skins.WallpaperFile = W("sky.bmp");
  k.skins.ImgFond.Picture = W("sky.bmp");
  ThemesChooser c = Open(ThemesChooserMode::Pap);
  ResetThemesChooser(k, c);
  // 16761024 is 0xFFC0C0. With red in the low byte that is red 192, green 192, blue 255, a light
  // blue. The store keeps the same number as decimal text.
  EXPECT_EQ(k.skins.ImgFond.BackColor, 16761024u);
  EXPECT_EQ(k.skins.ImgFond.Picture, "");
  EXPECT_EQ(k.skins.WallpaperFile, "");
  EXPECT_EQ(Key("Apparence", "Fond"), "16761024");
  EXPECT_EQ(Key("Apparence", "Wallpaper"), "");
}

TEST_F(ThemesChooserTest, ClosingAppliesAndWritesNothing) {
  k.skins.WallpaperFile = W("Sea.BMP");
  k.config.PrinterPaperImage = "blue.bmp";
  const PaperFont paper = k.printer.paper.Tape.Font;
  // Plays the user while the window is up: opens the model, clicks the first file, picks an ink
  // and resets the sample, then returns. All of it may touch only the local model c.
  host.onShowThemesChooser = [&] {
    EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::Themes);
    ThemesChooser c = OpenThemesChooser(k);
    if (!c.files.empty()) ClickThemesFile(k, c, 0);
    // The answer the colour dialog will give; it must be queued before ChooseSampleInk asks for
    // it.
    host.colourChoices.push_back(0x0000FF);
    ChooseSampleInk(k, c);
    ResetPaperSample(c);
    // Picture50: the window goes without OK or reset.
  };
  // The two buttons set the mode by themselves, so the test never sets ChooserMode here.
  WallpaperButtonClick(k);
  EXPECT_EQ(k.themes.ChooserMode, ThemesChooserMode::Pap);
  PrinterPaperButtonClick(k);
  EXPECT_EQ(k.themes.ChooserMode, ThemesChooserMode::Prt);
  EXPECT_EQ(host.themesChoosersShown, 2);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::None);
  EXPECT_EQ(k.skins.WallpaperFile, W("Sea.BMP"));
  EXPECT_EQ(k.config.PrinterPaperImage, "blue.bmp");
  EXPECT_EQ(k.printer.paper.Tape.Font, paper);
  // Neither settings file came into being, which rules out even a write of unchanged values.
  EXPECT_FALSE(fs::exists(LocalIni()) || fs::exists(UserIni()));

  // Opened from the print-file form, the chooser gives the tray that form back.
  k.shell.menus.OpenChildForm = ChildForm::Fichier;
  PrinterPaperButtonClick(k);
  EXPECT_EQ(k.shell.menus.OpenChildForm, ChildForm::Fichier);
}

TEST_F(ThemesChooserTest, PrinterModeShowsThePrinterPictureAndThePaperSample) {
  k.config.PrinterPaperImage = "blue.bmp";
  // The last two values are the ink and the paper colour, both unlike the black on white of a
  // reset sample.
  k.printer.paper.Tape.Font = PaperFont{"Mono", 10.0, true, false, 0x0000FF, 0xEEEEEE};
  const ThemesChooser c = Open(ThemesChooserMode::Prt);
  // The setting holds a bare name, and the model turns it into a full path in the Printers folder.
  EXPECT_EQ(c.path, P("blue.bmp"));
  EXPECT_EQ(c.folder, printers.string());
  ASSERT_GE(c.selected, 0);
  EXPECT_EQ(c.files[static_cast<std::size_t>(c.selected)], "blue.bmp");
  EXPECT_EQ(c.preview, P("blue.bmp"));
  EXPECT_EQ(c.Picture52a.Left, 240);
  EXPECT_EQ(c.Picture52a.Top, 3300);
  EXPECT_EQ(c.Picture52a.Width, 5550);
  EXPECT_TRUE(c.printerButtonsShown && c.paperSampleShown);
  EXPECT_EQ(c.paper, k.printer.paper.Tape.Font);
}

TEST_F(ThemesChooserTest, PrinterModeFallsBackToTheBuiltInPicture) {
  // Names no existing file, so the preview has to come from the archive while the list stays on
  // the Printers folder.
  k.config.PrinterPaperImage = "gone.bmp";
  const std::string builtIn = PackBuiltInPrinter();
  const ThemesChooser c = Open(ThemesChooserMode::Prt);
  EXPECT_EQ(c.folder, printers.string());
  EXPECT_EQ(c.preview, builtIn);

  // No built-in picture either: the program folder, nothing previewed.
  fs::remove(program / "korva.img");
  // The first opening left an unpacked copy in the temporary folder. It goes along with the
  // archive, so that no built-in picture is left to be found.
  fs::remove_all(data / "TempDir");
  const ThemesChooser bare = Open(ThemesChooserMode::Prt);
  EXPECT_EQ(bare.folder, program.string());
  EXPECT_EQ(bare.preview, "");
}

TEST_F(ThemesChooserTest, PrinterOkTakesTheSampleColoursAndThePicture) {
  k.printer.paper.Tape.Font = PaperFont{"Mono", 10.0, true, true, 0x0000FF, 0x00FFFF};
  k.printer.paper.PrinterToolButtonsVisible = true;
  k.config.PrinterPaperImage = "blue.bmp";
  WriteFile(printers / "green.bmp", Bmp(5, 5));
  ThemesChooser c = Open(ThemesChooserMode::Prt);

  host.colourChoices = {std::nullopt};  // cancelled: nothing changes
  ChooseSamplePaper(k, c);
  EXPECT_EQ(c.paper.PaperColor, 0x00FFFFu);
  host.colourChoices = {0x00FF00};
  // The ink changes in the sample only; the printer's own font is untouched until OK.
  ChooseSampleInk(k, c);
  EXPECT_EQ(c.paper.TextColor, 0x00FF00u);
  EXPECT_EQ(host.colourDialogs.back(), 0x0000FFu);  // opened on the sample's ink
  // Comes after the green ink on purpose: the sample ends black on white, and that is what OK must
  // take.
  ResetPaperSample(c);
  Click(c, "green.bmp");

  const auto paper = k.changes.Of(View::Paper);
  AcceptThemesChooser(k, c);
  // Black on white in the font it had.
  EXPECT_EQ(k.printer.paper.Tape.Font, (PaperFont{"Mono", 10.0, true, true, 0x000000, 0xFFFFFF}));
  EXPECT_GT(k.changes.Of(View::Paper), paper);
  EXPECT_EQ(k.config.PrinterPaperImage, "green.bmp");
  EXPECT_FALSE(k.printer.paper.PrinterToolButtonsVisible);
  EXPECT_EQ(Key("Apparence", "Printer"), "green.bmp");
  EXPECT_EQ(Key("PC100", "TextColor"), "0");
  // The store keeps colours as decimal numbers: white, 0xFFFFFF, is 16777215 and black is 0.
  EXPECT_EQ(Key("PC100", "PaperColor"), "16777215");

  // A picture outside the Printers folder is kept whole and found again.
  const fs::path own = root / "own" / "case.bmp";
  WriteFile(own, Bmp(5, 5));
  ThemesChooser outside = Open(ThemesChooserMode::Prt);
  // Set by hand, since the list shows only the Printers folder and a click could not reach this
  // file.
  outside.path = own.string();
  AcceptThemesChooser(k, outside);
  EXPECT_EQ(ResolveResourcePath(k, k.config.PrinterPaperImage, kPrinters), own.string());
}

TEST_F(ThemesChooserTest, PrinterOkWithAFileThatIsNoPictureKeepsTheSetting) {
  k.config.PrinterPaperImage = "blue.bmp";
  const std::string builtIn = PackBuiltInPrinter();
  WriteFile(printers / "broken.bmp", "garbage");
  ThemesChooser c = Open(ThemesChooserMode::Prt);
  Click(c, "broken.bmp");
  EXPECT_EQ(c.preview, P("blue.bmp"));
  // OK refuses the file: the setting stays on blue.bmp and no printer key is written, yet the
  // preview moves from blue.bmp to the built-in picture.
  AcceptThemesChooser(k, c);
  EXPECT_EQ(k.config.PrinterPaperImage, "blue.bmp");
  EXPECT_EQ(c.preview, builtIn);
  EXPECT_EQ(Key("Apparence", "Printer"), "");

  // Nothing chosen: the classic picture, which is there once the built-in one was copied.
  ThemesChooser blank = Open(ThemesChooserMode::Prt);
  blank.path = "";
  // Written after the opening, so OK has to look for classic.bmp when it runs rather than rely on
  // the list read earlier.
  WriteFile(printers / "classic.bmp", Bmp(3, 3));
  AcceptThemesChooser(k, blank);
  EXPECT_EQ(blank.path, "classic.bmp");
  EXPECT_EQ(k.config.PrinterPaperImage, "classic.bmp");
}

TEST_F(ThemesChooserTest, PrinterResetGivesTheBuiltInPictureAndKeepsThePaper) {
  k.config.PrinterPaperImage = "blue.bmp";
  const PaperFont paper{"Mono", 9.0, false, true, 0x0000FF, 0x00FFFF};
  k.printer.paper.Tape.Font = paper;
  const std::string builtIn = PackBuiltInPrinter();
  ThemesChooser c = Open(ThemesChooserMode::Prt);
  // Turns the sample black on white without touching the printer. Reset must ignore the sample,
  // unlike OK, so the font compared below is still the first one.
  ResetPaperSample(c);
  ResetThemesChooser(k, c);
  EXPECT_EQ(k.config.PrinterPaperImage, "classic.bmp");
  // The preview shows the unpacked original, while the setting names its copy, classic.bmp, in the
  // Printers folder.
  EXPECT_EQ(c.preview, builtIn);
  EXPECT_TRUE(fs::exists(printers / "classic.bmp"));
  EXPECT_EQ(k.printer.paper.Tape.Font, paper);
  EXPECT_EQ(Key("Apparence", "Printer"), "classic.bmp");
}

TEST_F(ThemesChooserTest, CaptionsComeFromTheLanguageFile) {
  k.config.LanguageCode = "XX";
  std::string lines = "Spur\r\n";
  for (int n = 2; n <= 111; ++n) lines += "line " + std::to_string(n) + "\r\n";
  lines += "Automatisch\r\nAlle\r\n";
  WriteFile(program / "korvaXX.lan", lines);
  const ThemesChooser c = Open(ThemesChooserMode::Thm);
  EXPECT_EQ(c.captions.trace, "Spur");
  EXPECT_EQ(c.captions.autoLoad, "Automatisch :");
  EXPECT_EQ(c.captions.allButtons, "Alle");
  EXPECT_FALSE(k.notBuilt.Called("Init_Thm"));

  // A file too short keeps the built-in captions it does not reach.
  WriteFile(program / "korvaXX.lan", "Spur\r\n");
  // With one line in the file only the first caption is replaced. The built-in auto-load caption
  // already carries its colon.
  const ThemesChooser shortFile = Open(ThemesChooserMode::Pap);
  EXPECT_EQ(shortFile.captions.trace, "Spur");
  EXPECT_EQ(shortFile.captions.autoLoad, "Thèmes autochargés :");
  EXPECT_EQ(shortFile.captions.allButtons, "Tous");
}

}  // namespace
}  // namespace korva
