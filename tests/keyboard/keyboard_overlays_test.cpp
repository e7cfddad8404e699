// The texts over the keyboard: the key codes, the third-layer labels, the alphanumeric
// characters, which one is up, and the digit-position numbers over the display.
#include "keyboard/keyboard_overlays.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "machine/display_letters.h"
#include "machine/number_entry.h"
#include "shell/window_commands.h"
#include "skins/skins_fixture.h"
#include "support/key_names.h"

namespace korva {
namespace {

using testing::Bmp;
using testing::SkinsTest;

std::optional<OverlayText> TextAt(const KeyboardOverlayModel& m, int x, int y) {
  for (const OverlayText& t : m.texts)
    if (t.x == x && t.y == y) return t;
  return std::nullopt;
}

class KeyboardOverlaysTest : public SkinsTest {
 protected:
  // A skin whose 3rd key has a picture: its third layer can be shown.
  void UseSkinWithThirdKey() {
    MakeSkin("three");
    testing::WriteFile(skins / "three4.bmp", Bmp(8, 9));
    k.skins.SkinName = "three";
  }
  KeyboardOverlayModel Model() const { return KeyboardOverlayOf(k); }
};

TEST_F(KeyboardOverlaysTest, KeyCodesStandAtTheirKeysInTheKeyCodeColour) {
  k.skins.KeyCodeColour = 0x123456;
  ToggleKeyCodeOverlay(k);
  const KeyboardOverlayModel m = Model();
  EXPECT_EQ(m.kind, KeyboardOverlay::KeyCodes);
  EXPECT_EQ(m.ink, 0x123456u);
  EXPECT_EQ(k.skins.Picture1c.ForeColor, 0x123456u);

  struct Case {
    int x, y;
    const char* text;  // nullptr: nothing is drawn there
  };
  const Case cases[] = {
      {450, 570, "11"},   {3890, 570, "15"},  {3890, 260, "10"},   // user keys, E' ends in 0
      {450, 960, nullptr}, {1250, 960, "82"}, {3890, 960, "20"},   // 2nd on 2nd: no code
      {1250, 3990, "07"}, {2110, 4700, "05"}, {3000, 5360, "03"},  // digit keys by their digits
      {1250, 6020, "00"}, {2110, 6020, "93"}, {3890, 5690, "90"},
      {450, 3990, "61"},  {450, 3680, "66"},  {3890, 3300, "55"},
  };
  for (const Case& c : cases) {
    const auto t = TextAt(m, c.x, c.y);
    if (c.text == nullptr) {
      EXPECT_FALSE(t.has_value()) << c.x << "," << c.y;
    } else {
      ASSERT_TRUE(t.has_value()) << c.text;
      EXPECT_EQ(t->text, c.text);
      EXPECT_EQ(t->font, (OverlayFont{OverlayFace::SansSerif, 8, false}));
    }
  }
  EXPECT_TRUE(m.boxes.empty());
  EXPECT_FALSE(k.notBuilt.Called("ToggleKeyCodeOverlay"));
}

TEST_F(KeyboardOverlaysTest, CoveredUserKeysShowNoCodes) {
  k.skins.CacheFonc[1].Visible = true;
  ToggleKeyCodeOverlay(k);
  const KeyboardOverlayModel m = Model();
  EXPECT_FALSE(TextAt(m, 1250, 570).has_value());
  EXPECT_FALSE(TextAt(m, 1250, 260).has_value());
  EXPECT_EQ(TextAt(m, 450, 570)->text, "11");
  EXPECT_EQ(TextAt(m, 1250, 1260)->text, "22");  // only the top row is covered

  // Uncovering the key shows its codes with no new toggle.
  k.skins.CacheFonc[1].Visible = false;
  EXPECT_EQ(TextAt(Model(), 1250, 570)->text, "12");
}

TEST_F(KeyboardOverlaysTest, AltNTwiceLeavesTheKeyboardClean) {
  k.skins.Picture1c.BackColor = 7;  // whatever was there: the clear puts the keyboard colour back
  const WindowCommand* altN = FindCommand(AltCommands(), "N");
  ASSERT_NE(altN, nullptr);
  RunWindowCommand(k, *altN);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::KeyCodes);
  RunWindowCommand(k, *altN);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
  EXPECT_TRUE(Model().texts.empty());
  EXPECT_EQ(k.skins.Picture1c.BackColor, kKeyboardBackColour);
  EXPECT_EQ(k.skins.Picture1c.ForeColor, kKeyboardBackColour);
  EXPECT_FALSE(k.notBuilt.Called("ToggleKeyCodeOverlay"));
}

TEST_F(KeyboardOverlaysTest, AltNDoesNothingInLearnMode) {
  k.keyboard.LrnMode = true;
  ToggleKeyCodeOverlay(k);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
}

TEST_F(KeyboardOverlaysTest, KeyCodesReplaceTheThirdLayerAndClearTheShift) {
  UseSkinWithThirdKey();
  ToggleThirdKeyLabels(k);
  ASSERT_EQ(k.keyboard.Overlay, KeyboardOverlay::ThirdLayer);
  SetKeyLayer(k, KeyLayer::Second);
  ToggleKeyCodeOverlay(k);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::KeyCodes);
  EXPECT_FALSE(k.skins.Picture4.Visible);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
}

