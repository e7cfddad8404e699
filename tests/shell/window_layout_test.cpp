// The window's widths and heights applied to the places of the named controls, and the
// SHIFT ALT toggles.
#include <gtest/gtest.h>

#include <vector>

#include "core/korva.h"
#include "shell/window_layout.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

// Checks the layout state that the width, height and SHIFT ALT functions leave in the calculator,
// with a fake host in place of a real window. SetUp brings it to the full width and the 600 height
// with the card reader enabled; each test then sets a mode or calls a toggle and reads back
// positions, visibility flags and menu items. Modes live in k.shell, while the resulting places
// are spread over the shell, skins, program, docs and printer state. A height is laid out when it
// differs from the recorded one, so the record in AppliedScreenHeight decides whether
// ApplyScreenHeight does anything.
class WindowLayoutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    k.skins.carte.Enabled = true;
    ApplyWindowWidthMode(k);
    ApplyScreenHeight(k);
    // The record has to match the mode before a test starts: a test that plants a position and
    // applies the same height again relies on the call being skipped.
    k.shell.layout.AppliedScreenHeight = k.shell.ScreenHeightMode;
  }
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(WindowLayoutTest, EachWidthPlacesThePrinterAndPaper) {
  const struct {
    WindowWidth mode;
    int width, printer, paper;
    bool moduleShown, traceItemShown;
  } cases[] = {
      {WindowWidth::Full, 13380, 6640, 7520, true, true},
      {WindowWidth::Medium, 9700, 5200, 6080, false, false},
      {WindowWidth::CalculatorOnly, 5700, 6640, 7520, false, false},
  };
  // State carries over from row to row, so the order matters: CalculatorOnly leaves the menu items
  // as they are, and its false for the TRACE item is the one Medium set.
  for (const auto& c : cases) {
    k.shell.WidthMode = c.mode;
    ApplyWindowWidthMode(k);
    const WindowLayout& l = k.shell.layout;
    EXPECT_EQ(l.Width, c.width);
    EXPECT_EQ(l.Picture2.Left, c.printer);
    // The paper starts 880 to the right of the printer in each row, for example 5200 + 880 = 6080
    // at the medium width.
    EXPECT_EQ(l.PaperLeft, c.paper);
    EXPECT_EQ(k.skins.Module.Visible, c.moduleShown);
    // Mode 2 keeps the items of mode 1.
    EXPECT_EQ(l.ShiftAltItemShown[2], c.traceItemShown);
    EXPECT_TRUE(l.ShiftAltItemShown[7]);
  }
  // The TRACE switch stands on the printer bar and moved with it.
  EXPECT_EQ(k.program.trace.I_OnOff.Left - k.shell.layout.Picture2.Left, 580);
}

// The cycle runs 13380, 9700, 5700 and back to 13380. The drawer disappears at the narrowest width
// but stays enabled, so the full width can bring it back.
TEST_F(WindowLayoutTest, AltXThreeTimesReturnsToTheFullWidth) {
  CycleWindowWidth(k);
  EXPECT_EQ(k.shell.WidthMode, WindowWidth::Medium);
  CycleWindowWidth(k);
  EXPECT_EQ(k.shell.layout.Width, 5700);
  EXPECT_FALSE(k.skins.carte.Visible);
  CycleWindowWidth(k);
  EXPECT_EQ(k.shell.WidthMode, WindowWidth::Full);
  EXPECT_EQ(k.shell.layout.Width, 13380);
  EXPECT_TRUE(k.skins.carte.Visible);
}

// The two heights differ by 1100. Low parts move down by that amount (printer 6860 to 7960, module
// 7050 to 8150) and the listing grows by it (5520 to 6620). The second toggle must land on the
// starting values, or parts would drift with repeated use.
TEST_F(WindowLayoutTest, EachHeightPlacesTheLowParts) {
  ToggleScreenHeight(k);
  const WindowLayout& l = k.shell.layout;
  EXPECT_EQ(l.AppliedScreenHeight, ScreenHeight::H680);
  EXPECT_EQ(l.Height, 10100);
  EXPECT_EQ(l.Picture2.Top, 7960);
  EXPECT_EQ(l.Sound.Top, 9080);
  EXPECT_EQ(k.skins.Module.Top, 8150);
  EXPECT_EQ(k.skins.Panneau.Top, 1500);
  EXPECT_EQ(k.program.listing.Prog.Height, 6620);
  EXPECT_EQ(k.program.registerPanel.TraceReg.Height, 6620);
  EXPECT_EQ(k.skins.Picture1.Height, kPicture1Height + 1100);
  EXPECT_EQ(k.program.trace.I_OnOff.Top - l.Picture2.Top, 1390);
  ToggleScreenHeight(k);
  EXPECT_EQ(l.Height, 9000);
  EXPECT_EQ(l.Picture2.Top, 6860);
  EXPECT_EQ(k.skins.Module.Top, 7050);
  EXPECT_EQ(k.program.listing.Prog.Height, 5520);
}

