/*
 * Exercises the skin editor without a window: a SkinEditor is opened on a skin's ini file, changed
 * through free functions that keep its sliders, preview controls and colours in step, and written
 * back by ConfirmSkinEditor. Edits live in the SkinEditor until then, and reloading takes the ini
 * values from the file again. When the edited skin is also the one on the face, OK applies the
 * result to k as well, so tests that look at the face set SkinName and call ApplySkin first.
 * Colour and font dialogs are answered from queues in the host, which must be filled before the
 * call that opens the dialog. A keyboard cover has its own picture and ini file, and its presence
 * adds a fourth page.
 */
#include "skins/skin_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/settings_store.h"
#include "skins/skin_loader.h"
#include "skins/skin_values.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

// Every key in the editor's own forms and order, as OK writes them.
const char* const kGoldenIni =
    "[Parametres]\n"
    "Mode=RPN\n"
    "Couleur1=255\n"
    "Couleur2=65280\n"
    "Couleur3=16711680\n"
    "Couleur4=12345\n"
    "Diodes=GREEN\n"
    "\n"
    "[Cadre]\n"
    "Top=495\n"
    "Height=450\n"
    "Left=615\n"
    "Width=660\n"
    "Thick=3\n"
    "Visible=N\n"
    "Label=Double\n"
    "\n"
    "[Indicateur]\n"
    "Top=-60\n"
    "\n"
    "[Colonnes]\n"
    "Top=30\n"
    "\n"
    "[Display]\n"
    "Top=450\n"
    "Left=400\n"
    "Height=600\n"
    "\n"
    "[Card]\n"
    "Present=N\n"
    "\n"
    "[Reader]\n"
    "Left=5000\n"
    "Top=1300\n"
    "Color=8421504\n"
    "CoulAuto=Oui\n"
    "Text=My reader\n"
    "Text_Color=255\n"
    "Font=Arial\n"
    "Bold=True\n"
    "Italic=False\n"
    "Size=12\n"
    "\n"
    "[Help]\n"
    "Left=5000\n"
    "Top=1700\n";

class SkinEditorTest : public SkinsTest {
 protected:
  // The tests that need stored values write oak.ini themselves; without it the editor opens on its
  // design values.
  SkinEditorTest() { MakeSkin("oak"); }
  // Reads from the file rather than from the editor's fields, so a check shows what was really
  // written. Pass oak5.ini for the cover's list.
  std::string Ini(const std::string& section, const std::string& key, const std::string& file = "oak.ini") {
    return ReadConfigValue(k, (skins / file).string(), section, key);
  }
};