TEST_F(KeyboardOverlaysTest, ThirdLayerLabelsGoUpAndDown) {
  UseSkinWithThirdKey();
  const WindowCommand* altJ = FindCommand(AltCommands(), "J");
  ASSERT_NE(altJ, nullptr);
  RunWindowCommand(k, *altJ);
  const KeyboardOverlayModel m = Model();
  EXPECT_EQ(m.kind, KeyboardOverlay::ThirdLayer);
  EXPECT_TRUE(k.skins.Picture4.Visible);
  EXPECT_TRUE(k.keyboard.ThirdLayerShown);
  EXPECT_EQ(TextAt(m, 1150, 270)->text, "A''");
  EXPECT_EQ(TextAt(m, 1150, 270)->font, (OverlayFont{OverlayFace::Arial, 9, true}));
  EXPECT_EQ(TextAt(m, 1995, 5720)->text, "Input");
  EXPECT_EQ(TextAt(m, 1995, 5720)->font, (OverlayFont{OverlayFace::Arial, 7, false}));
  EXPECT_EQ(TextAt(m, 1980, 960)->text, "Alpha");
  EXPECT_FALSE(TextAt(m, 450, 570).has_value());  // no key codes with it

  RunWindowCommand(k, *altJ);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
  EXPECT_FALSE(k.skins.Picture4.Visible);
  EXPECT_FALSE(k.keyboard.ThirdLayerShown);
  EXPECT_FALSE(k.notBuilt.Called("ToggleThirdKeyLabels"));
}

TEST_F(KeyboardOverlaysTest, WithoutAThirdKeyPictureAltJTogglesTheThirdShift) {
  ToggleThirdKeyLabels(k);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Third);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "3rd");
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
  ToggleThirdKeyLabels(k);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.machine.display.Indicateur1.Caption, "");
}

TEST_F(KeyboardOverlaysTest, APendingShiftIsOnlyClearedFirst) {
  UseSkinWithThirdKey();
  SetKeyLayer(k, KeyLayer::Second);
  ToggleThirdFunctionOverlay(k);
  EXPECT_EQ(k.keyboard.ShiftState, KeyLayer::Primary);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
  EXPECT_FALSE(k.skins.Picture4.Visible);
}

TEST_F(KeyboardOverlaysTest, TheThirdLayerComesBackOnActivateWhenTheSettingKeepsIt) {
  UseSkinWithThirdKey();
  RestoreThirdLayerOnActivate(k);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);  // the setting is off
  k.keyboard.ThirdLayerShown = true;
  RestoreThirdLayerOnActivate(k);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::ThirdLayer);
  EXPECT_TRUE(k.skins.Picture4.Visible);
  RestoreThirdLayerOnActivate(k);  // already up: it stays up
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::ThirdLayer);
}

TEST_F(KeyboardOverlaysTest, AlphaOverlayShowsTheTypedCharactersAndPutsTheLampsOut) {
  auto& lamps = k.machine.display.Lum;
  lamps[0].Visible = false;
  lamps[1].Visible = true;
  lamps[2].Visible = false;
  lamps[2].Tag = "1";  // an old mark goes
  ToggleKeyCodeOverlay(k);
  ShowAlphaKeyboardOverlay(k);

  const KeyboardOverlayModel m = Model();
  EXPECT_EQ(m.kind, KeyboardOverlay::Alpha);
  EXPECT_EQ(TextAt(m, 1150, 240)->text, "A");
  EXPECT_EQ(TextAt(m, 3725, 5700)->text, "Z");
  EXPECT_EQ(TextAt(m, 4630, 3675)->text, "\\");
  EXPECT_EQ(TextAt(m, 4600, 945)->text, "CLR");
  EXPECT_FALSE(TextAt(m, 450, 570).has_value());  // the key codes are gone
  for (const OverlayText& t : m.texts) {
    EXPECT_EQ(t.font, (OverlayFont{OverlayFace::Arial, 8, true}));
    // Every single character drawn is one the display can show.
    if (t.text.size() == 1) { EXPECT_NE(PrinterCodeOfCharacter(t.text[0]), 0) << t.text; }
  }
  ASSERT_EQ(m.boxes.size(), 3u);  // the space mark on the blank key
  EXPECT_EQ(m.boxes[0], (OverlayBox{2900, 1105, 3110, 1120}));

  for (const Control& lamp : lamps) EXPECT_FALSE(lamp.Visible);
  EXPECT_EQ(lamps[0].Tag, "");
  EXPECT_EQ(lamps[1].Tag, "1");
  EXPECT_EQ(lamps[2].Tag, "");
}

