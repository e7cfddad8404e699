// The card toolbar (opened and closed by pressing the card, the grid, strip and label
// colours chosen and reset, each written at once), the same buttons on the background
// toolbar for the window's colour, and the card-parameters panel with its three choices.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/settings_store.h"
#include "core/korva.h"
#include "docs/card_colours.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "shell/popup_menus.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::WriteFile;

// Checks the card and background toolbars and the card-parameters panel by calling the core's
// functions directly, with no widgets. The fixture lays out a small program with its companion
// files in a temporary folder, and a fake host supplies the answers to the colour dialogs. The
// colour cases press the card or the background to open a toolbar, then choose or reset, and
// compare three things: the colours in memory, the settings in the store and whether the toolbar
// has closed. The panel cases do the same for OK and Cancel.
class CardColoursTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the paths and the calculator are ready to use
  // here.
  CardColoursTest() {
    for (const char* d : {"program", "data", "config", "progs"}) fs::create_directories(root / d);
    k.config.env.ProgramFolder = (root / "program").string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = (root / "data").string();
    WriteFile(root / "data" / "korva.ini", "[Parametres]\r\nAutoLoad=Non\r\n");
    k.shell.ProgramFilePath = (root / "progs" / "game.t59").string();
    WriteFile(k.shell.ProgramFilePath, "LBL A R/S\r\n");
    // The lines are the title, two rows of labels and the text. "A#B#" gives two labels;
    // "Banner#", with a single one, becomes the banner held in LabelEti[5].
    WriteFile(root / "progs" / "game.hlp", "Game\r\nA#B#\r\nBanner#\r\nText\r\n");
    WriteFile(root / "progs" / "game.bmp", "BM");
  }
  // Reads from the store, so a value changed in memory but never written is caught.
  std::string Setting(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }

  // The order of these members matters: root is taken from scratch, and k is built on host.
  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(CardColoursTest, PressingTheCardTwiceOpensAndClosesItsToolbar) {
  CardMouseDown(k, kRightButton);
  EXPECT_FALSE(k.docs.Picture46.Visible);
  CardMouseDown(k, kLeftButton);
  const Control* row[] = {&k.docs.Picture53, &k.shell.menus.Picture44, &k.shell.menus.Picture45, &k.docs.Picture46,
                          &k.docs.Picture47};
  // The buttons stand in a row from right to left, 310 apart: 11580, 11270, 10960, 10650 and
  // 10340.
  int left = 11580;
  for (const Control* c : row) {
    EXPECT_TRUE(c->Visible);
    EXPECT_EQ(c->Left, left);
    EXPECT_EQ(c->Top, 190);
    left -= 310;
  }
  CardMouseDown(k, kLeftButton);
  for (const Control* c : row) EXPECT_FALSE(c->Visible);

  CardPictureClick(k);  // the picture on the card: the parameters button alone
  EXPECT_TRUE(k.docs.Picture53.Visible);
  EXPECT_FALSE(k.docs.Picture46.Visible);
  CardPictureClick(k);
  EXPECT_FALSE(k.docs.Picture53.Visible);
}

TEST_F(CardColoursTest, CardColoursAreChosenWrittenAtOnceAndReset) {
  LoadProgramHelpAndLabels(k);
  // Pairs a choosing function with the field of Etiq it must change and the key it must write, so
  // one loop can cover the three colours.
  struct Case {
    void (*choose)(Korva&);
    std::uint32_t FaceControl::*colour;
    const char* key;
  };
  const Case cases[] = {
      {ChooseCardGridColour, &FaceControl::FillColor, "LblCoul1"},
      {ChooseCardOrBackgroundColour, &FaceControl::BackColor, "LblCoul2"},
      {ChooseCardLabelColour, &FaceControl::ForeColor, "LblCoul3"},
  };
  std::uint32_t next = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A successful choice closes the toolbar, so every pass has to open it again.
    CardMouseDown(k, kLeftButton);
    const std::uint32_t before = k.skins.Etiq.*c.colour;
    c.choose(k);  // cancelled: nothing changes, the toolbar stays
    EXPECT_EQ(k.skins.Etiq.*c.colour, before);
    EXPECT_EQ(host.colourDialogs.back(), before);  // the dialog opens on the colour
    EXPECT_TRUE(k.docs.Picture46.Visible);
    // The fake host hands out this queued colour; with none queued, the call above counted as
    // cancelled. The passes use 101, 102 and 103, which is why the banner is 102 after the second.
    host.colourChoices.push_back(++next);
    c.choose(k);
    EXPECT_EQ(k.skins.Etiq.*c.colour, next);
    EXPECT_EQ(Setting("Apparence", c.key), std::to_string(next));
    EXPECT_FALSE(k.docs.Picture46.Visible);
  }
  EXPECT_EQ(k.skins.LabelEti[5].BackColor, 102u);  // the banner on the strip's colour

  CardMouseDown(k, kLeftButton);
  // One call puts back all three card colours. They are stored as decimal text: 0x1F6DC9 is
  // 31*65536 + 109*256 + 201 = 2059721.
  ResetCardOrBackgroundColour(k);
  EXPECT_EQ(k.skins.Etiq.FillColor, 0x1F6DC9u);
  EXPECT_EQ(k.skins.Etiq.BackColor, 0x161616u);
  EXPECT_EQ(k.skins.Etiq.ForeColor, 0x40C0u);
  EXPECT_EQ(k.skins.LabelEti[0].BackColor, 0x161616u);
  EXPECT_EQ(Setting("Apparence", "LblCoul1"), "2059721");
  EXPECT_EQ(Setting("Apparence", "LblCoul2"), "1447446");
  EXPECT_EQ(Setting("Apparence", "LblCoul3"), "16576");
  EXPECT_FALSE(k.shell.menus.Picture44.Visible);
}

