// The Position pad: which control a right click lets it move, the bars moving it live and
// held to their range, the reset, a pad that moves nothing, its caption and colours, and
// the moved place kept at exit.
#include "program/position_pad.h"

#include <gtest/gtest.h>

#include <string>

#include "config/config_fixture.h"
#include "config/load_configuration.h"
#include "config/paths.h"
#include "config/save_configuration.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

class PositionPadTest : public testing::ConfigTest {
 protected:
  ProgramListing& listing() { return k.program.listing; }
  const PositionPadState& pad() { return k.program.listing.positionPad; }
};

TEST_F(PositionPadTest, TheActiveControlIsTheOneTheBarsMove) {
  const struct {
    const char* active;
    bool movesButton;  // else the panel
  } cases[] = {
      {"Chercher", true},
      {"Fcher", false},
      {"Text1", false},  // the search text moves its whole panel
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.active);
    listing().Chercher.Left = 5120;
    listing().Chercher.Top = 180;
    listing().Fcher.Left = 5480;
    listing().Fcher.Top = 200;
    const Control& moved = c.movesButton ? listing().Chercher : listing().Fcher;
    const Control& kept = c.movesButton ? listing().Fcher : listing().Chercher;
    const Control keptBefore = kept;
    int barLeft = 0, barTop = 0, events = 0;
    std::uint32_t listingChanges = 0;
    host.onShowPositionPad = [&] {
      barLeft = pad().chpleft.Value;
      barTop = pad().chptop.Value;
      listingChanges = k.changes.Of(View::Listing);
      events = host.eventsProcessed;
      ChangePositionPadLeft(k, pad().chpleft.Min);  // the bar at its minimum
      ChangePositionPadTop(k, 2500);
    };
    ShowPositionPad(k, c.active);
    EXPECT_EQ(barLeft, c.movesButton ? 5120 : 5480);
    EXPECT_EQ(barTop, c.movesButton ? 180 : 200);
    EXPECT_EQ(moved.Left, 10);
    EXPECT_EQ(moved.Top, 2500);
    EXPECT_EQ(kept, keptBefore);
    // Each move is told to the listing and shown at once.
    EXPECT_EQ(k.changes.Of(View::Listing), listingChanges + 2);
    EXPECT_EQ(host.eventsProcessed, events + 2);
    // Closed, the pad forgets the control.
    EXPECT_FALSE(pad().Open);
    EXPECT_EQ(pad().Moved, PadTarget::None);
  }
  EXPECT_EQ(host.positionPadsShown, 3);
}

TEST_F(PositionPadTest, TheResetPutsTheControlBackWhereThePadFoundIt) {
  listing().Chercher.Left = 5120;
  listing().Chercher.Top = 180;
  OpenPositionPad(k, "Chercher");
  ChangePositionPadLeft(k, 7000);
  ChangePositionPadTop(k, 900);
  ChangePositionPadLeft(k, 7015);
  EXPECT_EQ(listing().Chercher.Left, 7015);
  ResetPositionPad(k);
  EXPECT_EQ(listing().Chercher.Left, 5120);
  EXPECT_EQ(listing().Chercher.Top, 180);
  EXPECT_EQ(pad().chpleft.Value, 5120);
  EXPECT_EQ(pad().chptop.Value, 180);
}

TEST_F(PositionPadTest, WithAnotherActiveControlTheBarsKeepTheirDesignAndMoveNothing) {
  for (const char* active : {"Prog", "Lang3", ""}) {
    SCOPED_TRACE(active);
    const ProgramListing before = listing();
    OpenPositionPad(k, active);
    EXPECT_TRUE(pad().Open);
    EXPECT_EQ(pad().Moved, PadTarget::None);
    EXPECT_EQ(pad().chpleft.Value, 4800);
    EXPECT_EQ(pad().chptop.Value, 1350);
    const std::uint32_t changes = k.changes.Of(View::Listing);
    ChangePositionPadLeft(k, 10);
    ChangePositionPadTop(k, 9000);
    ResetPositionPad(k);
    EXPECT_EQ(pad().chpleft.Value, 4800);
    EXPECT_EQ(pad().chptop.Value, 1350);
    EXPECT_EQ(listing().Chercher, before.Chercher);
    EXPECT_EQ(listing().Fcher, before.Fcher);
    EXPECT_EQ(k.changes.Of(View::Listing), changes);
    ClosePositionPad(k);
  }
}

