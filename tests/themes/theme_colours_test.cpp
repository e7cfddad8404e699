// The panel colours painted into the panels: the colour model for dark and light pairs,
// each routine's panels, the parameters panel's shape and the listing's pull tab.
#include "themes/theme_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "config/panel_colours.h"
#include "core/korva.h"
#include "program/listing.h"
#include "program/program_keys.h"
#include "support/fake_host.h"

namespace korva::testing {
namespace {

constexpr std::uint32_t kWindow = 0xFFC0C0;  // the classic window background
constexpr std::uint32_t kDarkBack = 0x404040;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

// Works without files: a test sets the scheme, window colour and panel place in k, calls a paint
// routine, then reads the control colours and the recorded drawing operations.
class ThemeColoursTest : public ::testing::Test {
 protected:
  ThemeColoursTest() {
    // The outline rule compares the panel's background with this colour, so it must be set before
    // painting.
    k.skins.ImgFond.BackColor = kWindow;
    k.skins.Panneau.Left = k.shell.PanelClosedLeft;  // in its place beside the calculator
  }

  // Sets the two colours of TexteHlp, from which the paint routines take those of the panels.
  // Nothing is painted until one of them is called.
  void Scheme(std::uint32_t back, std::uint32_t fore) {
    k.skins.TexteHlp.BackColor = back;
    k.skins.TexteHlp.ForeColor = fore;
  }
  static int Count(const std::vector<DrawOp>& d, DrawKind kind, std::uint32_t colour) {
    return static_cast<int>(
        std::count_if(d.begin(), d.end(), [&](const DrawOp& op) { return op.Kind == kind && op.Color == colour; }));
  }
  // Both ends must match in the order drawn; the same line drawn from its other end isn't found.
  static bool HasLine(const std::vector<DrawOp>& d, int x1, int y1, int x2, int y2, std::uint32_t colour) {
    return std::any_of(d.begin(), d.end(), [&](const DrawOp& op) {
      return op.Kind == DrawKind::Line && op.X1 == x1 && op.Y1 == y1 && op.X2 == x2 && op.Y2 == y2 &&
             op.Color == colour;
    });
  }
  // The controls every full repaint reaches, with what each must show.
  void ExpectEveryPanelIn(std::uint32_t back, std::uint32_t fore) {
    const std::vector<std::pair<std::string, const Control*>> panels = {
        {"Params", &k.program.trace.Params},       {"MessTrace", &k.program.trace.MessTrace},
        {"TraceReg", &k.program.registerPanel.TraceReg}, {"SSS_ML", &k.files.modules.SSS_ML},
        {"Params2", &k.files.modules.Params2},     {"Picture17", &k.files.modules.Picture17},
        {"Qsk(0)", &k.skins.Qsk[0]},                {"Qsk(1)", &k.skins.Qsk[1]},
    };
    for (const auto& [name, c] : panels) {
      EXPECT_EQ(c->BackColor, back) << name;
      EXPECT_EQ(c->ForeColor, fore) << name;
    }
    for (const PanelPaint& p : k.themes.colours.Panels) {
      EXPECT_EQ(p.BackColor, back);
      EXPECT_EQ(p.ForeColor, fore);
    }
    EXPECT_EQ(k.skins.Label10.ForeColor, fore);
    // Panneau differs from the panels listed above: its fore and fill colours both take the
    // scheme's background, not its text colour.
    EXPECT_EQ(k.skins.Panneau.ForeColor, back);  // also the reader's default colour
    EXPECT_EQ(k.skins.Panneau.FillColor, back);
  }

