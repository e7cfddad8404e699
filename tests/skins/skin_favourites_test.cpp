/*
 * Checks the favourites list, a text file with one skin name a line, by working on real files in a
 * temporary folder. The fixture makes that folder the data folder, so the paths that List asks for
 * land inside it. A test puts bytes in place, calls the function under test, then compares the
 * names read or the exact bytes left on disk.
 */
#include "skins/skin_favourites.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"

namespace korva {
namespace {

class SkinFavouritesTest : public ::testing::Test {
 protected:
  SkinFavouritesTest() : k(host) { k.config.DataFolder = folder.path().string(); }

  std::string List(const std::string& name = "") { return FavouritesFilePath(k, name); }
  void Write(const std::string& path, const std::string& bytes) { ASSERT_TRUE(WriteFileWhole(path, bytes)); }
  std::string Bytes(const std::string& path) { return ReadWholeFile(path).value_or("<missing>"); }

  // The order of these members matters: k is built from host, so host must stand above it.
  testing::TempFolder folder;
  testing::FakeHost host;
  Korva k;
};

TEST_F(SkinFavouritesTest, ListNamesStayInTheDataFolder) {
  EXPECT_EQ(List(), folder.path().string() + "/korva.fav");
  EXPECT_EQ(List("Mine"), folder.path().string() + "/Mine.fav");
  // An empty path is the refusal. Backslashes and drive letters are refused on each platform, not
  // just where they separate folders.
  for (const char* hostile : {"../x", "/etc/x", "a/b", "..\\x", "C:\\x"}) EXPECT_EQ(List(hostile), "") << hostile;
}

TEST_F(SkinFavouritesTest, ReadingTrimsAndSkipsWhatIsNoSkinName) {
  Write(List(), " zeta \r\n\r\nAlpha\r\n../evil\r\n/etc/passwd\r\nsub\\dir\r\nbeta");
  EXPECT_EQ(ReadFavouritesList(List()), (std::vector<std::string>{"zeta", "Alpha", "beta"}));
  // A missing file gives no value, while an empty file gives an empty list; callers can tell the
  // two apart.
  EXPECT_EQ(ReadFavouritesList(List("none")), std::nullopt);
  Write(List("empty"), "");
  EXPECT_EQ(ReadFavouritesList(List("empty")), std::vector<std::string>{});
}

// Each case: the list before, the name added, the list after.
TEST_F(SkinFavouritesTest, AddKeepsTheListSortedWithoutDuplicates) {
  struct Case {
    const char* before;
    const char* name;
    const char* after;
  };
  const Case cases[] = {
      {"alpha\r\ngamma\r\n", "Beta", "alpha\r\nBeta\r\ngamma\r\n"},
      {"alpha\r\ngamma\r\n", "zulu", "alpha\r\ngamma\r\nzulu\r\n"},
      {"alpha\r\ngamma\r\n", "0first", "0first\r\nalpha\r\ngamma\r\n"},
      {"alpha\r\n beta \r\ngamma\r\n", "beta", "alpha\r\n beta \r\ngamma\r\n"},  // present: unchanged
      {"", "solo", "solo\r\n"},
      // A list edited by hand in another order: the name goes before the first line after it.
      {"mike\r\nalpha\r\n", "kilo", "kilo\r\nmike\r\nalpha\r\n"},
      // ... and one that it holds below a line that sorts after it is not added again.
      {"Zeta\r\nAlpha\r\n", "Alpha", "Zeta\r\nAlpha\r\n"},
  };
  // Sorting ignores case: in byte order "Beta" would land before "alpha", not after it. A name
  // already present still returns true.
  for (const Case& c : cases) {
    Write(List(), c.before);
    EXPECT_TRUE(AddFavourite(List(), c.name, false)) << c.name;
    EXPECT_EQ(Bytes(List()), c.after) << c.name;
  }
}

TEST_F(SkinFavouritesTest, AddToAMissingListCreatesItOnlyWhenAsked) {
  EXPECT_FALSE(AddFavourite(List("gone"), "a", false));
  EXPECT_FALSE(std::filesystem::exists(List("gone")));
  EXPECT_TRUE(AddFavourite(List("gone"), "a", true));
  EXPECT_EQ(Bytes(List("gone")), "a\r\n");
  // Creation is allowed here, so the refusal comes from the name or the empty path.
  EXPECT_FALSE(AddFavourite(List(), "../escape", true));
  EXPECT_FALSE(AddFavourite("", "a", true));
}

TEST_F(SkinFavouritesTest, RemoveDropsEveryLineOfTheName) {
  // Lines are compared trimmed but with their case, so " beta" goes and "Beta" stays.
  Write(List(), "alpha\r\nbeta\r\n beta\r\nBeta\r\n");
  EXPECT_TRUE(RemoveFavourite(List(), "beta"));
  EXPECT_EQ(Bytes(List()), "alpha\r\nBeta\r\n");
  EXPECT_FALSE(RemoveFavourite(List("gone"), "a"));
}

TEST_F(SkinFavouritesTest, AFailedRewriteKeepsTheOldList) {
  Write(List(), "alpha\r\n");
  // The folder refuses the temporary file beside the list (a root user ignores modes).
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const bool written = AddFavourite(List(), "beta", false);
  // Restored before anything can leave the test, so that the folder can be deleted afterwards.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  if (written) GTEST_SKIP() << "the folder stays writable for this user";
  EXPECT_EQ(Bytes(List()), "alpha\r\n");
}

TEST_F(SkinFavouritesTest, TheListsOfTheDataFolder) {
  Write(List("b"), "");
  Write(List(), "");
  Write(folder.path().string() + "/Upper.FAV", "");
  Write(folder.path().string() + "/notes.txt", "");
  std::filesystem::create_directory(folder.path() / "dir.fav");
  // Capitals sort first here, ".FAV" counts as the extension, and a folder named like a list is
  // left out.
  EXPECT_EQ(FavouritesListNames(k), (std::vector<std::string>{"Upper", "b", "korva"}));
}

}  // namespace
}  // namespace korva
