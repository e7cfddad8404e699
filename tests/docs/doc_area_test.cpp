// The documentation area and the card view: what a program with help, pictures and pages
// shows, the reset and its edit offer, the labels on the face and ALT !, the help bubble,
// the document buttons (the page in the window or in the desktop's browser, the PDF), and
// the edit button's outside programs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/settings_store.h"
#include "core/korva.h"
#include "docs/companion_files.h"
#include "docs/doc_area.h"
#include "keyboard/key_position.h"
#include "shell/window_commands.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::WriteFile;

class DocAreaTest : public ::testing::Test {
 protected:
  DocAreaTest() {
    for (const char* d : {"program", "data", "config", "progs"}) fs::create_directories(root / d);
    k.config.env.ProgramFolder = (root / "program").string();
    k.config.env.UserConfigFolder = (root / "config").string();
    k.config.DataFolder = (root / "data").string();
    WriteFile(root / "data" / "korva.ini", "[Parametres]\r\nAutoLoad=Non\r\n");
    k.shell.ProgramFilePath = (root / "progs" / "game.t59").string();
    WriteFile(k.shell.ProgramFilePath, "LBL A R/S\r\n");
    k.shell.layout.Width = 13000;
  }
  void Companion(const std::string& extension, const std::string& bytes = "x") {
    WriteFile(root / "progs" / ("game." + extension), bytes);
  }
  std::string Path(const std::string& extension) { return (root / "progs" / ("game." + extension)).string(); }
  std::string Setting(const std::string& section, const std::string& key) {
    return ReadConfigValue(k, GetConfigStore(k), section, key);
  }
  // ALT with a key, through the window's command table.
  void Alt(const char* key) {
    const WindowCommand* command = FindCommand(AltCommands(), key);
    ASSERT_NE(command, nullptr);
    ASSERT_NE(command->run, nullptr);
    RunWindowCommand(k, *command);
  }
  // A program with a help file of two label rows and a text, a picture, a page and a PDF.
  void FullFixture() {
    Companion("hlp", "Game\r\nSin#Cos#Tan#\r\nWhole row|\r\nPress A\r\n");
    Companion("png");
    Companion("htm", "<html><body>page</body></html>");
    Companion("pdf", "%PDF");
  }

  testing::TempFolder scratch;
  fs::path root = scratch.path();
  testing::FakeHost host;
  Korva k{host};
};

TEST_F(DocAreaTest, AProgramWithEverythingShowsItsCardTextAndAllThreeButtons) {
  FullFixture();
  k.skins.CardLabelsOnCalculator = false;
  LoadProgramHelpAndLabels(k);
  ShowCardLabelsOnCalculator(k, false);
  EXPECT_TRUE(k.skins.Etiq.Visible);
  EXPECT_EQ(k.skins.LabelPrg.Caption, "Game");
  EXPECT_EQ(k.skins.LabelEti[2].Caption, "Tan");
  EXPECT_EQ(k.skins.LabelEti[5].Caption, "Whole row");  // the banner
  EXPECT_TRUE(k.skins.Picture20.Visible);               // wide window: the help bubble

  HelpButtonClick(k);  // the card shows: the bubble hides it
  EXPECT_FALSE(k.skins.Etiq.Visible);
  HelpButtonClick(k);  // and brings it back with the text and the buttons
  EXPECT_TRUE(k.skins.Etiq.Visible);
  EXPECT_TRUE(k.skins.TexteHlp.Visible);
  EXPECT_EQ(k.skins.TexteHlp.Caption, "Press A\r\n");
  EXPECT_TRUE(k.docs.Picture21.Visible);
  for (const Control* b : {&k.docs.Picture52, &k.docs.Picture54, &k.docs.Picture59}) {
    EXPECT_TRUE(b->Visible);
    EXPECT_EQ(b->Top, k.skins.TexteHlp.Top + k.skins.TexteHlp.Height - 340);  // one row under the text
  }
  EXPECT_EQ(k.docs.Picture59.Left, 10700);
  EXPECT_EQ(k.docs.Picture54.Left, 11060);
  EXPECT_EQ(k.docs.Picture52.Left, 11400);

  // Without the page and the PDF only the picture button stays.
  fs::remove(Path("htm"));
  fs::remove(Path("pdf"));
  TestPdfButton(k);
  TestPageButton(k);
  TestPictureButton(k);
  EXPECT_FALSE(k.docs.Picture52.Visible);
  EXPECT_FALSE(k.docs.Picture54.Visible);
  EXPECT_TRUE(k.docs.Picture59.Visible);

  CloseDocumentationView(k);  // Picture21: the card stays
  EXPECT_FALSE(k.skins.TexteHlp.Visible);
  EXPECT_FALSE(k.docs.Picture59.Visible);
  EXPECT_TRUE(k.skins.Etiq.Visible);
}

