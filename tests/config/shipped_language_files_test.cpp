// The French and English language files we ship: every line that gives the main window a
// caption holds a text in both.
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

}  // namespace
}  // namespace korva
