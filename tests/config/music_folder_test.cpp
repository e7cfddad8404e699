// The music files of the sound OP come from music.zip in the data folder, which anything
// may have written: unpacked under the guard of the resource archive, nothing lands outside
// the folder they are unpacked into.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/config_fixture.h"
#include "config/paths.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

using testing::MakeZip;
using testing::WriteFile;

class MusicFolderTest : public testing::ConfigTest {
 protected:
  fs::path Zip() const { return data / "music.zip"; }
  void SetMusicFolder(const fs::path& folder) {
    k.config.ResourceFolders[kMusic] = folder.string();
    fs::create_directories(folder);
  }
  // Every file under the root but the archive itself.
  std::vector<std::string> FilesWritten() const {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (!e.is_directory() && e.path() != Zip()) files.push_back(fs::relative(e.path(), root).string());
    return files;
  }
};

TEST_F(MusicFolderTest, AMusicFolderIsFilledFromItsParent) {
  SetMusicFolder(data / "Music");
  MakeZip(Zip(), {{"Music/a1.wav", "RIFF1"}, {"Music/b2.wav", "RIFF2"}});
  EnsureMusicFolder(k);
  EXPECT_EQ(testing::ReadFile(data / "Music" / "a1.wav"), "RIFF1");
  EXPECT_EQ(testing::ReadFile(data / "Music" / "b2.wav"), "RIFF2");
  EXPECT_EQ(k.config.ResourceFolders[kMusic], (data / "Music").string());

  // Once a1.wav is there nothing is unpacked again.
  MakeZip(Zip(), {{"Music/a1.wav", "newer"}});
  EnsureMusicFolder(k);
  EXPECT_EQ(testing::ReadFile(data / "Music" / "a1.wav"), "RIFF1");
}

TEST_F(MusicFolderTest, AnotherFolderNameGivesWayToTheDataFolder) {
  SetMusicFolder(root / "tunes");
  MakeZip(Zip(), {{"music/a1.wav", "RIFF"}});
  EnsureMusicFolder(k);
  EXPECT_EQ(k.config.ResourceFolders[kMusic], (data / "music").string());
  EXPECT_TRUE(FileExists((data / "music" / "a1.wav").string()));
}

TEST_F(MusicFolderTest, NoArchiveLeavesTheFolderWithoutMusic) {
  SetMusicFolder(data / "Music");
  EnsureMusicFolder(k);
  WriteFile(Zip(), "not a zip");
  EnsureMusicFolder(k);
  EXPECT_TRUE(fs::is_empty(data / "Music"));
}

TEST_F(MusicFolderTest, NamesThatClimbOutAbsoluteNamesAndLinksWriteNothingOutside) {
  SetMusicFolder(data / "Music");
  MakeZip(Zip(), {{"../escaped.wav", "x"},
                  {"Music/../../climbed.wav", "x"},
                  {(root / "absolute.wav").string(), "x"},
                  {"\\\\server\\share.wav", "x"},
                  {"Music/link", root.string()},
                  {"Music/link/through.wav", "x"},
                  {"Music/a1.wav", "RIFF"}});
  // "Music/link" becomes a link member pointing at the root.
  testing::MakeZipMemberALink(Zip(), "Music/link");

  EnsureMusicFolder(k);
  std::vector<std::string> files = FilesWritten();
  std::sort(files.begin(), files.end());
  // The good member and what lay under the folder already; the link member neither as a
  // link nor as a file, and the name under it as a plain folder inside.
  EXPECT_EQ(files, (std::vector<std::string>{"data/Music/a1.wav", "data/Music/link/through.wav"}));
  EXPECT_FALSE(fs::is_symlink(data / "Music" / "link"));
}

}  // namespace
}  // namespace korva
