// Names from files and archives kept inside their folder.
#include "base/file_io.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace korva
