// Moving and copying a resource folder to a new name, on a throw-away tree.
#include "config/folder_relocation.h"

#include <unistd.h>

#include "config/paths.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

class FolderRelocationTest : public ConfigTest {
 protected:
  FolderRelocationTest() {
    old = data / "Skins";
    k.config.ResourceFolders[kSkins] = old.string();
  }
  // A folder with files at the top and two levels of subfolders: a.bmp, Set1/b.bmp, Set1/Old/c.bmp.
  void MakeTree() {
    fs::create_directories(old / "Set1" / "Old");
    WriteFile(old / "a.bmp", "A");
    WriteFile(old / "Set1" / "b.bmp", "BB");
    WriteFile(old / "Set1" / "Old" / "c.bmp", "CCC");
  }
  void ExpectTreeAt(const fs::path& at) {
    EXPECT_EQ(ReadFile(at / "a.bmp"), "A");
    EXPECT_EQ(ReadFile(at / "Set1" / "b.bmp"), "BB");
    EXPECT_EQ(ReadFile(at / "Set1" / "Old" / "c.bmp"), "CCC");
  }
  bool Relocate(const std::string& typed, RelocationMode mode) {
    return UpdateDir(k, kSkins, typed, mode, progress);
  }
  // The warnings shown so far.
  std::vector<std::string> Warnings() const {
    std::vector<std::string> out;
    for (const std::string& m : host.messages)
      if (m.find("(warning)") != std::string::npos) out.push_back(m);
    return out;
  }

  fs::path old;
  RelocationProgress progress;
};

TEST_F(FolderRelocationTest, TargetIsTheTypedNameInsideTheDataFolderUnlessAbsolute) {
  const std::string d = data.string();
  const struct {
    const char* typed;
    std::string folder;
  } cases[] = {
      {"MySkins", d + "/MySkins"},
      {"  MySkins  ", d + "/MySkins"},
      {"\\MySkins", d + "/MySkins"},     // the stored Windows spelling of a name in the data folder
      {"Set\\Old", d + "/Set/Old"},
      {"/MySkins", "/MySkins"},          // absolute on this system
      {" /srv/Skins ", "/srv/Skins"},
      {"D:\\Skins", "/Skins"},           // the stored drive form, as [Names] reads it
      {"My Skins", d + "/My Skins"},
  };
  for (const auto& c : cases) EXPECT_EQ(RelocationTarget(k, c.typed), c.folder) << c.typed;
}

TEST_F(FolderRelocationTest, CopyBringsTheWholeTreeAndLeavesTheOldOne) {
  MakeTree();
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Copy));
  ExpectTreeAt(data / "MySkins");
  ExpectTreeAt(old);
  EXPECT_TRUE(progress.Visible);
  EXPECT_TRUE(Warnings().empty());
  // One step per file copied.
  EXPECT_EQ(progress.ImageLeft, -3000 + 3 * 20);
}

TEST_F(FolderRelocationTest, MoveRemovesTheOldTreeDeepestFirst) {
  MakeTree();
  std::vector<std::pair<bool, bool>> seen;  // (Set1/Old there, Set1 there) at each repaint
  host.onProcessEvents = [&] { seen.emplace_back(fs::exists(old / "Set1" / "Old"), fs::exists(old / "Set1")); };
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Move));
  ExpectTreeAt(data / "MySkins");
  EXPECT_FALSE(fs::exists(old));
  // Set1/Old went while Set1 was still there.
  EXPECT_NE(std::find(seen.begin(), seen.end(), std::make_pair(false, true)), seen.end());
  // 3 copies, 3 deletions, 2 folders removed.
  EXPECT_EQ(progress.ImageLeft, -3000 + 8 * 20);
}

TEST_F(FolderRelocationTest, HiddenTopLevelFilesStayAndKeepTheOldFolder) {
  MakeTree();
  WriteFile(old / ".keep", "mine");
  WriteFile(old / "Set1" / ".inner", "goes");
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Move));
  EXPECT_FALSE(fs::exists(data / "MySkins" / ".keep"));
  EXPECT_EQ(ReadFile(data / "MySkins" / "Set1" / ".inner"), "goes");
  EXPECT_EQ(ReadFile(old / ".keep"), "mine");
  EXPECT_FALSE(fs::exists(old / "a.bmp"));
  EXPECT_FALSE(fs::exists(old / "Set1"));
}