TEST_F(SkinEditorTest, LoadIniGivesEveryKeyToItsControl) {
  std::string text = kGoldenIni;
  // Forms other writers use, read as the editor's own.
  for (auto [from, to] : std::vector<std::pair<std::string, std::string>>{
           {"Mode=RPN", "Mode=rpn"}, {"Label=Double", "Label=double"}, {"CoulAuto=Oui", "CoulAuto=o"},
           {"Bold=True", "Bold=vrai"}, {"Italic=False", "Italic=Faux"}, {"Diodes=GREEN", "Diodes=bLUE"}}) {
    // Each word must occur in the golden text: otherwise find gives npos and replace throws. Only
    // the first occurrence is changed.
    text.replace(text.find(from), from.size(), to);
  }
  WriteIni("oak", text);
  // The ini file says bLUE, but the editor must show the folder's own spelling, Blue, and take the
  // preview pictures from there.
  fs::create_directories(fonts / "Blue");
  WriteFile(fonts / "Blue" / "D0.bmp", Bmp(4, 8));

  const SkinEditor e = OpenSkinEditor(k, "oak");
  EXPECT_EQ(e.title, "oak.ini");
  EXPECT_EQ(e.mode, "RPN");
  EXPECT_EQ(e.frameColour, 255u);
  EXPECT_EQ(e.carrebase.BorderColor, 255u);
  EXPECT_EQ(e.labelColour, 65280u);
  EXPECT_EQ(e.Lab[3].ForeColor, 65280u);
  EXPECT_EQ(e.indicatorColour, 16711680u);
  EXPECT_EQ(e.Indicateur1.ForeColor, 16711680u);
  EXPECT_EQ(e.LblAffich[7].ForeColor, 16711680u);
  EXPECT_EQ(e.keyCodeColour, 12345u);
  EXPECT_EQ(e.digitOption, DigitSetOption::Custom);
  EXPECT_EQ(e.customSetText, "Blue");
  EXPECT_EQ(e.D[13].Picture, (fonts / "Blue" / "D0.bmp").string());
  EXPECT_EQ(e.customSetItems, std::vector<std::string>{"Blue"});

  EXPECT_EQ(e.carrebase.Top, 495);
  EXPECT_EQ(e.chtop.Value, 495);
  EXPECT_EQ(e.carrebase.Height, 450);
  EXPECT_EQ(e.carrebase.Left, 615);
  EXPECT_EQ(e.chleft.Value, 615);
  EXPECT_EQ(e.carrebase.Width, 660);
  EXPECT_EQ(e.carrebase.BorderWidth, 3);
  EXPECT_FALSE(e.carrebase.BorderVisible);
  EXPECT_TRUE(e.doubleLabels);

  EXPECT_EQ(e.chaff4.Value, -60);
  EXPECT_EQ(e.chaff5.Value, 30);
  EXPECT_EQ(e.D[3].Top, 450);
  EXPECT_EQ(e.D[12].Top, 450);
  EXPECT_EQ(e.chaff.Value, 450);
  EXPECT_EQ(e.IndicEXE.Left, 400);
  EXPECT_EQ(e.chaff2.Value, 400);
  EXPECT_EQ(e.D[3].Height, 600);
  // Digits are half as wide as they are high: 600 gives 300.
  EXPECT_EQ(e.D[9].Width, 300);
  EXPECT_EQ(e.chaff3.Value, 600);
  EXPECT_EQ(e.IndicEXE.Height, 500);
  // The run indicator is lower than the digits, 500 against 600, and stands on the same bottom
  // line.
  EXPECT_EQ(e.IndicEXE.Top + e.IndicEXE.Height, e.D[13].Top + e.D[13].Height);
  EXPECT_FALSE(e.labelsShown);
  EXPECT_FALSE(e.Lab[0].Visible);

  // The preview is shifted against the stored place: the reader by 80 to the right and 200 down,
  // so 5000, 1300 shows at 5080, 1500. The help picture moves 80 to the left and 200 down. Saving
  // must take the same amounts off again.
  EXPECT_EQ(e.carte2.Left, 5080);
  EXPECT_EQ(e.carte2.Top, 1500);
  EXPECT_EQ(e.readerColour, 8421504u);
  EXPECT_EQ(e.Label1.BackColor, 8421504u);
  EXPECT_TRUE(e.coulAuto);
  EXPECT_EQ(e.readerText, "My reader");
  EXPECT_EQ(e.Label1.ForeColor, 255u);
  EXPECT_EQ(e.Label1.Caption, "Arial");
  EXPECT_EQ(e.Label1.FontName, "Arial");
  EXPECT_TRUE(e.Label1.FontBold);
  EXPECT_FALSE(e.Label1.FontItalic);
  EXPECT_EQ(e.Label1.FontSize, 12.0);
  EXPECT_EQ(e.Picture20.Left, 4920);
  EXPECT_EQ(e.chHelp.Value, 4920);
  EXPECT_EQ(e.Picture20.Top, 1900);
  // The skin has no cover picture, so there is no page for its keys; with an oak5.bmp there would
  // be four pages.
  EXPECT_EQ(e.pageCount, 3);
  EXPECT_FALSE(e.closed);
}