// A place outside the bars' range (a hand-edited settings file) shows at the bar's nearest
// end and stays until a bar moves; the reset gives it back exactly.
TEST_F(PositionPadTest, APlaceOutsideTheBarsIsHeldToThemOnlyWhenABarMoves) {
  listing().Fcher.Left = 70000;
  listing().Fcher.Top = -40;
  OpenPositionPad(k, "Fcher");
  EXPECT_EQ(pad().chpleft.Value, 9000);
  EXPECT_EQ(pad().chptop.Value, 10);
  EXPECT_EQ(listing().Fcher.Left, 70000);
  EXPECT_EQ(listing().Fcher.Top, -40);

  ChangePositionPadTop(k, 9999);  // a value the bar cannot give is held to it too
  EXPECT_EQ(listing().Fcher.Top, 9000);
  EXPECT_EQ(listing().Fcher.Left, 70000);
  ResetPositionPad(k);
  EXPECT_EQ(listing().Fcher.Left, 70000);
  EXPECT_EQ(listing().Fcher.Top, -40);
  EXPECT_EQ(pad().chpleft.Value, 9000);
  EXPECT_EQ(pad().chptop.Value, 10);
}

TEST_F(PositionPadTest, TheBarsAreTheDesignsAndThePadTakesThePanelColours) {
  k.skins.TexteHlp.BackColor = 0x123456;
  k.skins.TexteHlp.ForeColor = 0x00FF00;
  listing().Chercher.Left = 5120;
  listing().Chercher.Top = 1000;
  OpenPositionPad(k, "Chercher");
  EXPECT_EQ(pad().chpleft, (PadScrollBar{10, 9000, 15, 1, 5120}));
  EXPECT_EQ(pad().chptop, (PadScrollBar{10, 9000, 10, 50, 1000}));
  EXPECT_EQ(pad().BackColor, 0x123456u);
  EXPECT_EQ(pad().ForeColor, 0x00FF00u);
}

TEST_F(PositionPadTest, TheCaptionIsLine107OfTheLanguageFile) {
  const auto lines = [](int count) {
    std::string text;
    for (int n = 1; n <= count; ++n) text += "L" + std::to_string(n) + "\r\n";
    return text;
  };
  k.config.LanguageCode = "EN";
  const struct {
    int lines;
    const char* caption;
  } cases[] = {{120, "L107"}, {106, "Position"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    testing::WriteFile(program / "korvaEN.lan", lines(c.lines));
    OpenPositionPad(k, "Chercher");
    EXPECT_EQ(pad().Caption, c.caption);
  }
  k.config.LanguageCode = "XX";  // no such file
  OpenPositionPad(k, "Chercher");
  EXPECT_EQ(pad().Caption, "Position");
}

TEST_F(PositionPadTest, TheMovedPlacesAreKeptAtExit) {
  testing::WriteFile(LocalIni(), "");
  ResolveTempFolder(k);
  InitResourceFolders(k);
  LoadConfiguration(k);
  host.onShowPositionPad = [&] { ChangePositionPadLeft(k, 6100); };
  ShowPositionPad(k, "Chercher");
  host.onShowPositionPad = [&] { ChangePositionPadTop(k, 2200); };
  ShowPositionPad(k, "Text1");
  SaveConfiguration(k);
  const std::string store = GetConfigStore(k);
  EXPECT_EQ(ReadConfigValue(k, store, "Positions", "Chercher_btn_left"), "6100");
  EXPECT_EQ(ReadConfigValue(k, store, "Positions", "Chercher_panel_top"), "2200");
}

}  // namespace
}  // namespace korva
