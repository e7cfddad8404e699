// Page 2 of the parameters panel: the swatches and their resets, the LED digit sets of the
// Fonts folder with their previews and mark, the panel's OK for the page, and the three
// panel-colour tools.
#include "config/panel_colours.h"
#include "config/parameters_panel.h"

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "config/ini_file.h"
#include "skins/skins_fixture.h"

namespace korva::testing {
namespace {

// Drives the colour page through its handlers and checks the page's fields, the live skin state
// and the ini file. FillColourPage loads the page from the current settings, and the swatch, digit
// set and focus handlers then change it. ApplyColourPage carries the page into the skin and glyph
// state, and WriteParametersPage stores the result, so tests of the OK call them in that order.
// The panel-colour tools take a shorter path: they change the TexteHlp control at once, without
// the page or its OK.
class PanelColoursTest : public SkinsTest {
 protected:
  PanelColoursTest() {
    PreparePackagedResources(k);  // as the start leaves it: each member comes when asked for
    // Starts at Skin, so the Ini read back by the OK test must come from that test's own write.
    WriteFile(data / "korva.ini", "[Parametres]\r\nChoixCoul=Skin\r\n");
  }
  // A custom set as the loader and the page read it: the glyphs 0..77 and d0..d9, and the
  // previews D0..D5, all with the extension.
  void MakeCustomSet(const std::string& name, const std::string& ext) {
    const fs::path dir = fonts / name;
    // The extension picks the picture data too, so name and content agree. It also decides the
    // mark: the .ico sets below are listed with (*), the .bmp ones without.
    const std::string picture = ext == ".ico" ? Ico(8) : Bmp(5, 9);
    for (int n = 0; n < kLetterGlyphCount; ++n) WriteFile(dir / (std::to_string(n) + ext), picture);
    for (int d = 0; d <= 9; ++d) WriteFile(dir / ("d" + std::to_string(d) + ext), picture);
    // These names differ from the digits written above by the case of the letter alone: d0 is a
    // glyph, D0 a preview.
    for (int d = 0; d < kDigitPreviewCount; ++d) WriteFile(dir / ("D" + std::to_string(d) + ext), picture);
  }
  // Reads the file, not the page, so it shows what was stored. A missing key and an empty value
  // both give an empty text here.
  std::string Stored(const std::string& section, const std::string& key) {
    return ReadIniValue((data / "korva.ini").string(), section, key).value_or("");
  }
  std::string Preview(const std::string& folder, const std::string& name) const { return (fs::path(folder) / name).string(); }