TEST_F(FolderRelocationTest, NothingHappensWithoutAModeOrForTheFolderInUse) {
  MakeTree();
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::None));
  EXPECT_FALSE(fs::exists(data / "MySkins"));
  // The folder in use, spelt exactly, as a blank (its default name), or otherwise.
  const std::vector<std::string> inUse = {"Skins", "", "  ", old.string(), "\\Skins", "Skins/", "./Skins"};
  for (const std::string& typed : inUse) {
    EXPECT_TRUE(Relocate(typed, RelocationMode::Move)) << typed;
    ExpectTreeAt(old);
  }
  EXPECT_FALSE(progress.Visible);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FolderRelocationTest, MissingParentsAreMadeFromTheTopDown) {
  MakeTree();
  const fs::path target = root / "elsewhere" / "Data" / "Calc" / "Skins";
  Structure(target.string());
  EXPECT_TRUE(fs::is_directory(root / "elsewhere" / "Data" / "Calc"));
  EXPECT_FALSE(fs::exists(target));

  EXPECT_TRUE(Relocate("  " + target.string() + "  ", RelocationMode::Copy));
  ExpectTreeAt(target);
}

TEST_F(FolderRelocationTest, ATargetInsideTheSourceOrAroundItIsRefused) {
  MakeTree();
  for (const std::string& typed : std::vector<std::string>{"Skins/Set1/New", "Skins\\Inner", data.string(), "/"}) {
    host.messages.clear();
    EXPECT_FALSE(Relocate(typed, RelocationMode::Move)) << typed;
    ASSERT_EQ(Warnings().size(), 1u) << typed;
    EXPECT_NE(Warnings()[0].find(old.string()), std::string::npos);
    ExpectTreeAt(old);
  }
  EXPECT_FALSE(fs::exists(old / "Set1" / "New"));
  EXPECT_FALSE(fs::exists(old / "Inner"));
  EXPECT_FALSE(progress.Visible);
}

TEST_F(FolderRelocationTest, AFolderHoldingTheDataFolderIsNotMoved) {
  // Skins named "\" is the data folder itself; a folder above it holds it.
  WriteFile(data / "korva.ini", "[Names]\r\n");
  for (const fs::path& folder : {data, root}) {
    host.messages.clear();
    k.config.ResourceFolders[kSkins] = folder.string();
    EXPECT_FALSE(Relocate((root / "away").string(), RelocationMode::Move));
    EXPECT_EQ(Warnings().size(), 1u);
    EXPECT_EQ(ReadFile(data / "korva.ini"), "[Names]\r\n");
    EXPECT_FALSE(fs::exists(root / "away"));
  }
  // A copy of it takes nothing away.
  k.config.ResourceFolders[kSkins] = data.string();
  EXPECT_TRUE(Relocate((root / "away").string(), RelocationMode::Copy));
  EXPECT_EQ(ReadFile(root / "away" / "korva.ini"), "[Names]\r\n");
  EXPECT_EQ(ReadFile(data / "korva.ini"), "[Names]\r\n");
}

TEST_F(FolderRelocationTest, AFailurePartWayStopsAndDeletesNothing) {
  MakeTree();
  // The target already holds a file where the tree needs the folder Set1.
  const fs::path target = data / "MySkins";
  fs::create_directories(target);
  WriteFile(target / "Set1", "in the way");
  EXPECT_FALSE(Relocate("MySkins", RelocationMode::Move));
  ExpectTreeAt(old);
  EXPECT_EQ(ReadFile(target / "a.bmp"), "A");  // what was copied before stays copied
  EXPECT_EQ(ReadFile(target / "Set1"), "in the way");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find((target / "Set1").string()), std::string::npos);

  // A target that is a file is not made into a folder.
  host.messages.clear();
  WriteFile(data / "AFile", "x");
  EXPECT_FALSE(Relocate("AFile", RelocationMode::Move));
  ExpectTreeAt(old);
  EXPECT_EQ(ReadFile(data / "AFile"), "x");
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find((data / "AFile").string()), std::string::npos);
}