// The words the reader font's Booleans may have been written in, by this editor or by a
// writer in another language.
TEST(SkinIniWords, TrueAndFalseInAnyCaseAndLanguage) {
  for (const char* yes : {"True", "TRUE", "true", "Vrai", "vrai", "VRAI"}) EXPECT_TRUE(IsTrueWord(yes)) << yes;
  // Oui and O are not true here, although CoulAuto accepts them in the same ini file: that key has
  // its own words, and the two sets must not be merged.
  for (const char* no : {"False", "FALSE", "Faux", "faux", "Oui", "O", "", "Truey"}) EXPECT_FALSE(IsTrueWord(no)) << no;
}

TEST_F(SkinEditorTest, MissingFileKeepsTheDesignValuesAndOkWritesEveryKey) {
  SkinEditor e = OpenSkinEditor(k, "oak");
  EXPECT_EQ(e.mode, "AOS");
  EXPECT_EQ(e.carte2.Left, kReaderPreviewLeft);
  EXPECT_EQ(e.readerText, "Texas Instruments");
  ConfirmSkinEditor(k, e);
  EXPECT_TRUE(e.closed);
  EXPECT_EQ(Ini("Parametres", "Diodes"), "RED");
  EXPECT_EQ(Ini("Cadre", "Label"), "None");
  // A reader that no file has placed is stored with Left 0, and its Top reads back empty. The help
  // picture below follows the same rule.
  EXPECT_EQ(Ini("Reader", "Left"), "0");
  EXPECT_EQ(Ini("Reader", "Top"), "");
  EXPECT_EQ(Ini("Reader", "CoulAuto"), "Non");
  // The reader font's Booleans are the English words, which the loader reads.
  EXPECT_EQ(Ini("Reader", "Bold"), "False");
  EXPECT_EQ(Ini("Help", "Left"), "0");
  EXPECT_EQ(Ini("Help", "Top"), "");
  EXPECT_EQ(Ini("Display", "Height"), "720");
}

TEST_F(SkinEditorTest, OkWithoutAChangeRewritesTheSameFile) {
  WriteIni("oak", kGoldenIni);
  SkinEditor e = OpenSkinEditor(k, "oak");
  ConfirmSkinEditor(k, e);
  EXPECT_TRUE(e.closed);
  // The whole text is compared, so the order of sections and keys, the blank lines and the line
  // ends count too. It also shows that loading and saving cancel out: the reader's 5000 becomes
  // 5080 in the preview and 5000 again in the file.
  EXPECT_EQ(ReadFile(skins / "oak.ini"), kGoldenIni);
  // Not the skin on the face: the face is left alone.
  EXPECT_EQ(k.skins.KeyFrameColour, kBuiltInKeyFrameColour);
}

// A custom digit set's name with control characters in it (a damaged file) is shown as the
// settings store will write it back: OK writes that name, and the editor opens on it again.
TEST_F(SkinEditorTest, ACustomSetNameIsShownAsItWillBeWritten) {
  // The second literal is split because a hex escape takes every hex digit that follows: written
  // in one piece, the e of "erts" would become part of the number.
  for (const char* stored : {"V\xff\x08ts", "\x17" "erts"}) {
    SCOPED_TRACE(stored);
    WriteIni("oak", std::string("[Parametres]\r\nDiodes=") + stored + "\r\n");
    SkinEditor e = OpenSkinEditor(k, "oak");
    const std::string shown = e.customSetText;
    EXPECT_EQ(shown.find_first_of("\x08\x17"), std::string::npos);
    ConfirmSkinEditor(k, e);
    ASSERT_TRUE(e.closed);
    // Opening a second time compares what was shown with what was stored, so cleaning the name for
    // display and cleaning it for the file must give the same text.
    SkinEditor again = OpenSkinEditor(k, "oak");
    EXPECT_EQ(again.customSetText, shown);
  }
}

