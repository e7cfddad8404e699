// The French and English language files we ship: every line that gives the main window a
// caption holds a text in both, every line a window reads holds one, and the labels the
// main window shares with the modules panel read as those panels' captions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config/language.h"
#include "support/test_files.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

// The line numbers that reach a caption, found by emptying each line of a full file in
// turn and seeing whether the captions change.
std::vector<int> CaptionLines(int highest) {
  std::vector<std::string> full;
  for (int n = 1; n <= highest; ++n) full.push_back("L" + std::to_string(n));
  LanguageCaptions all;
  TakeLanguageLines(all, full);
  std::vector<int> used;
  for (int n = 1; n <= highest; ++n) {
    std::vector<std::string> without = full;
    without[static_cast<std::size_t>(n - 1)].clear();
    LanguageCaptions c;
    TakeLanguageLines(c, without);
    if (!(c == all)) used.push_back(n);
  }
  return used;
}

TEST(ShippedLanguageFiles, EveryCaptionLineHoldsAText) {
  const std::vector<int> used = CaptionLines(260);
  ASSERT_FALSE(used.empty());
  for (const char* name : {"korvaFR.lan", "korvaEN.lan"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines =
        LanguageFileLines(testing::ReadFile(fs::path(KORVA_SOURCE_DIR) / "resources" / name));
    for (int n : used) {
      const std::size_t i = static_cast<std::size_t>(n - 1);
      EXPECT_TRUE(i < lines.size() && !lines[i].empty()) << "line " << n;
    }
  }
}

std::vector<std::string> Shipped(const char* name) {
  return LanguageFileLines(testing::ReadFile(fs::path(KORVA_SOURCE_DIR) / "resources" / name));
}

// Every window reads its own lines (the print-file form 37-44, the documentation window,
// the ALT menu 117-145, the special parameters 175-201, ...), up to the skin editor's
// menu at 208 and 209: no line up to there may be empty, or a control would go unnamed.
TEST(ShippedLanguageFiles, NoLineAWindowReadsIsEmpty) {
  constexpr std::size_t kHighestLineRead = 209;
  for (const char* name : {"korvaFR.lan", "korvaEN.lan"}) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = Shipped(name);
    ASSERT_GE(lines.size(), kHighestLineRead);
    for (std::size_t i = 0; i < kHighestLineRead; ++i) EXPECT_FALSE(lines[i].empty()) << "line " << i + 1;
  }
}

// Lines 2 to 10 go to the main window's labels Lang(2)..Lang(10): the modules panel's
// folder, sub-folder, title and catalogue labels (2, 8, 9, 10), the search label (3) and the
// trace settings (4 to 7). The French file says the built-in captions; the English one
// says them in English, never a French word.
TEST(ShippedLanguageFiles, LinesTwoToTenNameTheModulesPanelAndTheTraceSettings) {
  const std::vector<std::string> fr = Shipped("korvaFR.lan");
  const std::vector<std::string> en = Shipped("korvaEN.lan");
  ASSERT_GE(fr.size(), 13u);
  ASSERT_GE(en.size(), 13u);
  const struct {
    int line;
    const char* builtIn;
  } cases[] = {
      {2, "Répertoire PGM :"},         {3, "Chercher"},
      {4, "Paramètres de Trace"},      {6, "Trace à partir du pas :"},
      {7, "Ecraser fichier Trace :"},  {8, "Sous-répertoires par N° PGM :"},
      {9, "Paramètres Modules"},       {10, "Modules Librairie"},
      {13, "Choix Répertoire"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const std::size_t i = static_cast<std::size_t>(c.line - 1);
    EXPECT_EQ(fr[i], c.builtIn);
    EXPECT_NE(en[i], fr[i]);
    EXPECT_EQ(en[i].find_first_of("\xC3"), std::string::npos) << en[i];  // no accented letter
  }
}

}  // namespace
}  // namespace korva