TEST_F(FolderRelocationTest, AnUnreadableFileStopsTheMoveWithNothingLost) {
  if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
  MakeTree();
  fs::permissions(old / "Set1" / "b.bmp", fs::perms::none);
  EXPECT_FALSE(Relocate("MySkins", RelocationMode::Move));
  fs::permissions(old / "Set1" / "b.bmp", fs::perms::owner_read | fs::perms::owner_write);
  ExpectTreeAt(old);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find((old / "Set1" / "b.bmp").string()), std::string::npos);
  EXPECT_FALSE(fs::exists(data / "MySkins" / "Set1" / "Old"));  // stopped at the first failure

  // Tried again once the file reads: the earlier copies are replaced and the move ends.
  host.messages.clear();
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Move));
  ExpectTreeAt(data / "MySkins");
  EXPECT_FALSE(fs::exists(old));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FolderRelocationTest, AnExistingFolderIsMergedButANewerFileIsNotOverwritten) {
  MakeTree();
  const fs::path target = data / "MySkins";
  fs::create_directories(target / "Set1");
  WriteFile(target / "Set1" / "mine.bmp", "M");
  WriteFile(target / "a.bmp", "older");
  fs::last_write_time(target / "a.bmp", fs::last_write_time(old / "a.bmp") - std::chrono::hours(1));
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Copy));
  ExpectTreeAt(target);
  EXPECT_EQ(ReadFile(target / "Set1" / "mine.bmp"), "M");

  // Changed at the new place since: the move stops there, both kept.
  WriteFile(target / "Set1" / "b.bmp", "edited");
  fs::last_write_time(target / "Set1" / "b.bmp",
                      fs::last_write_time(old / "Set1" / "b.bmp") + std::chrono::hours(1));
  EXPECT_FALSE(Relocate("MySkins", RelocationMode::Move));
  EXPECT_EQ(ReadFile(target / "Set1" / "b.bmp"), "edited");
  ExpectTreeAt(old);
  ASSERT_EQ(Warnings().size(), 1u);
  EXPECT_NE(Warnings()[0].find((target / "Set1" / "b.bmp").string()), std::string::npos);
}

TEST_F(FolderRelocationTest, LinksAreNeitherFollowedNorCopied) {
  MakeTree();
  const fs::path outside = root / "outside";
  fs::create_directories(outside);
  WriteFile(outside / "secret.bmp", "S");
  fs::create_directory_symlink(outside, old / "Set1" / "Out");
  fs::create_symlink(outside / "secret.bmp", old / "link.bmp");
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Move));
  const fs::path target = data / "MySkins";
  ExpectTreeAt(target);
  EXPECT_FALSE(fs::exists(fs::symlink_status(target / "link.bmp")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(target / "Set1" / "Out")));
  // The links stay where they were, with what they lead to, and so do their folders.
  EXPECT_TRUE(fs::is_symlink(old / "link.bmp"));
  EXPECT_TRUE(fs::is_symlink(old / "Set1" / "Out"));
  EXPECT_EQ(ReadFile(outside / "secret.bmp"), "S");
  EXPECT_FALSE(fs::exists(old / "a.bmp"));
}

TEST_F(FolderRelocationTest, AMissingOldFolderOnlyMakesTheNewOne) {
  EXPECT_TRUE(Relocate("MySkins", RelocationMode::Move));
  EXPECT_TRUE(fs::is_directory(data / "MySkins"));
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FolderRelocationTest, TheProgressImageComesBackAfter150Steps) {
  RelocationProgress p;
  const long repaints = host.eventsProcessed;
  for (int step = 1; step <= 149; ++step) AvanceRouleau(k, p);
  EXPECT_EQ(p.ImageLeft, -20);
  AvanceRouleau(k, p);
  EXPECT_EQ(p.ImageLeft, -3000);
  EXPECT_EQ(p.Changes, 150u);
  EXPECT_EQ(host.eventsProcessed - repaints, 150);
  EXPECT_EQ(host.inputPolls, 0);
}

}  // namespace
}  // namespace korva::testing