TEST_F(KeyboardOverlaysTest, AlphaOverlayTakesTheThirdLayerDownAndKeepsTheThirdKeyAsItWas) {
  UseSkinWithThirdKey();
  ToggleThirdKeyLabels(k);
  ShowAlphaKeyboardOverlay(k);
  EXPECT_FALSE(k.keyboard.ThirdLayerShown);
  EXPECT_TRUE(k.skins.Picture4.Visible);  // the caller reads it to put the layer back later
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::Alpha);

  // While the mode is on, ALT J changes nothing.
  k.keyboard.AlphaMode = true;
  ToggleThirdKeyLabels(k);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::Alpha);
  EXPECT_FALSE(k.notBuilt.Called("ShowAlphaKeyboardOverlay"));
}

// The whole mode through the keys: the third layer that was up when the mode started is up
// again after INV, the letters are gone and the lit angle lamp lights again.
TEST_F(KeyboardOverlaysTest, EndingTheAlphaModePutsTheKeyboardBackAsItWas) {
  UseSkinWithThirdKey();
  ToggleThirdKeyLabels(k);
  ASSERT_EQ(k.keyboard.Overlay, KeyboardOverlay::ThirdLayer);
  auto& lamps = k.machine.display.Lum;
  for (std::size_t i = 0; i < lamps.size(); ++i) lamps[i].Visible = i == 0;
  const auto press = [&](const char* name) {
    KeyPosition position = testing::KeyNames().at(name);
    if (position.ShiftState == 0) position.ShiftState = static_cast<int>(k.keyboard.ShiftState);
    SetKeyPosition(k, position);
    PressKey(k);
  };
  // The third layer is up, so INV is the Alpha key.
  k.keyboard.ShiftState = KeyLayer::Third;
  press("INV");
  ASSERT_TRUE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::Alpha);
  EXPECT_FALSE(lamps[0].Visible);
  press("INV");
  EXPECT_FALSE(k.keyboard.AlphaMode);
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::ThirdLayer);
  EXPECT_TRUE(k.skins.Picture4.Visible);
  EXPECT_TRUE(lamps[0].Visible);
  EXPECT_FALSE(lamps[1].Visible);

  // Started with the plain keyboard, the mode leaves it plain.
  ToggleThirdKeyLabels(k);
  ASSERT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
  press("2nd");
  press("2nd");
  press("INV");
  ASSERT_TRUE(k.keyboard.AlphaMode);
  press("INV");
  EXPECT_EQ(k.keyboard.Overlay, KeyboardOverlay::None);
  EXPECT_FALSE(k.skins.Picture4.Visible);
  EXPECT_EQ(k.skins.Picture1c.ForeColor, k.skins.Picture1c.BackColor);
}

TEST_F(KeyboardOverlaysTest, ADisplayClickTogglesThePositionNumbers) {
  DisplayControls& d = k.machine.display;
  for (std::size_t i = 0; i < d.D.size(); ++i) {
    d.D[i].Left = 300 + 400 * static_cast<int>(i);
    d.D[i].Top = 500;
    d.D[i].Width = 300;
    d.D[i].Height = 400;
  }
  EXPECT_TRUE(OnDisplayCells(k, 650, 600));   // between two cells
  EXPECT_FALSE(OnDisplayCells(k, 650, 950));  // below them
  EXPECT_FALSE(OnDisplayCells(k, 100, 600));

  d.LblAffich[3].Visible = true;  // each number flips on its own
  ToggleDisplayPositionLabels(k);
  EXPECT_FALSE(d.LblAffich[3].Visible);
  EXPECT_TRUE(d.LblAffich[0].Visible);
  ToggleDisplayPositionLabels(k);
  EXPECT_TRUE(d.LblAffich[3].Visible);
  EXPECT_FALSE(d.LblAffich[0].Visible);
}

}  // namespace
}  // namespace korva
