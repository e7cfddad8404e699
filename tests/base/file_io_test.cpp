// Whole writes, and names from files and archives kept inside their folder.
#include "base/file_io.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korva {
namespace {

TEST(SafeRelativePath, StaysInsideItsFolderWhateverTheSpelling) {
  struct Case {
    std::string name;
    std::optional<std::string> result;
  };
  const std::vector<Case> cases = {
      {"skins/face.bmp", "skins/face.bmp"},
      {"skins\\\\face.bmp", "skins/face.bmp"},
      {"./a//./b", "a/b"},
      {"a/C:/x", "a/C:/x"},  // a drive form further in is just a name here
      {"/etc/passwd", std::nullopt},
      {"\\x", std::nullopt},
      {"C:/x", std::nullopt},
      {"C:x", std::nullopt},
      {"./C:/x", std::nullopt},
      {".\\c:\\x", std::nullopt},
      {"././D:", std::nullopt},
      {"a/../../x", std::nullopt},
      {"", std::nullopt},
      {"./.", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(SafeRelativePath(c.name), c.result) << c.name;
}

class WriteFileWholeTest : public ::testing::Test {
 protected:
  WriteFileWholeTest() {
    std::string templ = (std::filesystem::temp_directory_path() / "korva-write-test-XXXXXX").string();
    root = ::mkdtemp(templ.data());
  }
  ~WriteFileWholeTest() override {
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
  std::filesystem::path root;
};

TEST_F(WriteFileWholeTest, ALinkAtTheTargetIsReplacedNeverWrittenThrough) {
  namespace fs = std::filesystem;
  const fs::path victim = root / "victim.txt";
  ASSERT_TRUE(WriteFileWhole(victim.string(), "precious"));
  struct Case {
    std::string name;
    fs::path pointsAt;
  };
  const std::vector<Case> cases = {
      {"link.sav", victim},                  // a link to a file
      {"dangling.sav", root / "nowhere"},    // a link to nothing
      {"folder.sav", root},                  // a link to a folder
  };
  for (const Case& c : cases) {
    const fs::path at = root / c.name;
    fs::create_symlink(c.pointsAt, at);
    EXPECT_TRUE(WriteFileWhole(at.string(), "new")) << c.name;
    EXPECT_FALSE(fs::is_symlink(at)) << c.name;
    EXPECT_EQ(ReadWholeFile(at.string()), "new") << c.name;
  }
  EXPECT_EQ(ReadWholeFile(victim.string()), "precious");
  EXPECT_FALSE(fs::exists(root / "nowhere"));
}

}  // namespace
}  // namespace korva
