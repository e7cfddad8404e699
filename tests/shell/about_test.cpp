// The About command in each window width, the About page's content, the update check and
// its web page, and the text generator.
#include "shell/about.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>

#include "config/config_fixture.h"
#include "core/korva.h"
#include "machine/calculator_error.h"
#include "shell/build_settings.h"
#include "shell/popup_menus.h"
#include "shell/text_generator.h"
#include "shell/web_pages.h"
#include "shell/window_commands.h"

namespace korva {
namespace {

// Checks the About command, the update check, web pages and the text generator against a test host
// that records what it is asked to do. Commands enter through the ALT table, the main and ALT
// menus, the tray or a direct call, and the tests then look at the marks left in host and in k.
// The host's counts add up through a test, so later expectations include the earlier steps unless
// a list is cleared. The panel starts shut, which lets a test tell an opened panel from one that
// never moved.
class AboutTest : public testing::ConfigTest {
 protected:
  // The panel closed, as the start-up leaves it.
  AboutTest() { k.skins.Panneau.Left = k.shell.PanelClosedLeft; }
  // The key must be one that AltCommands() holds, as the lookup result is dereferenced at once.
  void Alt(std::string_view key) { RunWindowCommand(k, *FindCommand(AltCommands(), key)); }
  // Both conditions are needed: the chosen page and the panel's position are separate fields, and
  // only together do they mean that the page is in view.
  bool PanelOnAboutPage() const {
    return k.config.panel.Shown == ParametersPage::About && k.skins.Panneau.Left == k.shell.PanelOpenLeft;
  }
};

TEST_F(AboutTest, TheUpdateAddressCarriesTheVersionAndTheLanguageUpperCased) {
  // The addresses are spelled out in full, so a change to the path, a parameter name or the order
  // fails here. "En" becoming "EN" shows that mixed case is handled as well as lower case.
  const struct {
    const char* language;
    const char* url;
  } cases[] = {
      {"fr", "https://updates.example.org/korva/pages/update.php?version=2024.03.07&langue=FR"},
      {"it", "https://updates.example.org/korva/pages/update.php?version=2024.03.07&langue=IT"},
      {"En", "https://updates.example.org/korva/pages/update.php?version=2024.03.07&langue=EN"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(UpdateCheckUrl("updates.example.org", "2024.03.07", c.language), c.url);
  }
}

TEST_F(AboutTest, TheUpdateCheckOpensThePageOfThisBuildsVersion) {
  k.config.LanguageCode = "fr";
  CheckForUpdate(k, "updates.example.org");
  ASSERT_EQ(host.opened.size(), 1u);
  // The version changes with the build, so the expected address is composed with VersionDate().
  // Passing "FR" while the setting is "fr" still matches, because the address upper-cases the
  // code.
  EXPECT_EQ(host.opened[0], UpdateCheckUrl("updates.example.org", VersionDate(), "FR"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(AboutTest, APageThatCannotBeOpenedSaysSoInTheUsersLanguage) {
  const struct {
    const char* language;
    const char* text;
  } cases[] = {
      {"fr", "Page Web non accessible !  "},
      {"IT", "Pagina web non disponibile !  "},
      {"EN", "Web page not available !  "},
      {"de", "Web page not available !  "},
      {"", "Page Web non accessible !  "},  // no language: the built-in French
  };
  host.openSucceeds = false;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Messages pile up in the host; clearing them lets the comparison below demand exactly one
    // warning per language, with its trailing blanks.
    host.messages.clear();
    k.config.LanguageCode = c.language;
    OpenWebPage(k, "https://example.org/");
    EXPECT_EQ(host.messages, (std::vector<std::string>{std::string("Korva (warning): ") + c.text}));
  }
}

TEST_F(AboutTest, WithoutAnUpdateServerTheCheckSaysThePageCannotBeReached) {
  k.config.LanguageCode = "FR";
  // The host is still able to open pages here, so the warning does not come from a failed open.
  CheckForUpdate(k, "");
  EXPECT_TRUE(host.opened.empty());
  EXPECT_EQ(host.messages, (std::vector<std::string>{"Korva (warning): Page Web non accessible !  "}));
}

TEST_F(AboutTest, WithoutABrowserNothingHappensAtAll) {
  // Both failures are set on purpose: a missing browser takes precedence over a page that fails to
  // open, so not even the warning appears.
  host.hasBrowser = false;
  host.openSucceeds = false;
  OpenWebPage(k, "https://example.org/");
  CheckForUpdate(k, "updates.example.org");
  CheckForUpdate(k, "");
  EXPECT_TRUE(host.opened.empty());
  EXPECT_TRUE(host.messages.empty());
  // One query for each of the three calls, so every path asks about the browser, the update check
  // included.
  EXPECT_EQ(host.browserQueries, 3);
}

TEST_F(AboutTest, ShowAboutFollowsTheWindowWidth) {
  // Full width: the panel's About page, and the panel shut again by a second ALT ?.
  k.shell.WidthMode = WindowWidth::Full;
  Alt("?");
  EXPECT_TRUE(PanelOnAboutPage());
  EXPECT_FALSE(k.config.panel.Bouton0Visible);
  Alt("?");
  EXPECT_EQ(k.config.panel.Shown, ParametersPage::None);
  EXPECT_EQ(k.skins.Panneau.Left, k.shell.PanelClosedLeft);
  EXPECT_EQ(host.aboutWindowsShown, 0);

  // The narrow windows: the About window, the panel left alone.
  for (WindowWidth width : {WindowWidth::Medium, WindowWidth::CalculatorOnly}) {
    // Neither narrow width opens the panel, so each pass adds one About window and the count after
    // the loop is 2.
    k.shell.WidthMode = width;
    Alt("?");
    EXPECT_EQ(k.config.panel.Shown, ParametersPage::None);
  }
  EXPECT_EQ(host.aboutWindowsShown, 2);

  // The menus reach the same command.
  RunMainMenuItem(k, 19);
  // The width is still CalculatorOnly from the last pass of the loop, so the two menu items add
  // one window each: 2 + 2 = 4.
  RunAltMenuItem(k, 27);
  EXPECT_EQ(host.aboutWindowsShown, 4);
  EXPECT_TRUE(k.notBuilt.calls.empty());
}

TEST_F(AboutTest, ShowAboutDoesNothingInLearnMode) {
  k.keyboard.LrnMode = true;
  for (WindowWidth width : {WindowWidth::Full, WindowWidth::Medium, WindowWidth::CalculatorOnly}) {
    k.shell.WidthMode = width;
    // Called directly and not through Alt, so the learn-mode check has to be in ShowAbout itself.
    // All widths are tried because the wide one would move the panel and the narrow ones would
    // show a window.
    ShowAbout(k);
  }
  EXPECT_EQ(host.aboutWindowsShown, 0);
  EXPECT_EQ(k.config.panel.Shown, ParametersPage::None);
  EXPECT_EQ(k.skins.Panneau.Left, k.shell.PanelClosedLeft);
}

TEST_F(AboutTest, TheTrayShowsTheAboutWindowAndTakesItAwayWhenTheWindowComesBack) {
  k.shell.menus.WindowMinimised = true;
  EXPECT_EQ(TrayMenuClick(k, 4), TrayWindowAction::None);
  EXPECT_EQ(host.aboutWindowsShown, 1);
  // Bringing the main window back also closes the About window that the tray had shown.
  EXPECT_EQ(TrayClick(k, TrayClickKind::Toggle), TrayWindowAction::Restore);
  EXPECT_EQ(host.aboutWindowsClosed, 1);
  // Shown and narrow: the window too, not the panel.
  k.shell.WidthMode = WindowWidth::Medium;
  EXPECT_EQ(TrayMenuClick(k, 4), TrayWindowAction::None);
  EXPECT_EQ(host.aboutWindowsShown, 2);
  EXPECT_EQ(k.config.panel.Shown, ParametersPage::None);
}

TEST_F(AboutTest, TheAboutPageTakesTheLanguageTheVersionAndThePanelColours) {
  // No language line is set yet, so the captions are the built-in French ones.
  AboutPageModel m = AboutPage(k);
  EXPECT_EQ(m.Lang12, "A propos de Korva");
  EXPECT_EQ(m.Label15, "Korva");
  EXPECT_NE(m.Lang14.find("TI-58, TI-58C"), std::string::npos);
  // Only the form is checked, as the date differs between builds: "Version 2024.03.07" would
  // match, "Version 2024.3.7" would not.
  EXPECT_TRUE(std::regex_match(m.Label18, std::regex(R"(Version \d{4}\.\d{2}\.\d{2})"))) << m.Label18;
  EXPECT_EQ(m.NameColor, 0x0000FFu);

  k.config.language.Lang[12] = "About Korva";
  k.config.language.Lang[14] = "An emulator";
  k.skins.TexteHlp.BackColor = 0x123456;
  k.skins.TexteHlp.ForeColor = 0x00FF00;
  // The model is a value filled when AboutPage is called, so it must be built again to pick up the
  // new texts and colours.
  m = AboutPage(k);
  EXPECT_EQ(m.Lang12, "About Korva");
  EXPECT_EQ(m.Lang14, "An emulator");
  EXPECT_EQ(m.BackColor, 0x123456u);
  EXPECT_EQ(m.TextColor, 0x00FF00u);
}

TEST_F(AboutTest, AltGStopsTheBlinkAndStartsTheTextGeneratorWithoutArguments) {
  // The timer has to be running beforehand, or finding it stopped after ALT G would prove nothing.
  host.StartTimer(TimerId::Timer1, 500);
  Alt("G");
  EXPECT_FALSE(host.TimerRunning(TimerId::Timer1));
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, (program / "Tavrond").string());
  EXPECT_TRUE(host.started[0].args.empty());

  // A generator that does not start is passed over in silence.
  host.startSucceeds = false;
  RunAltMenuItem(k, 6);
  RunMainMenuItem(k, 14);
  // The host records an attempt even when the start fails: one from ALT G and one from each menu
  // item make 3.
  EXPECT_EQ(host.started.size(), 3u);
  EXPECT_TRUE(host.messages.empty());

  k.keyboard.LrnMode = true;
  Alt("G");
  // Still 3, so in learn mode ALT G does not even try to start the generator.
  EXPECT_EQ(host.started.size(), 3u);
}

TEST_F(AboutTest, TheMenusOfferTheTextGeneratorOnlyWhenItIsThere) {
  // Prepares both menus afresh on each call, since Enabled is worked out at that moment. Items 14
  // and 6 are the ones that start the generator in the test above.
  auto offered = [&] {
    return std::pair{PrepareMainMenu(k).Items.at(14).Enabled, PrepareAltMenu(k).Items.at(6).Enabled};
  };
  EXPECT_EQ(offered(), std::pair(false, false));
  // A file holding just "x" is enough: the menus look for the file at that path and do not try to
  // run it.
  testing::WriteFile(TextGeneratorPath(k), "x");
  EXPECT_EQ(offered(), std::pair(true, true));
}

}  // namespace
}  // namespace korva
