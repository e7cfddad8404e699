// The card reader, its tab, the help icon and the label strip, drawn from colours and files.
#include "skins/card_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "skins/skin_loader.h"
#include "skins_fixture.h"

namespace korva::testing {
namespace {

// Checks how the card reader's drawer and tab, the help icon and the program label strip are drawn
// from skin colours and picture files. The drawing functions write DrawOp lists, colours and
// picture paths into the controls of k.skins, and the tests search those records instead of
// comparing pixels. DrawCardReader draws the drawer and the help icon, LayoutCardReaderSlot shapes
// the tab from its position and the drawer's colours, and ApplySkin runs the drawing as part of
// loading a skin. The constructor sets the background and panel text colours that the outline
// rules compare against or draw with.
class CardReaderTest : public SkinsTest {
 protected:
  CardReaderTest() {
    k.skins.ImgFond.BackColor = kBackground;
    k.skins.TexteHlp.ForeColor = kPanelText;
  }
  // Looks for kind and colour and ignores the coordinates, so a shape may move or change size
  // without failing these tests.
  static bool Has(const FaceControl& c, DrawKind kind, std::uint32_t colour) {
    return std::any_of(c.Drawing.begin(), c.Drawing.end(),
                       [&](const DrawOp& op) { return op.Kind == kind && op.Color == colour; });
  }
  static constexpr std::uint32_t kBackground = 0xFFC0C0;
  static constexpr std::uint32_t kPanelText = 0xFFFFFF;
  static constexpr std::uint32_t kReader = 0x404040;
};

TEST_F(CardReaderTest, DrawerIsABarWithARoundedEnd) {
  DrawCardReader(k, kReader);
  const FaceControl& drawer = k.skins.carte;
  EXPECT_EQ(drawer.ForeColor, kReader);
  EXPECT_EQ(drawer.FillColor, kReader);
  // The round end is made by clearing a box to the background colour and putting a circle in the
  // reader's colour on it.
  EXPECT_TRUE(Has(drawer, DrawKind::FilledBox, kBackground));
  EXPECT_TRUE(Has(drawer, DrawKind::FilledCircle, kReader));
  EXPECT_TRUE(Has(drawer, DrawKind::Arc, kReader));  // outlined in its own colour
  EXPECT_EQ(k.skins.Check1.BackColor, kReader);
  EXPECT_EQ(k.skins.Check1.ForeColor, kPanelText);
  // The same call twice gives the same drawing.
  const SkinsState once = k.skins;
  // A second call that added to the list instead of rebuilding it would double the operations and
  // fail the comparison of the whole state.
  DrawCardReader(k, kReader);
  EXPECT_EQ(k.skins, once);
}

// A reader of the same colour as the window would vanish into it, so its edges take the panel text
// colour.
TEST_F(CardReaderTest, ReaderInTheBackgroundColourIsOutlined) {
  DrawCardReader(k, kBackground);
  EXPECT_TRUE(Has(k.skins.carte, DrawKind::Line, kPanelText));
  EXPECT_TRUE(Has(k.skins.carte, DrawKind::Arc, kPanelText));
}

// The rounded end needs a box in the plain background colour, which would show as a patch on a
// wallpaper. The controls get a flat BackColor and an empty drawing instead.
TEST_F(CardReaderTest, WallpaperGivesPlainRectangles) {
  k.skins.WallpaperFile = "paper.bmp";
  DrawCardReader(k, kReader);
  EXPECT_TRUE(k.skins.carte.Drawing.empty());
  EXPECT_EQ(k.skins.carte.BackColor, kReader);
  EXPECT_EQ(k.skins.carte2.BackColor, kReader);
  EXPECT_EQ(k.skins.carte.Picture, "");
}

TEST_F(CardReaderTest, ReaderPictureOfTheSkin) {
  MakeSkin("Pic");
  // The reader's picture is found by the skin name followed by 6.bmp.
  WriteFile(skins / "Pic6.bmp", Bmp(40, 10));
  k.skins.SkinName = "Pic";
  DrawCardReader(k, kReader);
  EXPECT_EQ(k.skins.carte.Picture, (skins / "Pic6.bmp").string());
  EXPECT_TRUE(k.skins.carte.Drawing.empty());
  // 5100 is above the 5020 limit, so the tab is open and can carry the picture.
  k.skins.carte2.Left = 5100;
  LayoutCardReaderSlot(k);
  EXPECT_EQ(k.skins.ReaderTab, ReaderTabLook::Picture);
  EXPECT_EQ(k.skins.carte2.Picture, (skins / "Pic6.bmp").string());
  // A reader "picture" that is not one, or is cut short, is no picture.
  for (const std::string& bad : {std::string("text"), Bmp(40, 10).substr(0, 1000)}) {
    // Each pass first loads the good picture, so the empty path after the bad file proves that the
    // old picture was dropped. It also shows that the file is examined again on each draw, though
    // its name stays the same.
    DrawCardReader(k, kReader);
    ASSERT_FALSE(k.skins.carte.Picture.empty());
    WriteFile(skins / "Pic6.bmp", bad);
    DrawCardReader(k, kReader);
    EXPECT_EQ(k.skins.carte.Picture, "");
    WriteFile(skins / "Pic6.bmp", Bmp(40, 10));
  }
}

TEST_F(CardReaderTest, NamedSkinWithoutSettingsDrawsTheReaderInItsColour) {
  // With no settings of its own, NoIni gets the reader colour from the panel's ForeColor set here.
  k.skins.Panneau.ForeColor = kReader;
  MakeSkin("NoIni");
  // Straight from start-up, and after a skin whose reader was its own picture.
  for (const char* before : {"", "Pic"}) {
    SCOPED_TRACE(before);
    if (*before != '\0') {
      MakeSkin(before);
      WriteFile(skins / (std::string(before) + "6.bmp"), Bmp(40, 10));
      k.skins.SkinName = before;
      ApplySkin(k);
      // Makes sure there is a picture to lose; otherwise the second pass would repeat the first
      // and say nothing about leftovers from another skin.
      ASSERT_FALSE(k.skins.carte.Picture.empty());
    }
    k.skins.SkinName = "NoIni";
    ApplySkin(k);
    const FaceControl& drawer = k.skins.carte;
    EXPECT_EQ(drawer.Picture, "");
    EXPECT_EQ(drawer.FillColor, kReader);
    EXPECT_TRUE(Has(drawer, DrawKind::FilledCircle, kReader));
    EXPECT_TRUE(Has(k.skins.Picture20, DrawKind::FilledBox, kReader));  // the help icon too
  }
}

TEST_F(CardReaderTest, TabCollapsesBelow5020) {
  struct Case {
    int left;
    ReaderTabLook tab;
    int width;
    bool drawerShown;
  };
  // The limit itself counts as open: 5019 gives a 300 wide stub and hides the drawer, 5020 gives
  // the full 3000 and leaves it shown.
  const Case cases[] = {{5019, ReaderTabLook::Collapsed, 300, false}, {5020, ReaderTabLook::Plain, 3000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // Set again for each case, since the collapsed one hides the drawer and the open one expects
    // it visible.
    k.skins.carte.Visible = true;
    k.skins.carte.ForeColor = kReader;
    k.skins.carte2.Left = c.left;
    LayoutCardReaderSlot(k);
    EXPECT_EQ(k.skins.ReaderTab, c.tab);
    EXPECT_EQ(k.skins.carte2.Width, c.width);
    EXPECT_EQ(k.skins.carte.Visible, c.drawerShown);
  }
  // Hidden drawer: the rounded end is drawn on the tab instead.
  k.skins.carte2.Left = 4000;
  LayoutCardReaderSlot(k);
  EXPECT_TRUE(Has(k.skins.carte2, DrawKind::FilledCircle, k.skins.carte.FillColor));
  // Open tab in the background colour: edge lines, tag "4".
  k.skins.carte.ForeColor = kBackground;
  // The tab takes its colour from the drawer's ForeColor, so changing that alone is enough to call
  // for edge lines here.
  k.skins.carte2.Left = 5100;
  LayoutCardReaderSlot(k);
  EXPECT_EQ(k.skins.ReaderTab, ReaderTabLook::Outlined);
  EXPECT_TRUE(Has(k.skins.carte2, DrawKind::Line, kPanelText));
  // No tab: nothing changes.
  k.skins.carte2.Left = 0;
  // A Left of 0 stands for no tab; comparing the whole skin state catches a change to the drawer
  // as well.
  const SkinsState before = k.skins;
  LayoutCardReaderSlot(k);
  EXPECT_EQ(k.skins, before);
}

TEST_F(CardReaderTest, HelpIconIsABubbleLeftUnpainted) {
  DrawCardReader(k, kReader);
  const FaceControl& icon = k.skins.Picture20;
  EXPECT_TRUE(icon.PixelUnits);
  // A pixel counts as painted if a filled box covers it, with both edges included. The icon is
  // drawn by filling around the bubble, so its outline is where painting stops: in row 10 pixel 2
  // is filled and pixel 3 is free.
  auto painted = [&](int x, int y) {
    return std::any_of(icon.Drawing.begin(), icon.Drawing.end(), [&](const DrawOp& op) {
      return op.Kind == DrawKind::FilledBox && x >= op.X1 && x <= op.X2 && y >= op.Y1 && y <= op.Y2;
    });
  };
  EXPECT_TRUE(painted(12, 0));
  EXPECT_TRUE(painted(12, 23));
  EXPECT_FALSE(painted(12, 10));  // inside the bubble
  EXPECT_TRUE(painted(2, 10));
  EXPECT_FALSE(painted(3, 10));
  EXPECT_FALSE(painted(4, 21));   // the tail
  EXPECT_TRUE(painted(6, 21));
}

TEST_F(CardReaderTest, AutoColourFollowsTheSkinsOwnColour) {
  MakeSkin("Auto");
  WriteIni("Auto", "[Reader]\r\nCoulAuto=Oui\r\nColor=255\r\n");
  k.skins.SkinName = "Auto";
  k.skins.ReaderOwnColour = true;
  // A starting colour unlike the one in the settings, so that 255 can have come from the file
  // alone.
  k.skins.carte.ForeColor = 1;
  AutoColourCardReader(k);
  EXPECT_EQ(k.skins.carte.ForeColor, 255u);
  EXPECT_EQ(k.skins.carte.FillColor, 255u);
  // The settings are read again on each call. With CoulAuto=Non the new 65535 is ignored and the
  // reader keeps 255.
  WriteIni("Auto", "[Reader]\r\nCoulAuto=Non\r\nColor=65535\r\n");
  AutoColourCardReader(k);
  EXPECT_EQ(k.skins.carte.ForeColor, 255u);
}

TEST_F(CardReaderTest, LabelStripClassicPictureAndGrid) {
  // The strip is drawn while a program path is set; the path alone suffices, as the test creates
  // no such file.
  k.shell.ProgramFilePath = "/progs/test.t59";
  FaceControl& strip = k.skins.Etiq;
  strip.FillColor = kClassicStripGrid;
  strip.BackColor = kClassicStripBack;
  strip.ForeColor = 0x00FF00;
  DrawProgramLabelStrip(k);
  const std::vector<DrawOp> classic = strip.Drawing;
  EXPECT_EQ(k.skins.LabelEti[3].ForeColor, 0x00FF00u);
  EXPECT_EQ(k.skins.LabelPrg.ForeColor, 0x00FF00u);
  // The classic look needs the exact grid colour. One step away from it, the grid is drawn with
  // lines in the colour given.
  strip.FillColor = kClassicStripGrid - 1;
  DrawProgramLabelStrip(k);
  EXPECT_NE(strip.Drawing, classic);
  EXPECT_TRUE(Has(strip, DrawKind::Line, kClassicStripGrid - 1));
  // Rounded corners in the window background colour, without wallpaper only.
  EXPECT_TRUE(Has(strip, DrawKind::FilledBox, kBackground));
  k.skins.WallpaperFile = "w.bmp";
  DrawProgramLabelStrip(k);
  EXPECT_FALSE(Has(strip, DrawKind::FilledBox, kBackground));
  // Without a program file the card is left as it is.
  k.shell.ProgramFilePath.clear();
  // A new grid colour makes an unwanted redraw visible: the lines would change from
  // kClassicStripGrid - 1 to 1.
  strip.FillColor = 1;
  const std::vector<DrawOp> before = strip.Drawing;
  DrawProgramLabelStrip(k);
  EXPECT_EQ(strip.Drawing, before);
}

TEST_F(CardReaderTest, LabelStripOutlinedWhenCloseToTheBackground) {
  k.shell.ProgramFilePath = "/progs/test.t59";
  struct Case {
    std::uint32_t strip;
    bool outlined;
  };
  // The background is red 0xC0, green 0xC0, blue 0xFF.
  const Case cases[] = {{0xFFC0C0 - 49, true}, {0xFFC0C0 - 50, false}, {0xFFC0C0, true}, {0x000000, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strip);
    k.skins.Etiq.BackColor = c.strip;
    k.skins.Etiq.FillColor = 1;
    DrawProgramLabelStrip(k);
    EXPECT_EQ(Has(k.skins.Etiq, DrawKind::Arc, kPanelText), c.outlined);
  }
}

}  // namespace
}  // namespace korva::testing