TEST_F(DocAreaTest, ANarrowWindowNeverShowsTheHelpBubble) {
  FullFixture();
  k.shell.layout.Width = 11000;
  LoadProgramHelpAndLabels(k);
  EXPECT_FALSE(k.skins.Picture20.Visible);
}

TEST_F(DocAreaTest, TheResetEmptiesTheAreaAndOffersTheEditButtonOnlyWhereItCanWork) {
  FullFixture();
  LoadProgramHelpAndLabels(k);
  k.skins.TexteHlp.Visible = k.skins.Etiq.Visible = k.docs.Picture21.Visible = true;
  ResetProgramDocPanel(k);
  EXPECT_FALSE(k.docs.ProgramHelpLoaded);
  EXPECT_FALSE(k.skins.TexteHlp.Visible);
  EXPECT_FALSE(k.skins.Etiq.Visible);
  EXPECT_FALSE(k.skins.Picture20.Visible);
  EXPECT_FALSE(k.docs.Picture21.Visible);
  EXPECT_EQ(k.skins.LabelEti[0].Caption, "");
  EXPECT_EQ(k.docs.HelpText, "");
  // No help generator: no offer.
  EXPECT_FALSE(k.shell.layout.Picture51.Visible);

  WriteFile(root / "program" / "Morlith", "#!/bin/sh\n");
  ResetProgramDocPanel(k);
  EXPECT_TRUE(k.shell.layout.Picture51.Visible);
  EXPECT_EQ(k.shell.layout.Picture51.Left, 5120);
  EXPECT_EQ(k.shell.layout.Picture51.Top, 170);

  k.shell.layout.Picture51.Tag = "N";  // switched off with SHIFT ALT G
  ResetProgramDocPanel(k);
  EXPECT_FALSE(k.shell.layout.Picture51.Visible);

  k.shell.layout.Picture51.Tag = " ";
  k.shell.ProgramFilePath.clear();  // no program: parked, hidden
  ResetProgramDocPanel(k);
  EXPECT_FALSE(k.shell.layout.Picture51.Visible);
  EXPECT_EQ(k.shell.layout.Picture51.Left, 5740);
}

TEST_F(DocAreaTest, ProgramsLeftOrForgottenResetTheAreaThroughTheHook) {
  FullFixture();
  LoadProgramHelpAndLabels(k);
  ASSERT_TRUE(k.docs.ProgramHelpLoaded);
  ASSERT_NE(k.hooks.ResetProgramDocPanel, nullptr);
  k.hooks.LibraryProgramCall(k, "PGM", 0);  // leaving the library program
  EXPECT_EQ(k.skins.LabelPrg.Caption, "Game");  // and the program file's help loaded again
  EXPECT_TRUE(k.docs.ProgramHelpLoaded);
  fs::remove(Path("hlp"));
  LoadProgramHelpAndLabels(k);  // a failed load resets
  EXPECT_FALSE(k.docs.ProgramHelpLoaded);
  EXPECT_FALSE(k.skins.Etiq.Visible);
}