TEST_F(SkinEditorTest, EditsReachTheFilesAndTheFaceOfTheCurrentSkin) {
  WriteIni("oak", kGoldenIni);
  WriteFile(skins / "oak5.bmp", Bmp(12, 13));
  WriteFile(skins / "oak5.ini", "[Cadre]\nInoperant=03,\n");
  k.skins.SkinName = "oak";
  ApplySkin(k);
  // A skin that does not load is replaced by the built-in one, and the checks on the face below
  // would then say nothing about oak.
  ASSERT_EQ(k.skins.SkinName, "oak");

  SkinEditor e = OpenSkinEditor(k, "oak");
  ASSERT_EQ(e.pageCount, 4);
  EXPECT_FALSE(e.Check4[3]);
  SetDigitHeight(e, 540);
  // This is the answer the colour dialog will give, so it has to be queued before
  // ChooseSkinEditorColour asks for it.
  host.colourChoices.push_back(32768);
  ChooseSkinEditorColour(k, e, EditorSwatch::KeyFrame);
  EXPECT_EQ(e.carrebase.BorderColor, 32768u);
  // A box number is the column followed by the row: 14 is column 1, row 4. It joins key 03 from
  // the file, and the list is written as two-digit entries, each with its comma.
  SetCoverKey(e, 14, false);
  ConfirmSkinEditor(k, e);
  ASSERT_TRUE(e.closed);

  EXPECT_EQ(Ini("Display", "Height"), "540");
  EXPECT_EQ(Ini("Parametres", "Couleur1"), "32768");
  EXPECT_EQ(Ini("Cadre", "Inoperant", "oak5.ini"), "03,14,");
  EXPECT_EQ(k.machine.display.D[11].Height, 540);
  EXPECT_EQ(k.machine.display.D[0].Width, 270);
  EXPECT_EQ(k.skins.KeyFrameColour, 32768u);
  EXPECT_EQ(k.skins.IniKeyFrameColour, 32768u);
  EXPECT_EQ(k.skins.carre.BorderColor, 32768u);
  EXPECT_EQ(k.skins.carrebase.BorderColor, 32768u);
  EXPECT_EQ(k.skins.carrebase.Top, 495);
  EXPECT_EQ(k.skins.glyphs.DigitSetName, "Green");
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Rpn);
  EXPECT_TRUE(k.skins.Qsk[1].Selected);
  // The face takes the stored place, 1300, without the shift of 200 that the editor adds for its
  // preview.
  EXPECT_EQ(k.skins.carte.Top, 1300);
  // The card's title goes on the face, or comes off it, as the editor says.
  EXPECT_EQ(k.skins.LabelPrg2.Visible, k.skins.CardLabelsOnCalculator);
}

TEST_F(SkinEditorTest, OkOnTheCurrentSkinPutsTheReaderCaptionAsTheTextAsks) {
  k.skins.SkinName = "oak";
  ApplySkin(k);
  SkinEditor e = OpenSkinEditor(k, "oak");
  ASSERT_EQ(e.readerText, "Texas Instruments");
  ConfirmSkinEditor(k, e);
  EXPECT_EQ(k.skins.Label12.Caption, "Texas Instruments");
  EXPECT_TRUE(k.skins.Image3.Visible);
  EXPECT_EQ(k.skins.Label12.Left, 2500);
  // The mode did not change: no switch.
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);

  e = OpenSkinEditor(k, "oak");
  // The spaces around the text are dropped. Any text other than the standard one hides Image3 and
  // changes how the caption is aligned, so both cases are checked on the same skin.
  SetReaderText(e, "  Oak works ");
  ConfirmSkinEditor(k, e);
  EXPECT_EQ(k.skins.Label12.Caption, "Oak works");
  EXPECT_FALSE(k.skins.Image3.Visible);
  EXPECT_EQ(k.skins.Label12.Alignment, 2);
}