TEST_F(CardColoursTest, TheBackgroundToolbarSetsAndResetsTheWindowColour) {
  k.shell.layout.Width = 13000;
  BackgroundMouseDown(k, kLeftButton, 0);  // the background toolbar: Picture44 at 6180
  ASSERT_TRUE(k.shell.menus.Picture44.Visible);
  ASSERT_EQ(k.shell.menus.Picture44.Left, 6180);
  // The same choosing function serves both toolbars. With the background one open it must colour
  // the window and leave the card's strip as it was.
  const std::uint32_t strip = k.skins.Etiq.BackColor;
  host.colourChoices.push_back(0x123456);
  ChooseCardOrBackgroundColour(k);
  EXPECT_EQ(k.skins.ImgFond.BackColor, 0x123456u);
  EXPECT_EQ(k.skins.Etiq.BackColor, strip);
  EXPECT_EQ(Setting("Apparence", "Fond"), std::to_string(0x123456));
  EXPECT_FALSE(k.shell.menus.Picture44.Visible);
  EXPECT_FALSE(k.shell.menus.Picture48.Visible);

  // A wallpaper is set so that the reset can be seen to remove it along with the colour, which
  // returns to 16761024 (0xFFC0C0).
  k.skins.WallpaperFile = "/w/paper.bmp";
  k.skins.ImgFond.Picture = "/w/paper.bmp";
  BackgroundMouseDown(k, kLeftButton, 0);
  ResetCardOrBackgroundColour(k);
  EXPECT_EQ(k.skins.ImgFond.BackColor, 16761024u);
  EXPECT_EQ(k.skins.ImgFond.Picture, "");
  EXPECT_EQ(k.skins.WallpaperFile, "");
  EXPECT_EQ(Setting("Apparence", "Fond"), "16761024");
  EXPECT_FALSE(k.shell.menus.Picture45.Visible);
}

TEST_F(CardColoursTest, TheParametersPanelAppliesItsThreeChoicesOnOkOnly) {
  k.skins.LabelEti[0].Visible = true;
  OpenCardParameters(k);
  EXPECT_TRUE(k.docs.Params3.Visible);
  EXPECT_TRUE(k.docs.Option10Yes && k.docs.Option11Yes && k.docs.Option12Yes);
  EXPECT_TRUE(k.docs.Frame14Visible);
  EXPECT_EQ(k.docs.Frame15Top, 1320);

  // The last argument is the choice within the option: 0 for yes, 1 for no. Two are changed here
  // so that Cancel has something to discard.
  SelectCardOption(k, 10, 1);
  SelectCardOption(k, 11, 1);
  CancelCardParameters(k);
  EXPECT_FALSE(k.docs.Params3.Visible);
  EXPECT_TRUE(k.docs.ShowProgramPicture);
  EXPECT_TRUE(k.skins.CardLabelsOnCalculator);

  OpenCardParameters(k);
  EXPECT_TRUE(k.docs.Option10Yes);  // the panel opens on the settings again
  SelectCardOption(k, 10, 1);
  SelectCardOption(k, 11, 1);
  SelectCardOption(k, 12, 1);
  ConfirmCardParameters(k);
  EXPECT_FALSE(k.docs.Params3.Visible);
  EXPECT_FALSE(k.docs.ShowProgramPicture);
  EXPECT_FALSE(k.skins.CardLabelsOnCalculator);
  EXPECT_FALSE(k.docs.ShowCardPicture);
  EXPECT_EQ(Setting("Carte", "ImgRight"), "Non");
  EXPECT_EQ(Setting("Carte", "Calculatrice"), "Non");
  EXPECT_EQ(Setting("Carte", "ImgLeft"), "Non");
  EXPECT_TRUE(k.docs.ProgramHelpLoaded);        // the documentation loaded again
  EXPECT_EQ(k.docs.ProgramPicture, "");         // without the card's picture
  EXPECT_FALSE(k.skins.LabelEti[10].Visible);   // and the labels off the face

  // The panel isn't opened again: confirming works from the choices held in the core, and a yes is
  // written as "Oui".
  SelectCardOption(k, 12, 0);
  ConfirmCardParameters(k);
  EXPECT_EQ(Setting("Carte", "ImgLeft"), "Oui");
}

TEST_F(CardColoursTest, ADisplayReachingIntoTheCardBandHidesTheCardOnCalculatorChoice) {
  // The digit runs from 100 above the card's top to 100 below it, so it overlaps the band. Frame14
  // is then hidden and Frame15 sits at 870 instead of 1320.
  k.machine.display.D[0].Top = k.docs.ImgCard2.Top - 100;
  k.machine.display.D[0].Height = 200;
  OpenCardParameters(k);
  EXPECT_FALSE(k.docs.Frame14Visible);
  EXPECT_EQ(k.docs.Frame15Top, 870);
  // OK still applies the hidden choice, which keeps its value.
  ConfirmCardParameters(k);
  EXPECT_TRUE(k.skins.CardLabelsOnCalculator);
}

}  // namespace
}  // namespace korva
