// Whole writes, and names from files and archives kept inside their folder.
#include "base/file_io.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/unprivileged.h"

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

mode_t ModeOf(const std::filesystem::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

// A file someone made unreadable (mode 000) is written with its owner able to read and
// write it again, and the modes others were given are kept.
TEST_F(WriteFileWholeTest, ANewFileNeverTakesAModeThatShutsItsOwnerOut) {
  namespace fs = std::filesystem;
  const struct {
    mode_t before, after;
  } cases[] = {{0000, 0600}, {0400, 0600}, {0640, 0640}, {0604, 0604}};
  for (const auto& c : cases) {
    const fs::path file = root / "state.txt";
    ASSERT_TRUE(WriteFileWhole(file.string(), "old"));
    ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
    ASSERT_TRUE(WriteFileWhole(file.string(), "new"));
    EXPECT_EQ(ModeOf(file), c.after) << std::oct << c.before;
  }
}

// A process id that no process has any more: a child that has ended and been reaped.
pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  return child;
}

// A write killed between its temporary file and the rename leaves that file; the next
// write of the same file takes it away. Another writer's file, running or of another name,
// and names that only look like ours stay.
TEST_F(WriteFileWholeTest, TheNextWriteRemovesTheTemporaryFilesOfAnEndedWrite) {
  namespace fs = std::filesystem;
  const std::string ended = std::to_string(EndedProcessId());
  const std::string self = std::to_string(::getpid());
  const std::vector<std::string> stale = {".Korva.Mem.tmp-" + ended + "-12345", ".Korva.Mem.tmp-" + self + "-7"};
  const std::vector<std::string> kept = {
      ".Korva.Mem.tmp-1-12345",              // process 1 runs: its write may be going on
      ".korva.ini.tmp-" + ended + "-12345",  // the temporary file of another target
      ".Korva.Mem.tmp-" + ended + "-",       // not a name our writer makes
      ".Korva.Mem.tmp-x" + ended + "-1",
      "Korva.Mem.tmp-" + ended + "-1",
  };
  for (const auto& names : {stale, kept})
    for (const std::string& name : names) ASSERT_TRUE(WriteFileWhole((root / name).string(), "half"));
  ASSERT_TRUE(WriteFileWhole((root / "Korva.Mem").string(), "whole"));
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(root / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(root / name)) << name;
}

// Before writing many files into one folder, a writer removes at once the temporary files
// that ended writes of any of its files left there, by the same rule.
TEST_F(WriteFileWholeTest, AWholeFolderIsClearedOfTheTemporaryFilesOfEndedWrites) {
  namespace fs = std::filesystem;
  const std::string ended = std::to_string(EndedProcessId());
  const std::string self = std::to_string(::getpid());
  const std::vector<std::string> stale = {".Korva.Mem.tmp-" + ended + "-12345", ".korva.ini.tmp-" + self + "-7",
                                          ".a.tmp-b.bmp.tmp-" + ended + "-3"};
  const std::vector<std::string> kept = {
      ".Korva.Mem.tmp-1-12345",  // process 1 runs: its write may be going on
      ".Korva.Mem.tmp-" + ended + "-",
      "Korva.Mem.tmp-" + ended + "-1",
      ".tmp-" + ended + "-1",  // no file name before the mark
      "Korva.Mem",
  };
  for (const auto& names : {stale, kept})
    for (const std::string& name : names) ASSERT_TRUE(WriteFileWhole((root / name).string(), "half"));
  RemoveLeftTempFiles(root.string());
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(root / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(root / name)) << name;
}

// What is at the name of a state file, read without following a link.
TEST_F(WriteFileWholeTest, AStateFileIsReadOnlyWhenItIsAReadableFileOfItsOwn) {
  namespace fs = std::filesystem;
  const fs::path file = root / "state.txt";
  ASSERT_TRUE(WriteFileWhole(file.string(), "0123456789"));
  fs::create_symlink(file, root / "link");
  fs::create_directory(root / "folder");
  ASSERT_EQ(::mkfifo((root / "fifo").c_str(), 0600), 0);
  const struct {
    const char* name;
    std::size_t maxBytes;
    bool present;
    StateFileProblem problem;
  } cases[] = {
      {"missing", 100, false, StateFileProblem::None},
      {"state.txt", 10, true, StateFileProblem::None},
      {"state.txt", 9, true, StateFileProblem::TooLarge},
      {"link", 100, true, StateFileProblem::Link},
      {"folder", 100, true, StateFileProblem::NotAFile},
      {"fifo", 100, true, StateFileProblem::NotAFile},
  };
  for (const auto& c : cases) {
    const StateFileRead read = ReadStateFile((root / c.name).string(), c.maxBytes);
    EXPECT_EQ(read.present, c.present) << c.name;
    EXPECT_EQ(read.problem, c.problem) << c.name << " " << c.maxBytes;
    EXPECT_EQ(read.bytes, c.problem == StateFileProblem::None && c.present ? "0123456789" : "") << c.name;
  }
  ASSERT_EQ(::chmod(file.c_str(), 0), 0);
  testing::AsUnprivilegedUser(root, [&] { EXPECT_EQ(ReadStateFile(file.string()).problem, StateFileProblem::Unreadable); });
}

// Each copy kept aside gets a name of its own: the second never replaces the first. A link
// is kept as the link, a folder as the folder.
TEST_F(WriteFileWholeTest, KeepingAsideNeverReplacesAnEarlierCopy) {
  namespace fs = std::filesystem;
  const fs::path file = root / "Korva.Mem";
  ASSERT_TRUE(WriteFileWhole(file.string(), "first"));
  EXPECT_EQ(KeepFileAside(file.string()), file.string() + ".corrupt");
  ASSERT_TRUE(WriteFileWhole(file.string(), "second"));
  EXPECT_EQ(KeepFileAside(file.string()), file.string() + ".corrupt-2");
  fs::create_symlink(root / "elsewhere", file);
  EXPECT_EQ(KeepFileAside(file.string()), file.string() + ".corrupt-3");
  fs::create_directory(file);
  EXPECT_EQ(KeepFileAside(file.string()), file.string() + ".corrupt-4");
  EXPECT_EQ(ReadWholeFile(file.string() + ".corrupt"), "first");
  EXPECT_EQ(ReadWholeFile(file.string() + ".corrupt-2"), "second");
  EXPECT_EQ(fs::read_symlink(file.string() + ".corrupt-3"), root / "elsewhere");
  EXPECT_TRUE(fs::is_directory(file.string() + ".corrupt-4"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_EQ(KeepFileAside(file.string()), "");  // nothing there
}

}  // namespace
}  // namespace korva