// A folder with the file's name makes the write fail. The editor must then keep the edit, name the
// file in a message and stay open, so that nothing the user changed is lost.
TEST_F(SkinEditorTest, AFailedWriteIsReportedAndTheEditorStaysOpen) {
  fs::create_directories(skins / "oak.ini");  // a folder where the file should be
  SkinEditor e = OpenSkinEditor(k, "oak");
  SetFrameTop(e, 600);
  ConfirmSkinEditor(k, e);
  EXPECT_FALSE(e.closed);
  EXPECT_FALSE(e.writeError.empty());
  EXPECT_EQ(e.carrebase.Top, 600);
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().find("oak.ini"), std::string::npos);
  // Cancel still leaves.
  SkinEditorKey(e, 27);
  EXPECT_TRUE(e.closed);
}

TEST_F(SkinEditorTest, CoverListAndPages) {
  fs::create_directories(data / "cwd");
  k.files.CurrentFolder = (data / "cwd").string();
  WriteFile(skins / "oak5.bmp", Bmp(12, 13));
  WriteFile(skins / "oak5.ini", "[Cadre]\nInoperant=44,\n");
  // The current folder's cover wins, with its own list.
  WriteFile(data / "cwd" / "oak5.bmp", Bmp(12, 13));
  // Only 03 and 14 are valid entries. Row 9 is past the last row, 8; "3" has a single digit, " 22"
  // starts with a space and "x1" is not a number. Such entries are skipped and the rest of the
  // list still counts.
  WriteFile(data / "cwd" / "oak5.ini", "[Cadre]\nInoperant=03,14,09,3, 22,x1\n");
  SkinEditor e = OpenSkinEditor(k, "oak");
  EXPECT_EQ(e.pageCount, 4);
  EXPECT_EQ(e.coverPicture, (data / "cwd" / "oak5.bmp").string());
  // A ticked box means that the key works, so the listed keys are the unticked ones.
  for (int i = 0; i < kCoverBoxCount; ++i) EXPECT_EQ(e.Check4[static_cast<std::size_t>(i)], i != 3 && i != 14) << i;
  // Paging goes round: back from page 1 leads to the last page, and forward from there to page 1.
  PreviousSkinEditorPage(e);
  EXPECT_EQ(e.page, 4);
  NextSkinEditorPage(e);
  EXPECT_EQ(e.page, 1);
  // Every key operable: the list is written empty.
  SetCoverKey(e, 3, true);
  SetCoverKey(e, 14, true);
  ConfirmSkinEditor(k, e);
  // The list goes back beside the cover that was found, in the current folder; the list in the
  // Skins folder keeps its 44.
  EXPECT_EQ(ReadConfigValue(k, (data / "cwd" / "oak5.ini").string(), "Cadre", "Inoperant"), "");
  EXPECT_EQ(Ini("Cadre", "Inoperant", "oak5.ini"), "44,");

  // Where the pages wrap depends on pageCount: without a cover, page 3 is the last and leads to
  // page 1.
  SkinEditor three = OpenSkinEditor(k, "beech");
  EXPECT_EQ(three.pageCount, 3);
  three.page = 3;
  NextSkinEditorPage(three);
  EXPECT_EQ(three.page, 1);
}