// The documentation side: the taller window gives the text more room under the label
// strip, or, with the labels on the face, the strip's place.
TEST_F(WindowLayoutTest, EachHeightLaysOutTheDocumentationSide) {
  // Labels on the face change the places in the tall window alone: the strip goes to -2000, out of
  // view, and the text starts at 140 instead. Both tall layouts end the text at 7850 (1350 + 6500
  // or 140 + 7710), against 1350 + 5400 = 6750 in the low window.
  const struct {
    bool tall, labelsOnFace, stripShownBefore;
    int stripTop, textTop, textHeight, closeTop, editTop;
    bool stripShown;
  } cases[] = {
      {false, true, true, 140, 1350, 5400, 1380, 1380, false},  // the strip follows the hidden text
      {true, false, true, 140, 1350, 6500, 1380, 170, false},
      {true, true, true, -2000, 140, 7710, 170, 170, true},  // the strip's visibility stays
      {true, true, false, -2000, 140, 7710, 170, 170, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.tall << c.labelsOnFace << c.stripShownBefore);
    SkinsState& s = k.skins;
    s.CardLabelsOnCalculator = c.labelsOnFace;
    s.TexteHlp.Visible = false;
    s.Etiq.Visible = c.stripShownBefore;
    k.shell.ScreenHeightMode = c.tall ? ScreenHeight::H680 : ScreenHeight::H600;
    // Rows two to four share one height. Without clearing the record, ApplyScreenHeight would take
    // the later ones as already done and leave the places of the row before.
    k.shell.layout.AppliedScreenHeight.reset();
    ApplyScreenHeight(k);
    EXPECT_EQ(s.Etiq.Top, c.stripTop);
    EXPECT_EQ(s.TexteHlp.Top, c.textTop);
    EXPECT_EQ(s.TexteHlp.Height, c.textHeight);
    EXPECT_EQ(k.docs.Picture21.Top, c.closeTop);
    EXPECT_EQ(k.shell.layout.Picture51.Top, c.editTop);
    EXPECT_EQ(s.Etiq.Visible, c.stripShown);
    // The document buttons stand in their row under the text, the page view over it.
    EXPECT_EQ(k.docs.Picture52.Top, c.textTop + c.textHeight - 340);
    EXPECT_EQ(k.docs.ImageHlp.Top, c.textTop);
    EXPECT_EQ(k.docs.ImageHlp.Height, c.textHeight);
  }
}

// The tape is shifted from wherever it stands, not put at a fixed place: 6000 + 1100 = 7100, and
// back to 6000.
TEST_F(WindowLayoutTest, PrintedPaperKeepsItsPlaceOverThePrinter) {
  k.printer.paper.Tape.Lines = {"", "     1.5"};
  k.printer.paper.Tape.Top = 6000;
  ToggleScreenHeight(k);
  EXPECT_EQ(k.printer.paper.Tape.Top, 7100);
  ToggleScreenHeight(k);
  EXPECT_EQ(k.printer.paper.Tape.Top, 6000);
}

TEST_F(WindowLayoutTest, ApplyingTheRecordedHeightAgainChangesNothing) {
  // 42 is a value no layout gives, so finding it afterwards shows that the call left the panel
  // alone.
  k.skins.Panneau.Top = 42;
  ApplyScreenHeight(k);
  EXPECT_EQ(k.skins.Panneau.Top, 42);
}

TEST_F(WindowLayoutTest, SingleTogglesWorkOnlyInTheirWidths) {
  k.shell.WidthMode = WindowWidth::Medium;
  ApplyWindowWidthMode(k);
  ToggleLogo(k);
  ToggleSoundIcon(k);
  ToggleParametersPanel(k);
  EXPECT_TRUE(k.shell.layout.TIlogo.Visible);
  EXPECT_TRUE(k.config.sounds.SpeakerShown);
  EXPECT_FALSE(k.shell.layout.PanelSwitchedOff);
  // Unlike the three toggles above, this one acts at the medium width and switches the drawer off.
  ToggleCardReader(k);
  EXPECT_FALSE(k.skins.carte.Visible);
  k.shell.WidthMode = WindowWidth::CalculatorOnly;
  // At the calculator-only width the call has no effect; had it worked, the reader would be
  // enabled again.
  ToggleCardReader(k);
  EXPECT_FALSE(k.skins.carte.Enabled);
}