  // Declared before k, which is made from it: members are made in this order and destroyed in
  // reverse.
  FakeHost host;
  Korva k{host};
};

struct PairCase {
  const char* name;
  std::uint32_t back;
  std::uint32_t fore;
  // The outline shows (in the text colour) only when the panel is the window's colour.
  std::uint32_t outline;
};

TEST_F(ThemeColoursTest, EveryPanelTakesTheSchemeAndTheOutlineShowsOnlyOnTheWindowColour) {
  // In the dark pair the edges are drawn too, but in the panel's own colour, so they don't show;
  // in the light pair they take the black of the text.
  const PairCase cases[] = {
      {"dark: white on grey", kDarkBack, kWhite, kDarkBack},
      {"light: black on the window colour", kWindow, kBlack, kBlack},
  };
  for (const PairCase& c : cases) {
    SCOPED_TRACE(c.name);
    Scheme(c.back, c.fore);
    ApplyThemePanelColours(k);
    ExpectEveryPanelIn(c.back, c.fore);

    const FaceControl& panel = k.skins.Panneau;
    EXPECT_EQ(panel.BackColor, kWindow);  // the rounded corners show the window around them
    // The two circles and two arcs belong to the rounded corners at the left; the three lines are
    // the left, top and bottom edges, for the right side has none.
    EXPECT_EQ(Count(panel.Drawing, DrawKind::FilledBox, c.back), 3);
    EXPECT_EQ(Count(panel.Drawing, DrawKind::FilledCircle, c.back), 2);
    EXPECT_EQ(Count(panel.Drawing, DrawKind::Arc, c.outline), 2);
    EXPECT_EQ(Count(panel.Drawing, DrawKind::Line, c.outline), 3);
    EXPECT_TRUE(HasLine(panel.Drawing, 1, 270, 1, 5445, c.outline));
    // The edges start nearer the corner when they are seen.
    const bool seen = c.back == kWindow;
    EXPECT_TRUE(HasLine(panel.Drawing, seen ? 260 : 280, 2, 7860, 2, c.outline));
    EXPECT_TRUE(HasLine(panel.Drawing, seen ? 260 : 280, seen ? 5705 : 5710, 7860, seen ? 5705 : 5710, c.outline));

    // The tab's outline follows the same rule, with its right edge.
    EXPECT_TRUE(HasLine(k.themes.colours.ProgramTab, 15, 8, 15, 23, c.outline));
    // The card reader follows the panel colour.
    EXPECT_EQ(k.skins.carte.ForeColor, c.back);
  }
}

TEST_F(ThemeColoursTest, TheRepaintTellsTheViews) {
  const ChangeCounters before = k.changes;
  ApplyThemePanelColours(k);
  for (View v : {View::Panels, View::Face, View::Registers, View::Listing})
    EXPECT_GT(k.changes.Of(v), before.Of(v)) << static_cast<int>(v);
}

TEST_F(ThemeColoursTest, UnderAWallpaperThePanelAndTheTabArePlainRectangles) {
  // No picture is written here: a name in WallpaperFile is enough to switch to the plain shapes.
  k.skins.WallpaperFile = "/somewhere/wall.bmp";
  Scheme(kWindow, kBlack);  // even where an outline would show
  ApplyThemePanelColours(k);
  EXPECT_TRUE(k.skins.Panneau.Drawing.empty());
  EXPECT_EQ(k.skins.Panneau.BackColor, kWindow);
  const std::vector<DrawOp>& tab = k.themes.colours.ProgramTab;
  EXPECT_EQ(Count(tab, DrawKind::FilledBox, kWindow), 1);
  EXPECT_EQ(Count(tab, DrawKind::Arc, kBlack), 0);
  // Only the arrow is drawn on it.
  EXPECT_EQ(Count(tab, DrawKind::Line, kBlack), 9);
}

TEST_F(ThemeColoursTest, InItsNarrowPlaceTheParametersPanelIsPlainWithEdgesOnlyOnTheWindowColour) {
  // The place alone chooses the shape: away from PanelClosedLeft, the same repaint draws a plain
  // box in place of the rounded panel.
  k.skins.Panneau.Left = 3400;
  for (const PairCase& c : {PairCase{"dark", kDarkBack, kWhite, 0}, PairCase{"light", kWindow, kBlack, 0}}) {
    SCOPED_TRACE(c.name);
    Scheme(c.back, c.fore);
    ApplyThemePanelColours(k);
    const std::vector<DrawOp>& d = k.skins.Panneau.Drawing;
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.front().Kind, DrawKind::FilledBox);
    EXPECT_EQ(d.front().X2, 7860);
    EXPECT_EQ(d.front().Y2, 5703);
    EXPECT_EQ(Count(d, DrawKind::FilledCircle, c.back), 0);  // no rounded corners
    const bool seen = c.back == kWindow;
    // The edges are looked for in the text colour: three in the light pair, none in the dark one.
    EXPECT_EQ(Count(d, DrawKind::Line, c.fore), seen ? 3 : 0);
    EXPECT_EQ(HasLine(d, 2, 0, 2, 5703, c.fore), seen);  // top, left and bottom, no right edge
  }
}

TEST_F(ThemeColoursTest, AReaderWithItsOwnColourKeepsIt) {
  // With this flag set the repaint leaves carte.ForeColor alone; without it the reader would take
  // the panel's background.
  k.skins.ReaderOwnColour = true;
  k.skins.carte.ForeColor = 0x00FF00;
  ApplyThemePanelColours(k);
  EXPECT_EQ(k.skins.carte.ForeColor, 0x00FF00u);
}

TEST_F(ThemeColoursTest, TheTabPointsRightWhileTheListingIsNarrow) {
  // The change comes between 7999 and 8000: below 8000 the tab points right, from there on left.
  const struct {
    int left;
    bool right;
  } cases[] = {{7455, true}, {7490, true}, {7999, true}, {8000, false}, {9555, false}};
  Scheme(kDarkBack, kWhite);
  for (const auto& c : cases) {
    k.program.listing.PicProg.Left = c.left;
    DrawProgramPanelTab(k);
    const std::vector<DrawOp>& tab = k.themes.colours.ProgramTab;
    EXPECT_EQ(k.themes.colours.ProgramTabPointsRight, c.right) << c.left;
    // The arrow's tip: the single pixel at (12, 16) pointing right, at (3, 16) pointing left.
    EXPECT_TRUE(HasLine(tab, c.right ? 12 : 3, 16, c.right ? 12 : 3, 16, kWhite)) << c.left;
    // The arrow's flat side, at column 4 or 11. From there to the tip are nine columns, 4 to 12 or
    // 11 down to 3, as many as the lines counted under a wallpaper.
    EXPECT_TRUE(HasLine(tab, c.right ? 4 : 11, 8, c.right ? 4 : 11, 23, kWhite)) << c.left;
  }
}

TEST_F(ThemeColoursTest, CommentAndSearchPanelsTakeNewColoursOnlyWhenShown) {
  Scheme(0x112233, 0x445566);
  // The full repaint passes these two panels by; each takes the scheme from the routine that opens
  // it.
  ApplyThemePanelColours(k);
  ProgramListing& listing = k.program.listing;
  EXPECT_NE(listing.ProgCom.BackColor, 0x112233u);
  EXPECT_NE(listing.Fcher.BackColor, 0x112233u);

  ToggleSearchPanel(k, kLeftButton);
  EXPECT_EQ(listing.Fcher.BackColor, 0x112233u);
  EXPECT_EQ(listing.Fcher.ForeColor, 0x445566u);
  k.keyboard.LrnMode = true;
  OpenStepCommentEditor(k);
  EXPECT_EQ(listing.ProgCom.BackColor, 0x112233u);
  EXPECT_EQ(listing.ProgCom.ForeColor, 0x445566u);
}

TEST_F(ThemeColoursTest, TheRegisterPanelTakesTheColoursEachTimeItIsShown) {
  Scheme(0x010203, 0x040506);
  // No repaint is asked for here: showing the panel is what brings the scheme to it.
  ShowRegisterPanel(k);
  EXPECT_EQ(k.program.registerPanel.TraceReg.BackColor, 0x010203u);
  EXPECT_EQ(k.program.registerPanel.TraceReg.ForeColor, 0x040506u);
}

TEST_F(ThemeColoursTest, ThePanelColourButtonsRepaintEveryPanel) {
  Scheme(0x123456, 0x654321);
  ApplyThemePanelColours(k);
  // Gives the default pair, white on 0x404040, and repaints by itself: the test calls no paint
  // routine after it.
  ResetPanelColours(k);
  ExpectEveryPanelIn(kDarkBack, kWhite);
  // The answer must wait in the fake host before the choice is asked for.
  host.colourChoices.push_back(0xABCDEF);
  ChoosePanelBackColour(k);
  EXPECT_EQ(k.program.trace.Params.BackColor, 0xABCDEFu);
  EXPECT_FALSE(k.notBuilt.Called("ApplyThemePanelColours"));
}

}  // namespace
}  // namespace korva::testing