TEST_F(SkinEditorTest, DisplayPreviewGeometry) {
  SkinEditor e = OpenSkinEditor(k, "oak");
  // Design place: digits after the run indicator and its gap.
  EXPECT_EQ(e.D[3].Left, 960);
  // From D[3] to D[13] is ten steps of one digit width, and at the design height of 720 a digit is
  // 360 wide.
  EXPECT_EQ(e.D[13].Left, 960 + 3600);
  EXPECT_EQ(e.LblAffich[4].Left, e.D[4].Left);
  EXPECT_EQ(e.LblAffich[4].Top, 420 - 225);
  // A height of 600 has a fixed place for the indicator, 950. At 590 the place is worked out
  // instead: 80 past the right edge of the run indicator, but not beyond 2600.
  SetDigitHeight(e, 600);
  EXPECT_EQ(e.Indicateur1.Left, 950);
  SetDigitHeight(e, 590);
  EXPECT_EQ(e.Indicateur1.Left, std::min(e.IndicEXE.Left + e.IndicEXE.Width + 80, 2600));
  // The offset is counted from where the indicator stands without one, so its present top is kept
  // for comparison.
  const int top = e.Indicateur1.Top;
  SetIndicatorOffset(e, -120);
  EXPECT_EQ(e.Indicateur1.Top, top - 120);
  SetColumnsOffset(e, 300);
  EXPECT_EQ(e.LblAffich[9].Top, e.D[3].Top - 225 + 300);
  // Larger digits lower the run indicator's range and pull one standing beyond it back:
  // the last digit then ends at 5250.
  ResetDigitSize(e);
  EXPECT_EQ(e.chaff2.Max, 670);
  SetDigitHeight(e, 600);
  // The limit has to lie above 1000 here. Otherwise the next call would already be held back, and
  // the return to 720 would not show the indicator being pulled in.
  EXPECT_GT(e.chaff2.Max, 1000);
  SetIndicatorLeft(e, 1000);
  SetDigitHeight(e, 720);
  EXPECT_EQ(e.IndicEXE.Left, 670);
  EXPECT_EQ(e.chaff2.Value, 670);
  EXPECT_EQ(e.D[13].Left + e.D[13].Width, 5250);
}

TEST_F(SkinEditorTest, DigitSetsAndTheirHint) {
  fs::create_directories(fonts / "Clear");
  WriteFile(fonts / "Clear" / "0.ico", Ico(8));
  WriteFile(fonts / "Clear" / "D0.ico", Ico(8));
  fs::create_directories(fonts / "Plain");
  WriteFile(fonts / "Plain" / "D0.bmp", Bmp(4, 8));
  PreparePackagedResources(k);  // as the start leaves it: the built-in sets come when asked for
  SkinEditor e = OpenSkinEditor(k, "oak");
  // The (*) is part of the list text but not of the folder name. Clicking "Clear (*)" below must
  // still find the pictures in Clear.
  EXPECT_EQ(e.customSetItems, (std::vector<std::string>{"Clear (*)", "Plain"}));
  EXPECT_TRUE(e.hintEnabled);
  // The hint can be enabled and still hidden; it appears when the marked set is clicked.
  EXPECT_FALSE(e.hintVisible);
  EXPECT_EQ(e.D[4].Picture, FileInFolder(temp.string(), "RD1.BMP"));  // the red built-in set
  EXPECT_EQ(e.IndicEXE.Picture, FileInFolder(temp.string(), "Rexec.BMP"));
  SelectEditorDigitSet(k, e, DigitSetOption::Grey);
  EXPECT_EQ(e.D[13].Picture, FileInFolder(temp.string(), "GD0.BMP"));
  EditorCustomSetClicked(k, e, "Clear (*)");
  EXPECT_EQ(e.digitOption, DigitSetOption::Custom);
  EXPECT_TRUE(e.hintVisible);
  EXPECT_EQ(e.D[13].Picture, (fonts / "Clear" / "D0.ico").string());
  EditorCustomSetClicked(k, e, "Plain");
  EditorCustomSetFocus(e, false);
  EXPECT_FALSE(e.hintVisible);
  ConfirmSkinEditor(k, e);
  EXPECT_EQ(Ini("Parametres", "Diodes"), "Plain");
}