  // References into k, so a test sees what a handler changed without fetching the state again.
  // They are bound before the constructor body runs, when the base class has already built k.
  ColourPageState& page = k.config.colourPage;
  LedGlyphState& g = k.skins.glyphs;
  PanelColourTools& tools = k.config.colourTools;
};

TEST_F(PanelColoursTest, FillListsCustomSetsSortedAndMarksTransparentOnes) {
  MakeCustomSet("neon", ".ico");
  MakeCustomSet("Amber", ".bmp");
  fs::create_directories(fonts / "Broken");
  WriteFile(fonts / "loose.bmp", Bmp(2, 2));  // a file, not a set
  g.DigitSetName = "Green";
  FillColourPage(k);
  // neon was made first but is listed last, which shows the sorting. Broken is an empty folder and
  // still counts as a set: the list does not check for glyphs.
  EXPECT_EQ(page.CustomSetItems, (std::vector<std::string>{"Amber", "Broken", "neon (*)"}));
  EXPECT_TRUE(page.CustomSetsShown);
  EXPECT_TRUE(page.HintEnabled);
  EXPECT_FALSE(page.HintVisible);
  EXPECT_EQ(page.Option, DigitSetOption::Green);
  // The built-in previews start with RD for red, VD for green and GD for grey, so GD must not be
  // taken for green.
  EXPECT_EQ(page.Previews[5], Preview(temp.string(), "VD5.BMP"));
}

TEST_F(PanelColoursTest, FillSelectsTheSetByName) {
  MakeCustomSet("Amber", ".bmp");
  MakeCustomSet("Neon", ".ico");
  struct Case {
    const char* name;
    DigitSetOption option;
    const char* text;
    // Owns its text because Preview returns a temporary; a pointer into that would dangle once the
    // case is built.
    std::string preview0;
    bool hint;
  };
  const std::string amber = (fonts / "Amber").string();
  const std::string neon = (fonts / "Neon").string();
  for (const Case& c : {Case{"Red", DigitSetOption::Red, "", Preview(temp.string(), "RD0.BMP"), false},
                        Case{"Grey", DigitSetOption::Grey, "", Preview(temp.string(), "GD0.BMP"), false},
                        Case{"Amber", DigitSetOption::Custom, "Amber", Preview(amber, "D0.bmp"), false},
                        Case{"Neon", DigitSetOption::Custom, "Neon (*)", Preview(neon, "D0.ico"), true},
                        // a configured set that is gone: its name with the red previews
                        Case{"Gone", DigitSetOption::Custom, "Gone", Preview(temp.string(), "RD0.BMP"), false}}) {
    SCOPED_TRACE(c.name);
    g.DigitSetName = c.name;
    // A wrong value put in beforehand, so that the last check of the loop proves the fill copies
    // DigitSetName over it.
    g.IniDigitSetName = "stale";
    FillColourPage(k);
    EXPECT_EQ(page.Option, c.option);
    EXPECT_EQ(page.CustomSetText, c.text);
    EXPECT_EQ(page.Previews[0], c.preview0);
    EXPECT_EQ(page.HintVisible, c.hint);
    EXPECT_EQ(g.IniDigitSetName, c.name);
  }
}

// Differs from the Gone case above by having no custom set at all: the page then falls back to Red
// instead of keeping Custom with the missing name. The OK replaces the name without any message.
TEST_F(PanelColoursTest, WithoutCustomSetsAConfiguredNameShowsAsRedAndTheOkStoresRed) {
  g.DigitSetName = g.IniDigitSetName = "Vanished";
  FillColourPage(k);
  EXPECT_FALSE(page.CustomSetsShown);
  EXPECT_TRUE(page.CustomSetItems.empty());
  EXPECT_EQ(page.Option, DigitSetOption::Red);
  EXPECT_EQ(page.Previews[3], Preview(temp.string(), "RD3.BMP"));
  ApplyColourPage(k);
  ASSERT_TRUE(WriteParametersPage(k));
  EXPECT_EQ(g.DigitSetName, "Red");
  EXPECT_EQ(Stored("Apparence", "Diodes"), "Red");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PanelColoursTest, UnlistableFontsFolderLeavesTheListEmpty) {
  // This folder is not created, so there is nothing to list, and the page must take that as having
  // no sets.
  k.config.ResourceFolders[kFonts] = (root / "nowhere").string();
  FillColourPage(k);
  EXPECT_TRUE(page.CustomSetItems.empty());
  EXPECT_FALSE(page.CustomSetsShown);
}

TEST_F(PanelColoursTest, ChoosingACustomSetThenABuiltInColour) {
  MakeCustomSet("Neon", ".ico");
  FillColourPage(k);
  // Given without the mark on purpose: the click handler looks the set up and completes the text
  // to "Neon (*)".
  page.CustomSetText = "Neon";
  CustomDigitSetClicked(k);
  EXPECT_EQ(page.Option, DigitSetOption::Custom);
  EXPECT_EQ(page.CustomSetText, "Neon (*)");
  EXPECT_EQ(page.Previews[4], Preview((fonts / "Neon").string(), "D4.ico"));
  EXPECT_TRUE(page.HintVisible);

  // Green after the custom set empties the set's text; the OK stores Green.
  SelectDigitSetOption(k, DigitSetOption::Green);
  EXPECT_EQ(page.CustomSetText, "");
  EXPECT_EQ(page.Previews[0], Preview(temp.string(), "VD0.BMP"));
  ApplyColourPage(k);
  ASSERT_TRUE(WriteParametersPage(k));
  EXPECT_EQ(g.DigitSetName, "Green");
  EXPECT_EQ(Stored("Apparence", "Diodes"), "Green");

  // Choosing Custom by its option alone names no set, so the previews go blank instead of keeping
  // the green ones.
  SelectDigitSetOption(k, DigitSetOption::Custom);
  for (const std::string& preview : page.Previews) EXPECT_EQ(preview, "");
}

TEST_F(PanelColoursTest, TypedNamesOutsideTheFontsFolderShowRedPreviews) {
  MakeCustomSet("Amber", ".bmp");
  FillColourPage(k);
  // Amber exists, yet "Amber/.." leads to the folder above it and must not count as a set. The
  // empty text and the name that is not there end the same way, with the red previews.
  for (const char* typed : {"../Fonts/Amber", "", "Amber/..", "Nope (*)"}) {
    SCOPED_TRACE(typed);
    page.CustomSetText = typed;
    CustomDigitSetChanged(k);
    EXPECT_EQ(page.Previews[1], Preview(temp.string(), "RD1.BMP"));
    // Unlike a click, a change leaves the text as typed, so the field is not rewritten under the
    // user's hands.
    EXPECT_EQ(page.CustomSetText, typed);
  }
}

TEST_F(PanelColoursTest, HintFollowsTheFocusAndTheMark) {
  MakeCustomSet("Neon", ".ico");
  MakeCustomSet("Amber", ".bmp");
  FillColourPage(k);
  CustomDigitSetFocus(k, true);
  EXPECT_TRUE(page.HintVisible);
  // Changing to an unmarked set hides the hint although the field was given the focus just before.
  // Gaining the focus again brings it back, and losing it hides it once more.
  page.CustomSetText = "Amber";
  CustomDigitSetChanged(k);
  EXPECT_FALSE(page.HintVisible);
  CustomDigitSetFocus(k, true);
  EXPECT_TRUE(page.HintVisible);
  CustomDigitSetFocus(k, false);
  EXPECT_FALSE(page.HintVisible);
  // Set without calling the change handler, so the loss of focus alone has to find the mark and
  // show the hint.
  page.CustomSetText = "Neon (*)";
  CustomDigitSetFocus(k, false);
  EXPECT_TRUE(page.HintVisible);
  EXPECT_EQ(DigitSetHintText(k).substr(0, 4), "(*) ");
}

// With no marked set in the list the hint has nothing to explain, and even the focus, which shows
// it in the test above, leaves it hidden.
TEST_F(PanelColoursTest, HintStaysDisabledWithoutMarkedSets) {
  MakeCustomSet("Amber", ".bmp");
  FillColourPage(k);
  EXPECT_FALSE(page.HintEnabled);
  CustomDigitSetFocus(k, true);
  EXPECT_FALSE(page.HintVisible);
}

TEST_F(PanelColoursTest, SwatchesOpenTheDialogOnTheirColourAndResetToTheirDefaults) {
  struct Case {
    Swatch swatch;
    std::uint32_t reset;
  };
  FillColourPage(k);
  for (const Case& c : {Case{Swatch::KeyFrame, 65535}, Case{Swatch::UserKeyLabel, 16576},
                        Case{Swatch::Indicator, 255}, Case{Swatch::KeyCode, 16111486}}) {
    SCOPED_TRACE(static_cast<int>(c.swatch));
    // A reference into the page, so each check below reads what the handler has just left there.
    std::uint32_t& colour = page.Swatches[static_cast<std::size_t>(c.swatch)];
    // Neither the default nor the colour chosen next, so the dialog can have got it from the
    // swatch alone.
    colour = 0x123456;
    // One answer is queued for two calls. The second finds the queue empty, which counts as a
    // cancelled dialog and must keep the colour.
    host.colourChoices.push_back(0x00FF00);
    ChooseSwatchColour(k, c.swatch);
    EXPECT_EQ(host.colourDialogs.back(), 0x123456u);
    EXPECT_EQ(colour, 0x00FF00u);
    ChooseSwatchColour(k, c.swatch);  // cancelled
    EXPECT_EQ(colour, 0x00FF00u);
    ResetSwatch(k, c.swatch);
    EXPECT_EQ(colour, c.reset);
    EXPECT_EQ(SwatchResetColour(c.swatch), c.reset);
  }
  // Nothing reaches the face before the OK.
  EXPECT_EQ(k.skins.KeyFrameColour, kBuiltInKeyFrameColour);
}

TEST_F(PanelColoursTest, OkAppliesTheColoursAndWritesTheKeysInOneWrite) {
  FillColourPage(k);
  // Four different values, so that a swatch applied to the wrong colour or stored under the wrong
  // key shows up: the third, for example, must reach the indicators as 3 and the file as Couleur3.
  page.Swatches = {1, 2, 3, 4};
  ApplyColourPage(k);
  const SkinsState& s = k.skins;
  EXPECT_EQ(s.KeyFrameColour, 1u);
  EXPECT_EQ(s.IniKeyFrameColour, 1u);
  EXPECT_EQ(s.UserKeyLabelColour, 2u);
  EXPECT_EQ(s.IniUserKeyLabelColour, 2u);
  EXPECT_EQ(s.IndicatorColour, 3u);
  EXPECT_EQ(s.IniIndicatorColour, 3u);
  EXPECT_EQ(s.KeyCodeColour, 4u);
  EXPECT_EQ(s.IniKeyCodeColour, 4u);
  // Applying the page also changes where the colours come from, and the write then turns the
  // stored ChoixCoul from Skin to Ini.
  EXPECT_TRUE(s.ColoursFromIni);
  // The controls must be recoloured by the OK itself. For LabelEti and Lum one element stands for
  // the array.
  EXPECT_EQ(s.carre.BorderColor, 1u);
  EXPECT_EQ(s.LabelPrg2.ForeColor, 2u);
  EXPECT_EQ(s.LabelEti[12].ForeColor, 2u);
  EXPECT_EQ(k.machine.display.Indicateur1.ForeColor, 3u);
  EXPECT_EQ(k.machine.display.Lum[0].BackColor, 3u);

  // The panel's write keeps what the page applied.
  ASSERT_TRUE(WriteParametersPage(k));
  EXPECT_EQ(Stored("Parametres", "ChoixCoul"), "Ini");
  // The first element names the pair type, which the bare braces after it are converted to.
  for (const auto& [key, value] : {std::pair{"Couleur1", "1"}, {"Couleur2", "2"}, {"Couleur3", "3"}, {"Couleur4", "4"}})
    EXPECT_EQ(Stored("Apparence", key), value) << key;
  EXPECT_EQ(Stored("Apparence", "Diodes"), "Red");
}

TEST_F(PanelColoursTest, OkLoadsAChosenTransparentSetAndStoresItsNameWithoutTheMark) {
  MakeCustomSet("Neon", ".ico");
  FillColourPage(k);
  page.CustomSetText = "Neon";
  CustomDigitSetClicked(k);
  ASSERT_EQ(page.CustomSetText, "Neon (*)");
  ApplyColourPage(k);
  ASSERT_TRUE(WriteParametersPage(k));
  // The mark belongs to the text on the page alone: "Neon (*)" is applied, loaded and stored as
  // Neon, the name of the folder.
  EXPECT_EQ(g.DigitSetName, "Neon");
  EXPECT_EQ(g.IniDigitSetName, "Neon");
  EXPECT_EQ(g.LoadedDigitSet, "Neon");
  EXPECT_EQ(g.A[2], (fonts / "Neon" / "d2.ico").string());
  EXPECT_EQ(Stored("Apparence", "Diodes"), "Neon");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(PanelColoursTest, OkWithABrokenSetFallsBackToRedSaysSoAndStoresRed) {
  fs::create_directories(fonts / "Broken");
  WriteFile(fonts / "Broken" / "D0.bmp", Bmp(2, 2));  // previews but no glyphs
  // The set in use before is Green, so ending on Red shows that a failed load goes to the built-in
  // red and not back to the former set.
  g.DigitSetName = "Green";
  FillColourPage(k);
  page.CustomSetText = "Broken";
  // The page accepts the set here; the missing glyphs come to light when ApplyColourPage tries to
  // load it.
  CustomDigitSetClicked(k);
  ApplyColourPage(k);
  ASSERT_TRUE(WriteParametersPage(k));
  EXPECT_EQ(g.DigitSetName, "Red");
  EXPECT_EQ(g.IniDigitSetName, "Red");
  EXPECT_EQ(g.A[0], (temp / "RD0.BMP").string());
  // Must hold before the next line, which would otherwise read the first element of an empty list.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("\"Broken\""), std::string::npos);
  EXPECT_EQ(Stored("Apparence", "Diodes"), "Red");
}

TEST_F(PanelColoursTest, OkKeepsAnUnchangedSetWithoutReloading) {
  g.DigitSetName = "Grey";
  FillColourPage(k);
  ApplyColourPage(k);
  // Counted after the first OK, so any load made by that one is left out. The second OK with the
  // same set must add none.
  const int loads = g.Generation;
  FillColourPage(k);
  ApplyColourPage(k);
  ASSERT_TRUE(WriteParametersPage(k));
  EXPECT_EQ(g.Generation, loads);
  EXPECT_EQ(Stored("Apparence", "Diodes"), "Grey");
}

TEST_F(PanelColoursTest, ToolsShowOverTheOpenPanelAndASecondClickHidesThem) {
  k.skins.Panneau.Left = 6400;
  k.shell.ScreenHeightMode = ScreenHeight::H680;
  // A right click leaves the tools hidden; the left clicks after it toggle them.
  ParametersPanelMouseDown(k, kRightButton);
  EXPECT_FALSE(tools.Picture41.Visible);
  ParametersPanelMouseDown(k, kLeftButton);
  EXPECT_TRUE(tools.Picture41.Visible && tools.Picture42.Visible && tools.Picture43.Visible);
  // The tools stand side by side, 300 apart. Their height depends on the screen mode: 1700 for
  // H680 here, 1300 for H600 below.
  EXPECT_EQ(tools.Picture41.Left, 10400);
  EXPECT_EQ(tools.Picture42.Left, 10700);
  EXPECT_EQ(tools.Picture43.Left, 11000);
  EXPECT_EQ(tools.Picture43.Top, 1700);
  ParametersPanelMouseDown(k, kLeftButton);
  EXPECT_FALSE(tools.Picture41.Visible || tools.Picture42.Visible || tools.Picture43.Visible);

  k.shell.ScreenHeightMode = ScreenHeight::H600;
  ParametersPanelMouseDown(k, kLeftButton);
  EXPECT_EQ(tools.Picture42.Top, 1300);

  // The tools are showing at this point. Were they left so, the next click might hide them as a
  // toggle, and the check would not prove that a closed panel ignores it.
  HidePanelColourTools(k);
  k.skins.Panneau.Left = 12900;  // closed
  ParametersPanelMouseDown(k, kLeftButton);
  EXPECT_FALSE(tools.Picture41.Visible);
}

TEST_F(PanelColoursTest, ToolsRecolourThePanelsAtOnce) {
  Control& panels = k.skins.TexteHlp;
  panels.ForeColor = 0x111111;
  panels.BackColor = 0x222222;
  TogglePanelColourTools(k, kPanelColourToolsLeft, 1400);

  // An explicit empty answer stands for a cancelled dialog. The tools stay visible then, while a
  // chosen colour hides them.
  host.colourChoices.push_back(std::nullopt);  // cancelled: nothing changes
  ChoosePanelTextColour(k);
  EXPECT_EQ(host.colourDialogs.back(), 0x111111u);
  EXPECT_EQ(panels.ForeColor, 0x111111u);
  EXPECT_TRUE(tools.Picture41.Visible);

  host.colourChoices.push_back(0xABCDEF);
  ChoosePanelTextColour(k);
  EXPECT_EQ(panels.ForeColor, 0xABCDEFu);
  EXPECT_FALSE(tools.Picture41.Visible);

  host.colourChoices.push_back(0x010203);
  ChoosePanelBackColour(k);
  EXPECT_EQ(host.colourDialogs.back(), 0x222222u);
  EXPECT_EQ(panels.BackColor, 0x010203u);

  // The text colour choice hid the tools. They are brought back so that the last check shows the
  // reset hiding them.
  TogglePanelColourTools(k, kPanelColourToolsLeft, 1400);
  ResetPanelColours(k);
  EXPECT_EQ(panels.BackColor, 4210752u);
  EXPECT_EQ(panels.ForeColor, 16777215u);
  EXPECT_FALSE(tools.Picture43.Visible);
}

}  // namespace
}  // namespace korva::testing