TEST_F(DocAreaTest, LabelsOnTheFaceFollowTheCardLabelsAndChooseTheLayout) {
  FullFixture();
  Companion("crd");
  LoadProgramHelpAndLabels(k);
  for (std::size_t i = 0; i < 10; ++i) k.skins.LabelEti[i].Visible = true;
  k.skins.LabelEti[3].Visible = false;  // a key hidden by OP 43 stays hidden on the face
  k.skins.CardLabelsOnCalculator = true;

  k.shell.ScreenHeightMode = ScreenHeight::H680;
  ShowCardLabelsOnCalculator(k, true);
  EXPECT_TRUE(k.skins.LabelPrg2.Visible);
  EXPECT_TRUE(k.skins.LabelEti[10].Visible);
  EXPECT_FALSE(k.skins.LabelEti[13].Visible);
  EXPECT_EQ(k.skins.Etiq.Top, -2000);  // the tall layout: the text in the card's place
  EXPECT_EQ(k.skins.TexteHlp.Top, 140);
  EXPECT_EQ(k.skins.TexteHlp.Height, 7710);
  EXPECT_EQ(k.docs.Picture21.Top, 170);
  EXPECT_TRUE(k.docs.ImgCard2.Visible);  // the strip picture with the labels

  k.shell.ScreenHeightMode = ScreenHeight::H600;
  ShowCardLabelsOnCalculator(k, true);
  EXPECT_EQ(k.skins.Etiq.Top, 140);
  EXPECT_EQ(k.skins.TexteHlp.Height, 5400);

  k.docs.ShowCardPicture = false;
  ShowCardLabelsOnCalculator(k, true);
  EXPECT_FALSE(k.docs.ImgCard2.Visible);

  k.shell.ScreenHeightMode = ScreenHeight::H680;
  ShowCardLabelsOnCalculator(k, false);
  EXPECT_FALSE(k.skins.LabelPrg2.Visible);
  EXPECT_FALSE(k.skins.LabelEti[10].Visible);
  EXPECT_FALSE(k.docs.ImgCard2.Visible);
  EXPECT_EQ(k.skins.TexteHlp.Height, 6500);
  EXPECT_EQ(k.docs.Picture21.Top, 1380);
  EXPECT_TRUE(k.skins.Etiq.Visible);
}

// The labels on the face stand in the cells of the card shown behind them: a click on the
// card where a label stands presses that label's key.
TEST_F(DocAreaTest, TheLabelsOnTheFaceStandInTheCardsCells) {
  Companion("hlp", "Game\r\nSin#Cos#Tan#Log#Exp#\r\nA1#B1#C1#D1#E1#\r\n");
  LoadProgramHelpAndLabels(k);
  ShowCardLabelsOnCalculator(k, true);
  const Control& card = k.docs.ImgCard2;
  const SkinsState& s = k.skins;
  for (int i = 10; i < 20; ++i) {
    SCOPED_TRACE(i);
    const FaceControl& label = s.LabelEti[static_cast<std::size_t>(i)];
    ASSERT_TRUE(label.Visible);
    EXPECT_EQ(label.Width, 800);
    EXPECT_EQ(label.ForeColor, s.UserKeyLabelColour);
    // Both rows share the columns, the A'..E' row above the A..E row.
    const FaceControl& sameKey = s.LabelEti[static_cast<std::size_t>(i < 15 ? i + 5 : i - 5)];
    EXPECT_EQ(label.Left, sameKey.Left);
    EXPECT_EQ(i < 15, label.Top < sameKey.Top);
    // The label's middle on the card is its key's cell.
    PointAtCard(k, 0, 0, label.Left + label.Width / 2 - card.Left, label.Top + label.Height / 2 - card.Top);
    EXPECT_EQ(k.keyboard.KeyColumn, (i - 10) % 5);
    EXPECT_EQ(k.keyboard.CardBandShift, i < 15 ? 2 : 0);
  }
  // The title above the cells, across the row.
  EXPECT_TRUE(s.LabelPrg2.Visible);
  EXPECT_EQ(s.LabelPrg2.Caption, "Game");
  EXPECT_LT(s.LabelPrg2.Top + s.LabelPrg2.Height, s.LabelEti[10].Top + 1);
  EXPECT_EQ(s.LabelPrg2.Left, s.LabelEti[10].Left);
  EXPECT_EQ(s.LabelPrg2.Left + s.LabelPrg2.Width, s.LabelEti[14].Left + s.LabelEti[14].Width);

  // A title across the row takes its width from the row's first cell, and gives it back.
  Companion("hlp", "Game\r\nAcross the row|\r\nA1#B1#C1#D1#E1#\r\n");
  LoadProgramHelpAndLabels(k);
  EXPECT_EQ(s.LabelEti[10].Width, 4200);
  EXPECT_EQ(s.LabelEti[10].Left, s.LabelEti[15].Left);
  Companion("hlp", "Game\r\nSin#Cos#\r\n#####\r\n");
  LoadProgramHelpAndLabels(k);
  EXPECT_EQ(s.LabelEti[10].Width, 800);
}