TEST_F(WindowLayoutTest, ViewAllHidesEverythingThenShowsEvenPartsHiddenOneByOne) {
  ToggleLogo(k);
  ASSERT_FALSE(k.shell.layout.TIlogo.Visible);
  // With the logo hidden, the view-all mark is off once the menu is prepared. The next
  // ToggleViewAll therefore shows everything, the logo included, and the one after it hides
  // everything.
  ShiftAltMenu menu = PrepareShiftAltMenu(k);
  EXPECT_FALSE(k.shell.layout.ViewAllChecked);
  ToggleViewAll(k);
  EXPECT_TRUE(k.shell.layout.TIlogo.Visible);
  EXPECT_TRUE(k.skins.Module.Visible);
  EXPECT_TRUE(k.skins.carte.Visible);
  ToggleViewAll(k);
  EXPECT_FALSE(k.shell.layout.TIlogo.Visible);
  EXPECT_FALSE(k.skins.Module.Enabled);
  EXPECT_FALSE(k.skins.carte.Enabled);
  EXPECT_FALSE(k.config.sounds.SpeakerShown);
  EXPECT_TRUE(k.shell.layout.PanelSwitchedOff);
  menu = PrepareShiftAltMenu(k);
  EXPECT_EQ(menu.Items[3].Caption, "SHIFT ALT M - Show the module");
}

// The documentation-edit button's switch (item 11, with its separator 12) is offered only
// where the help generator is.
TEST_F(WindowLayoutTest, TheMenuOffersTheHelpGeneratorOnlyWhereItIs) {
  testing::TempFolder folder("korva-shift-alt");
  k.config.env.ProgramFolder = folder.path().string();
  // Prepares the menu afresh on each call, so a file added to the program folder between two calls
  // shows in the result.
  auto shown = [&] {
    std::vector<int> indexes;
    for (const ShiftAltMenuItem& item : PrepareShiftAltMenu(k).Items)
      if (item.Shown) indexes.push_back(item.Index);
    return indexes;
  };
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13}));

  // The presence of the file is enough; its content is a dummy.
  testing::WriteFile(folder.path() / "Morlith", "x");
  const ShiftAltMenu menu = PrepareShiftAltMenu(k);
  ASSERT_EQ(menu.Items.size(), 13u);
  EXPECT_EQ(shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_EQ(menu.X, 6500);
  // Items counts from 0 and Index from 1, so Items[10] is item 11, the documentation-edit switch.
  EXPECT_TRUE(menu.Items[10].Enabled);
  EXPECT_TRUE(menu.Items[10].Checked);
  EXPECT_TRUE(menu.Items[12].Enabled);  // the special parameters form
  EXPECT_TRUE(menu.Items[8].Checked);
  EXPECT_TRUE(k.shell.PopupMenuOpen);
}

TEST_F(WindowLayoutTest, NothingMovesInLearnMode) {
  // Learn mode refuses the width, height, view-all and advance-button changes alike, and the menu
  // comes back without items.
  k.keyboard.LrnMode = true;
  CycleWindowWidth(k);
  ToggleScreenHeight(k);
  ToggleViewAll(k);
  ToggleAdvanceButtonSide(k);
  EXPECT_EQ(k.shell.WidthMode, WindowWidth::Full);
  EXPECT_EQ(k.shell.ScreenHeightMode, ScreenHeight::H600);
  EXPECT_TRUE(k.shell.layout.ViewAllChecked);
  EXPECT_TRUE(k.shell.layout.AdvanceButtonLeft);
  EXPECT_TRUE(PrepareShiftAltMenu(k).Items.empty());
}

TEST_F(WindowLayoutTest, AdvanceButtonChangesWell) {
  // The button starts on the left at 330, so the first call moves it to the right-hand place,
  // 4300.
  ToggleAdvanceButtonSide(k);
  EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, 4300);
  ToggleAdvanceButtonSide(k);
  EXPECT_EQ(k.shell.layout.AdvanceButtonLeftInPrinter, 330);
}

}  // namespace
}  // namespace korva
