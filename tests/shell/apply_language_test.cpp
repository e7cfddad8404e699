// The language file put on the main window: the captions of the named controls, the mode
// word of the entry-mode item, the pictures of the other languages, and the packed files.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "config/config_fixture.h"
#include "config/language.h"
#include "core/korva.h"
#include "shell/apply_language.h"
#include "shell/popup_menus.h"
#include "shell/startup.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// A language file of `count` lines, line n reading "L<n>", with some lines replaced.
std::string NumberedFile(int count, const std::map<int, std::string>& lines = {}) {
  std::string text;
  for (int n = 1; n <= count; ++n) {
    const auto it = lines.find(n);
    text += (it != lines.end() ? it->second : "L" + std::to_string(n)) + "\r\n";
  }
  return text;
}

class ApplyLanguageTest : public testing::ConfigTest {};

TEST_F(ApplyLanguageTest, TheNamedControlsTakeTheirLines) {
  testing::WriteFile(program / "korvaEN.lan", NumberedFile(120));
  k.config.LanguageCode = "EN";
  const std::string registers = k.program.registerPanel.RegistersCaption;
  ApplyLanguageFile(k);
  EXPECT_EQ(k.program.trace.Lang1.Caption, "L1");
  EXPECT_EQ(k.program.listing.Fcher.Caption, "L3");
  EXPECT_EQ(k.program.trace.Params.Caption, "L4");
  EXPECT_EQ(k.program.listing.ProgCom.Caption, "L24");
  EXPECT_EQ(k.program.trace.MessTrace.Caption, "L26");
  EXPECT_EQ(k.program.trace.Lang27, "L27");
  EXPECT_EQ(k.program.registerPanel.RegistersCaption, registers);  // Lang(28) keeps its own
  EXPECT_EQ(k.program.registerPanel.FlagsCaption, "L29");
  EXPECT_EQ(k.skins.Check1.Caption, "L72");
  EXPECT_EQ(k.machine.entryControls.mnu17.Caption, "L74");
  EXPECT_TRUE(k.config.language.OtherLanguagePictures);
}

// In RPN the first "AOS" of line 74 becomes "RPN"; a line without it is used unchanged.
TEST_F(ApplyLanguageTest, TheEntryModeItemNamesTheMode) {
  k.machine.CalcMode = EntryMode::Rpn;
  k.config.LanguageCode = "EN";
  const struct {
    const char* line;
    const char* caption;
  } cases[] = {
      {"AOS conventions, AOS [ALT W]", "RPN conventions, AOS [ALT W]"},
      {"Language conventions [ALT W]", "Language conventions [ALT W]"},
  };
  for (const auto& c : cases) {
    testing::WriteFile(program / "korvaEN.lan", NumberedFile(74, {{74, c.line}}));
    ApplyLanguageFile(k);
    EXPECT_EQ(k.machine.entryControls.mnu17.Caption, c.caption);
  }
}

TEST_F(ApplyLanguageTest, NoFileOrFrenchKeepsTheBuiltInPictures) {
  const std::string trace = k.program.trace.Lang1.Caption;
  k.config.LanguageCode = "EN";  // no such file
  ApplyLanguageFile(k);
  EXPECT_EQ(k.program.trace.Lang1.Caption, trace);
  EXPECT_FALSE(k.config.language.OtherLanguagePictures);

  testing::WriteFile(program / "korvaFR.lan", "Suivi\r\n");
  k.config.LanguageCode = "fr";
  ApplyLanguageFile(k);
  EXPECT_EQ(k.program.trace.Lang1.Caption, "Suivi");
  EXPECT_FALSE(k.config.language.OtherLanguagePictures);
}

// A second language writes over what it gives and keeps the first one's other texts.
TEST_F(ApplyLanguageTest, ANewLanguageKeepsWhatItDoesNotGive) {
  testing::WriteFile(program / "korvaEN.lan", NumberedFile(30));
  testing::WriteFile(program / "korvaDE.lan", "Spur\r\n");
  k.config.LanguageCode = "EN";
  ApplyLanguageFile(k);
  k.config.LanguageCode = "DE";
  ApplyLanguageFile(k);
  EXPECT_EQ(k.program.trace.Lang1.Caption, "Spur");
  EXPECT_EQ(k.program.trace.Params.Caption, "L4");
}

// The French and English files packed into korva.img give every caption at start, in
// their own words, and the English file speaks the messages too.
TEST_F(ApplyLanguageTest, PackedLanguagesAtStart) {
  fs::copy_file(fs::path(KORVA_PROGRAM_DIR) / "korva.img", program / "korva.img");
  k.config.DataFolder.clear();
  testing::WriteFile(program / "korva.ini", "[Parametres]\r\nLangue=EN\r\n");
  FormLoad(k, {});
  EXPECT_EQ(k.config.LanguageCode, "EN");
  EXPECT_EQ(k.program.trace.Params.Caption, "Trace settings");
  EXPECT_EQ(k.program.registerPanel.FlagsCaption, "Flags");
  EXPECT_EQ(k.machine.entryControls.mnu17.Caption, "AOS language conventions [ALT W]");
  EXPECT_EQ(LanguageLineOr(k, 103, "enregistré"), "written");
  const LanguageCaptions& c = k.config.language;
  EXPECT_EQ(c.Yes, "Yes");
  EXPECT_EQ(c.SkLabel[16], "SHIFT ALT X - Show everything");
  EXPECT_TRUE(c.OtherLanguagePictures);
  // Each menu item says what it does: the tray's close and About items, the theme menu's
  // choose, save and buttons items, the modules panel's labels.
  EXPECT_EQ(TrayMenuCaption(k, 2), "Close");
  EXPECT_EQ(TrayMenuCaption(k, 4), "About");
  EXPECT_EQ(c.mTheme[0], "Choose a theme...");
  EXPECT_EQ(c.mTheme[2], "Save the theme...");
  EXPECT_EQ(c.mTheme[4], "Choose the buttons...");
  EXPECT_EQ(k.files.modules.Lang2, "PGM folder:");
  EXPECT_EQ(k.files.modules.Lang10, "Library modules");

  // Every line the map names has a text in both files.
  for (const char* code : {"FR", "EN"}) {
    k.config.LanguageCode = code;
    const auto lines = ReadLanguageFile(k);
    ASSERT_TRUE(lines) << code;
    LanguageCaptions all;
    TakeLanguageLines(all, *lines);
    for (std::size_t i = 0; i < all.Lang.size(); ++i) {
      if (!all.Lang[i]) continue;
      EXPECT_FALSE(all.Lang[i]->empty()) << code << " Lang(" << i << ")";
    }
    ASSERT_TRUE(all.mnuSP11) << code;
    EXPECT_FALSE(all.mnuSP11->empty()) << code;
  }
  FormUnload(k);
}

}  // namespace
}  // namespace korva