TEST_F(DocAreaTest, AltBangMovesTheLabelsBetweenTheFaceAndTheCard) {
  FullFixture();
  for (std::size_t i = 0; i < 10; ++i) k.skins.LabelEti[i].Visible = true;
  k.skins.CardLabelsOnCalculator = false;
  Alt("!");
  EXPECT_TRUE(k.skins.LabelEti[10].Visible);  // on the face
  EXPECT_EQ(k.skins.LabelEti[10].Caption, "Sin");
  EXPECT_FALSE(k.skins.TexteHlp.Visible);
  EXPECT_FALSE(k.skins.CardLabelsOnCalculator);  // the setting itself is not changed

  Alt("!");
  EXPECT_FALSE(k.skins.LabelEti[10].Visible);  // back on the card, with the text
  EXPECT_TRUE(k.skins.Etiq.Visible);
  EXPECT_TRUE(k.skins.TexteHlp.Visible);
  EXPECT_TRUE(k.docs.Picture54.Visible);

  // Learn mode: nothing.
  k.keyboard.LrnMode = true;
  ToggleProgramCard(k);
  EXPECT_FALSE(k.skins.LabelEti[10].Visible);
  k.keyboard.LrnMode = false;

  // A skin whose display reaches into the card's band: nothing.
  k.machine.display.D[0].Top = k.docs.ImgCard2.Top;
  k.machine.display.D[0].Height = 100;
  ToggleProgramCard(k);
  EXPECT_FALSE(k.skins.LabelEti[10].Visible);
  k.machine.display.D[0].Height = 0;
  k.machine.display.D[0].Top = 0;

  // No program: the area empties and offers no edit button.
  WriteFile(root / "program" / "Morlith", "#!/bin/sh\n");
  k.shell.ProgramFilePath.clear();
  ToggleProgramCard(k);
  EXPECT_FALSE(k.skins.TexteHlp.Visible);
  EXPECT_FALSE(k.skins.Etiq.Visible);
  EXPECT_FALSE(k.shell.layout.Picture51.Visible);
}

TEST_F(DocAreaTest, ThePageOpensInsideOrOutsideAsTheBrowserSettingSays) {
  FullFixture();
  LoadProgramHelpAndLabels(k);
  k.skins.TexteHlp.Visible = true;
  // Browser empty: the desktop's browser, and "Externe" is stored.
  PageButtonClick(k);
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0], Path("htm"));
  EXPECT_FALSE(k.docs.ImageHlp.Visible);
  EXPECT_EQ(Setting("Parametres", "Browser"), "Externe");

  WriteConfigValue(k, "Parametres", "Browser", " Interne ", GetConfigStore(k));
  PageButtonClick(k);
  EXPECT_EQ(host.opened.size(), 1u);
  EXPECT_TRUE(k.docs.ImageHlp.Visible);
  EXPECT_EQ(k.docs.ImageHlpFile, Path("htm"));
  EXPECT_EQ(k.docs.Picture54Icon, DocButtonIcon::Text);
  EXPECT_EQ(k.docs.ImageHlp.Top, k.skins.TexteHlp.Top);  // over the text
  EXPECT_EQ(Setting("Parametres", "Browser"), "Interne");

  // The second click goes back to the text without navigating.
  PageButtonClick(k);
  EXPECT_FALSE(k.docs.ImageHlp.Visible);
  EXPECT_EQ(k.docs.Picture54Icon, DocButtonIcon::Page);
  EXPECT_EQ(host.opened.size(), 1u);

  // Without a page the button opens nothing.
  fs::remove(Path("htm"));
  PageButtonClick(k);
  EXPECT_FALSE(k.docs.ImageHlp.Visible);
}

