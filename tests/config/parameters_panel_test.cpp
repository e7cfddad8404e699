// The parameters panel: its pages filled from the calculator and the settings, the OK
// applying and writing them, a close without OK dropping them, and the 16-bit waits.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "config/config_fixture.h"
#include "config/load_configuration.h"
#include "config/parameters_panel.h"
#include "config/paths.h"
#include "shell/parameters_panel_commands.h"

namespace korva::testing {
namespace {

// Built from the source path the compiler saw, so the golden files are read from the source tree
// and the tests need that tree in place when they run.
const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden";

class ParametersPanelTest : public ConfigTest {
 protected:
  // The panel starts at its closed position because Closed() judges by that position alone. The
  // skins folder points into the test's own root, so the skin list holds just what a test puts
  // there.
  ParametersPanelTest() {
    k.skins.Panneau.Left = k.shell.PanelClosedLeft;
    k.config.ResourceFolders[kSkins] = (root / "Skins").string();
    fs::create_directories(root / "Skins");
  }
  ParametersPanelPages& Pages() { return k.config.panel; }
  // Button 0 toggles: a call while the panel is open closes it, so a test that needs fresh pages
  // must know which state it is in.
  void Open() { ParametersPanelButton(k, 0); }
  bool Closed() const { return k.skins.Panneau.Left == k.shell.PanelClosedLeft; }
};

TEST_F(ParametersPanelTest, OpeningFillsThePagesFromTheCalculatorAndTheStore) {
  WriteFile(LocalIni(), "[Parametres]\r\nAutoLoad= oui \r\n");
  // A skin is listed by its name without the final "2" and extension, so ti582.bmp gives "ti58".
  // The extension matches in either letter case, and x.bmp, lacking the "2", is left out.
  for (const char* name : {"ti582.bmp", "ti58rpn2.bmp", "x.bmp", "abc2.BMP"}) WriteFile(root / "Skins" / name, "");
  k.program.PauseMs = 750;
  k.printer.PlotterLineWidth = 3;
  k.machine.CalcMode = EntryMode::Rpn;
  k.shell.ScreenHeightMode = ScreenHeight::H600;
  k.shell.SlideSpeed = 25;
  k.skins.SkinName = "ti58";
  k.files.Op17Auto = true;
  k.program.ShowComments = true;
  k.program.ExtendedLrn = false;
  // Opening rewrites this text in place: with journal.txt as the print file, "lst" becomes "TXT".
  k.config.language.Lang[18] = "Effacer le fichier lst ?";
  k.printer.paper.PrintFile.PrinterFileName = "journal.txt";

  Open();
  const ParametersPanelPages& p = Pages();
  EXPECT_EQ(p.Shown, ParametersPage::Page1);
  EXPECT_FALSE(p.Bouton1Visible);
  EXPECT_EQ(k.skins.Panneau.Left, k.shell.PanelOpenLeft);
  EXPECT_EQ(p.Text5, "750");
  EXPECT_EQ(p.Combo1Items.size(), 20u);
  EXPECT_EQ(p.Combo1, "3");
  EXPECT_TRUE(p.Check2);
  EXPECT_EQ(p.Combo4, "600");
  EXPECT_EQ(p.Combo7, "RPN");
  EXPECT_EQ(p.Label5, "25");
  // The scroll runs opposite to the speed: 100 - 25 = 75.
  EXPECT_EQ(p.VScroll1, 75);
  // Sorted, with an empty entry first.
  EXPECT_EQ(p.Combo5Items, (std::vector<std::string>{"", "abc", "ti58", "ti58rpn"}));
  EXPECT_EQ(p.Combo5, "ti58");
  EXPECT_TRUE(p.Opt17);
  EXPECT_TRUE(p.OptCom);
  EXPECT_FALSE(p.OptEtd);
  EXPECT_EQ(k.config.language.Lang[18], "Effacer le fichier TXT ?");
}

TEST_F(ParametersPanelTest, TheAboutButtonOpensTheAboutPage) {
  ParametersPanelButton(k, 1);
  EXPECT_EQ(Pages().Shown, ParametersPage::About);
  EXPECT_FALSE(Pages().Bouton0Visible);
  EXPECT_TRUE(Pages().Bouton1Visible);
}

TEST_F(ParametersPanelTest, NothingHappensInLearnMode) {
  k.keyboard.LrnMode = true;
  Open();
  ToggleParametersPage(k);
  EXPECT_TRUE(Closed());
  EXPECT_EQ(Pages().Shown, ParametersPage::None);
}

TEST_F(ParametersPanelTest, ThePanelSlidesBySlideSpeedAndEndsExactly) {
  struct Case {
    int speed;
    int steps;  // repaints during the slide in
  };
  const int distance = k.shell.PanelClosedLeft - k.shell.PanelOpenLeft;  // 6500
  // Speed 0 jumps to the end without a repaint. At 7, 928 steps cover 6496 of the 6500 and a 929th
  // covers the last 4. At 10, 650 steps cover it all, yet 651 repaints are expected.
  for (const Case c : {Case{0, 0}, Case{7, distance / 7 + 1}, Case{10, distance / 10 + 1}}) {
    k.shell.SlideSpeed = c.speed;
    k.skins.Panneau.Left = k.shell.PanelClosedLeft;
    // The host's counter adds up across slides, so each case starts it from zero.
    host.eventsProcessed = 0;
    SlideParametersPanel(k, k.shell.PanelClosedLeft, k.shell.PanelOpenLeft);
    EXPECT_EQ(k.skins.Panneau.Left, k.shell.PanelOpenLeft) << c.speed;
    EXPECT_EQ(host.eventsProcessed, c.steps) << c.speed;
  }
}

TEST_F(ParametersPanelTest, TheSpeedScrollShowsItsComplementAndStopsAtAHundred) {
  // 105 is held to 100 before the complement is taken, so the label reads 0 and not -5.
  ScrollSlideSpeed(k, 105);
  EXPECT_EQ(Pages().VScroll1, 100);
  EXPECT_EQ(Pages().Label5, "0");
  ScrollSlideSpeed(k, 0);
  EXPECT_EQ(Pages().Label5, "100");
}

TEST_F(ParametersPanelTest, TheArrowsShowTheirPages) {
  const ParametersPage expected[] = {ParametersPage::Page3, ParametersPage::Page2, ParametersPage::Page1,
                                     ParametersPage::Page3, ParametersPage::Page2, ParametersPage::Page1};
  for (int arrow = 0; arrow < 6; ++arrow) {
    ShowParametersPageByArrow(k, arrow);
    EXPECT_EQ(Pages().Shown, expected[arrow]) << arrow;
  }
  // One past the last arrow: Page1, left by arrow 5, must still be the page shown.
  ShowParametersPageByArrow(k, 6);
  EXPECT_EQ(Pages().Shown, ParametersPage::Page1);
}

TEST_F(ParametersPanelTest, OkAppliesThePagesAndWritesTheirKeysInOneWrite) {
  WriteFile(LocalIni(), "[Special]\r\nTempo=300\r\n");
  Open();
  Pages().Text5 = "abc";  // not a number: the default pause
  Pages().Combo7 = "RPN";
  Pages().Combo2 = "EN";
  Pages().OptCom = true;
  Pages().LabAuto = true;
  ConfirmParametersPage(k);

  EXPECT_TRUE(Closed());
  EXPECT_EQ(Pages().Shown, ParametersPage::None);
  EXPECT_EQ(k.program.PauseMs, 500);
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Rpn);
  EXPECT_EQ(k.config.LanguageCode, "EN");
  EXPECT_TRUE(k.program.ShowComments);
  EXPECT_TRUE(k.skins.CardLabelsOnCalculator);
  // The whole file is compared, so an extra key, a missing one or a changed order fails here as
  // well as a wrong value.
  EXPECT_EQ(ReadFile(LocalIni()), ReadFile(kGolden / "parameters_ok.ini"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ParametersPanelTest, ClosingWithoutOkDropsTheChangesAndWritesNothing) {
  WriteFile(LocalIni(), "[Special]\r\nTempo=300\r\n");
  // Differs from the default pause of 500, so the 400 seen after reopening can only come from the
  // calculator and not from a reset.
  k.program.PauseMs = 400;
  Open();
  Pages().Text5 = "900";
  Pages().Combo7 = "RPN";
  Open();  // the panel's button again: closes
  EXPECT_TRUE(Closed());
  EXPECT_EQ(k.program.PauseMs, 400);
  EXPECT_EQ(k.machine.CalcMode, EntryMode::Aos);
  EXPECT_EQ(ReadFile(LocalIni()), "[Special]\r\nTempo=300\r\n");
  Open();  // reopened: refilled from the calculator
  EXPECT_EQ(Pages().Text5, "400");
  EXPECT_EQ(Pages().Combo7, "AOS");
}

TEST_F(ParametersPanelTest, AFailedWriteIsReportedAndThePanelKeepsTheUsersValues) {
  // The key store beneath a plain file cannot be written, even by root.
  WriteFile(root / "plain", "x");
  k.config.env.UserConfigFolder = (root / "plain" / "config").string();
  for (int attempt = 0; attempt < 2; ++attempt) {
    Open();
    // On the second attempt the first call closes the panel and this one refills its pages, which
    // is why the text is typed again below.
    if (attempt == 1) Open();  // still open from the first attempt: closed, then opened
    Pages().Text5 = "1234";
    ConfirmParametersPage(k);
    // One message for each failed write: one after the first attempt, two after the second.
    EXPECT_EQ(host.messages.size(), static_cast<std::size_t>(attempt + 1)) << attempt;
    EXPECT_FALSE(Closed());
    EXPECT_EQ(Pages().Shown, ParametersPage::Page1);
    EXPECT_EQ(Pages().Text5, "1234");
  }
}

TEST(ClampWaitMs, HoldsWaitsToSixteenBits) {
  struct Case {
    // A double, so that 1e12 and NaN reach the clamp itself; converting them to int beforehand
    // would be undefined.
    double in;
    int out;
  };
  // Both limits are tried on each side: 32767 passes and 32768 is cut to it, 0 passes and -1 is
  // raised to it. NaN has no order, so it needs its own result, 0.
  for (const Case c : {Case{500, 500}, Case{0, 0}, Case{-1, 0}, Case{32767, 32767}, Case{32768, 32767},
                       Case{1e12, 32767}, Case{-1e12, 0}, Case{std::numeric_limits<double>::quiet_NaN(), 0}})
    EXPECT_EQ(ClampWaitMs(c.in), c.out) << c.in;
}

TEST_F(ParametersPanelTest, PauseAndTempoAreClampedWhereverTheyAreSet) {
  Open();
  Pages().Text5 = "-20";
  TakeParametersPage(k);
  EXPECT_EQ(k.program.PauseMs, 0);
  Pages().Text5 = "70000";
  TakeParametersPage(k);
  EXPECT_EQ(k.program.PauseMs, 32767);

  // The same limits hold for values read from the file. The pause stands at 32767 from the step
  // above, so the 0 expected next shows that the load replaced it.
  WriteFile(LocalIni(), "[Parametres]\r\nPause=-40\r\n[Special]\r\nTempo=-7\r\n");
  LoadConfiguration(k);
  EXPECT_EQ(k.program.PauseMs, 0);
  EXPECT_EQ(k.shell.TempoMs, 0);
}

}  // namespace
}  // namespace korva::testing