TEST_F(SkinEditorTest, ReaderPreviewAndFontMenu) {
  SkinEditor e = OpenSkinEditor(k, "oak");
  DrawReaderPreview(k, e, kReaderPageColour);
  // The outline is the last thing drawn, hence back(). Without it a reader of the page's own
  // colour could not be seen.
  ASSERT_FALSE(e.carte2.Drawing.empty());
  // A reader of the page's colour is outlined in the panel text colour.
  EXPECT_EQ(e.carte2.Drawing.back().Color, k.skins.TexteHlp.ForeColor);
  EXPECT_EQ(e.Picture20.Drawing.front().Color, kReaderPageColour);
  WriteFile(skins / "oak6.bmp", Bmp(4, 20));
  DrawReaderPreview(k, e, 255);
  EXPECT_EQ(e.carte2.Picture, (skins / "oak6.bmp").string());
  // Once the skin has a reader picture of its own, it replaces the drawing altogether, while the
  // help picture still follows the colour passed in.
  EXPECT_TRUE(e.carte2.Drawing.empty());
  EXPECT_EQ(e.Picture20.Drawing.front().Color, 255u);

  host.fontChoices.push_back(FontChoice{"Arial", 10, true, true});
  ChooseReaderFont(k, e);
  EXPECT_EQ(host.fontDialogs.back().name, "Times New Roman");
  EXPECT_EQ(host.fontDialogTitles.back(), "Police carte");
  EXPECT_EQ(e.Label1.Caption, "Arial");
  EXPECT_TRUE(e.Label1.FontItalic);
  // The one queued answer has been used, so the dialog now counts as cancelled and the font must
  // stay as it was.
  ChooseReaderFont(k, e);  // cancelled
  EXPECT_EQ(e.Label1.Caption, "Arial");
  ResetReaderFont(e);
  EXPECT_EQ(e.Label1.Caption, "Times New Roman");
  EXPECT_EQ(e.Label1.FontSize, 16.0);
  // A preview place of 80 is stored as 80 - 80 = 0.
  SetReaderLeft(e, 80);
  ConfirmSkinEditor(k, e);
  EXPECT_EQ(Ini("Reader", "Left"), "0");
}

TEST_F(SkinEditorTest, PopupsAndLanguageCaptions) {
  // Captions are found by their line number in the language file, counted here from 0, so the
  // unused lines must be present even though they are empty.
  std::vector<std::string> lines(110, "");
  lines[65] = "Frame colour :";
  lines[103] = " Frame ";
  lines[104] = "Shown";
  WriteFile(program / "korvaEN.lan", [&] {
    std::string t;
    for (const std::string& l : lines) t += l + "\r\n";
    return t;
  }());
  k.config.LanguageCode = "EN";
  SkinEditor e = OpenSkinEditor(k, "oak");
  EXPECT_EQ(e.captions.frameColour, "Frame colour :");
  EXPECT_EQ(e.captions.frame, " Frame ");
  // The file holds only "Shown"; the editor adds the colon to this caption, whereas the frame
  // colour's caption brings its own.
  EXPECT_EQ(e.captions.visible, "Shown :");
  EXPECT_EQ(e.captions.font, "Font...");  // beyond the file's end: built in

  ToggleIndicatorPopup(e);
  EXPECT_TRUE(e.indicatorPopup);
  ToggleIndicatorPopup(e);
  EXPECT_FALSE(e.indicatorPopup);
  // The popup is opened once more so that the next call can show that opening one popup closes the
  // other. Changing the page closes them as well.
  ToggleIndicatorPopup(e);
  ToggleColumnsPopup(e);
  EXPECT_FALSE(e.indicatorPopup);
  EXPECT_TRUE(e.columnsPopup);
  NextSkinEditorPage(e);
  EXPECT_FALSE(e.columnsPopup);
}

TEST_F(SkinEditorTest, ReloadKeepsTheCoverBoxes) {
  WriteIni("oak", kGoldenIni);
  WriteFile(skins / "oak5.bmp", Bmp(12, 13));
  SkinEditor e = OpenSkinEditor(k, "oak");
  SetSkinEditorColour(k, e, EditorSwatch::Indicator, 1);
  // The box is unticked but not saved, and there is no oak5.ini listing it. If reloading read the
  // cover's list again, the box would come back ticked; only the colour from oak.ini may return to
  // its stored value.
  SetCoverKey(e, 40, false);
  ReloadSkinEditor(k, e);
  EXPECT_EQ(e.indicatorColour, 16711680u);
  EXPECT_FALSE(e.Check4[40]);
}

}  // namespace
}  // namespace korva::testing