TEST_F(DocAreaTest, ThePictureShowsAtOnceWhenThereIsNoTextAndThePdfGoesToTheViewer) {
  Companion("hlp", "Game\r\n#####\r\n#####\r\n");
  Companion("gif");
  Companion("jpg");
  LoadProgramHelpAndLabels(k);
  TestPictureButton(k);  // blank help text, text hidden: the picture at once
  EXPECT_TRUE(k.docs.ImageHlp.Visible);
  EXPECT_EQ(k.docs.ImageHlpFile, Path("jpg"));  // jpg before gif
  EXPECT_TRUE(k.shell.layout.Picture51.Visible);  // the picture can be edited

  OpenPdfDocumentation(k);  // no PDF: nothing
  EXPECT_TRUE(host.opened.empty());
  Companion("pdf");
  Alt("R");
  ASSERT_EQ(host.opened.size(), 1u);
  EXPECT_EQ(host.opened[0], Path("pdf"));
}

TEST_F(DocAreaTest, TheEditOfferWritesAHelpFileOnceAndOpensIt) {
  WriteFile(root / "program" / "Morlith", "#!/bin/sh\n");
  const std::string generator = (root / "program" / "Morlith").string();
  ResetProgramDocPanel(k);
  DocumentationEditButtonClick(k);
  EXPECT_EQ(ReadFile(Path("hlp")), "Game\r\n#####\r\n#####\r\nGame...\r\n");
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, generator);
  EXPECT_EQ(host.started[0].args, std::vector<std::string>{Path("hlp")});
  EXPECT_TRUE(k.docs.ProgramHelpLoaded);  // the new card at once
  EXPECT_EQ(k.skins.LabelPrg.Caption, "Game");

  // An existing help file is never overwritten.
  Companion("hlp", "Mine\r\n");
  k.skins.TexteHlp.Visible = false;
  DocumentationEditButtonClick(k);
  EXPECT_EQ(ReadFile(Path("hlp")), "Mine\r\n");

  // With the text on screen: the generator on the help file, then the view closes.
  k.skins.TexteHlp.Visible = true;
  DocumentationEditButtonClick(k);
  EXPECT_EQ(host.started.back().program, generator);
  EXPECT_FALSE(k.skins.TexteHlp.Visible);
}

TEST_F(DocAreaTest, ThePictureEditorRetriesOnceWithTheDefault) {
  Companion("hlp", "Game\r\n#####\r\n#####\r\nText\r\n");
  Companion("png");
  LoadProgramHelpAndLabels(k);
  k.skins.TexteHlp.Visible = true;
  PictureButtonClick(k);
  ASSERT_TRUE(k.docs.ImageHlp.Visible);
  EXPECT_EQ(k.docs.Picture59Icon, DocButtonIcon::Text);
  WriteConfigValue(k, "Programmes", "EditorPNG", "/no/such/editor", GetConfigStore(k));
  host.startSucceeds = false;
  DocumentationEditButtonClick(k);
  ASSERT_EQ(host.started.size(), 2u);
  EXPECT_EQ(host.started[0].program, "/no/such/editor");
  EXPECT_EQ(host.started[1].program, "gimp");
  EXPECT_EQ(Setting("Programmes", "EditorPNG"), "/no/such/editor");  // nothing started: nothing stored
  host.startSucceeds = true;
  DocumentationEditButtonClick(k);
  EXPECT_EQ(Setting("Programmes", "EditorPNG"), "/no/such/editor");

  PictureButtonClick(k);  // back to the text
  EXPECT_FALSE(k.docs.ImageHlp.Visible);
  EXPECT_EQ(k.docs.Picture59Icon, DocButtonIcon::Picture);
}

}  // namespace
}  // namespace korva
