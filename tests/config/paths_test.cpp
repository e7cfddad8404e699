// Folders, resource names, the packaged resource archive and the shared text routines.
#include "config/paths.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "config/settings_store.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

class PathsTest : public ConfigTest {
 protected:
  // The stored (Windows) spelling of one of our absolute folders: "C:" and backslashes.
  static std::string DriveForm(const fs::path& p) {
    std::string s = "C:" + p.string();
    for (char& c : s)
      if (c == '/') c = '\\';
    return s;
  }
  void UseResourceFolders() {
    WriteFile(LocalIni(), "[Names]\r\n");
    InitResourceFolders(k);
  }
  std::string Folder(int kind) const { return k.config.ResourceFolders[static_cast<std::size_t>(kind)]; }
};

TEST_F(PathsTest, DataFolderIsTheProgramFolderWhenItCanBeWritten) {
  ChooseDataFolder(k);
  EXPECT_EQ(k.config.DataFolder, program.string());
  EXPECT_FALSE(fs::exists(program / "testdir"));

  // A file of that name that is already there is not ours: it stays.
  WriteFile(program / "testdir", "user's");
  ChooseDataFolder(k);
  EXPECT_EQ(k.config.DataFolder, program.string());
  EXPECT_EQ(ReadFile(program / "testdir"), "user's");
  fs::remove(program / "testdir");

  if (::geteuid() == 0) return;  // root writes anywhere
  fs::permissions(program, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
  ChooseDataFolder(k);
  fs::permissions(program, fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(k.config.DataFolder, k.config.env.UserDataFolder);
  EXPECT_TRUE(fs::is_directory(k.config.env.UserDataFolder));
}

TEST_F(PathsTest, ResourceFoldersAreMadeAbsoluteAndCreated) {
  struct Case {
    std::string stored;
    fs::path folder;
  };
  const std::vector<Case> cases = {
      {"", data / "Skins"},
      {"   ", data / "Skins"},
      {"\\Pics", data / "Pics"},
      {"My Skins", data / "My Skins"},
      {DriveForm(root / "drive"), root / "drive"},
      {(root / "abs").string(), root / "abs"},
  };
  for (const Case& c : cases) {
    WriteFile(LocalIni(), "[Names]\r\nSkins=" + c.stored + "\r\n");
    InitResourceFolders(k);
    EXPECT_EQ(Folder(kSkins), c.folder.string()) << c.stored;
    EXPECT_TRUE(fs::is_directory(c.folder)) << c.stored;
  }
  for (int kind = 1; kind <= 10; ++kind)
    EXPECT_TRUE(fs::is_directory(data / ResourceFolderKey(kind))) << ResourceFolderKey(kind);
  // One level is created at most.
  WriteFile(LocalIni(), "[Names]\r\nSkins=deep\\er\r\n");
  InitResourceFolders(k);
  EXPECT_EQ(Folder(kSkins), (data / "deep" / "er").string());
  EXPECT_FALSE(fs::exists(data / "deep"));
}

TEST_F(PathsTest, ResolveResourcePathFindsTheFileOrFallsBackToTheBareName) {
  UseResourceFolders();
  const fs::path skins = data / "Skins";
  WriteFile(skins / "sub" / "y.bmp", "y");
  WriteFile(skins / "Case.bmp", "c");
  WriteFile(program / "res" / "p.bmp", "p");
  WriteFile(root / "secret.bmp", "s");
  struct Case {
    std::string stored;
    std::string resolved;
  };
  const std::vector<Case> cases = {
      {"C:\\nowhere\\x.bmp", "/nowhere/x.bmp"},  // a drive form is used as it is, found or not
      {(root / "nowhere.bmp").string(), (root / "nowhere.bmp").string()},
      {"sub\\y.bmp", (skins / "sub" / "y.bmp").string()},
      {"sub/y.bmp", (skins / "sub" / "y.bmp").string()},
      {"other\\y.bmp", (skins / "y.bmp").string()},
      {"", skins.string() + "/"},
      {"\\res\\p.bmp", (program / "res" / "p.bmp").string()},
      {"\\res\\q.bmp", (skins / "q.bmp").string()},
      {"CASE.BMP", (skins / "Case.bmp").string()},  // found in another letter case: the real name
      {"..\\..\\secret.bmp", (skins / "secret.bmp").string()},  // never climbs out of its folder
  };
  for (const Case& c : cases) EXPECT_EQ(ResolveResourcePath(k, c.stored, kSkins), c.resolved) << c.stored;
}

TEST_F(PathsTest, MakeStoredResourcePathGivesTheShortestFormThatResolvesBack) {
  UseResourceFolders();
  const fs::path printers = data / "Printers";
  WriteFile(printers / "classic.bmp", "c");
  WriteFile(printers / "sub" / "p.bmp", "p");
  WriteFile(program / "art" / "p.bmp", "a");
  WriteFile(root / "other" / "p.bmp", "o");
  struct Case {
    std::string full;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {(printers / "classic.bmp").string(), "classic.bmp"},
      {(printers / "sub" / "p.bmp").string(), "sub\\p.bmp"},
      {(program / "art" / "p.bmp").string(), "\\art\\p.bmp"},
      {"\\art\\p.bmp", "\\art\\p.bmp"},
      {(root / "other" / "p.bmp").string(), (root / "other" / "p.bmp").string()},
      {(root / "other" / "gone.bmp").string(), "gone.bmp"},
      {(printers / "gone.bmp").string(), "gone.bmp"},
      {(program / "art" / "gone.bmp").string(), "gone.bmp"},
      {"classic.bmp", "classic.bmp"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MakeStoredResourcePath(k, c.full, kPrinters), c.stored) << c.full;
    if (FileExists(c.full) && c.full[0] == '/') {
      EXPECT_EQ(ResolveResourcePath(k, c.stored, kPrinters), c.full) << c.full;
    }
  }
}

TEST_F(PathsTest, FileExistsOpensFilesOnlyAndFindsOtherLetterCase) {
  WriteFile(data / "Skins" / "Blue.INI", "x");
  fs::create_directories(data / "folder");
  ASSERT_EQ(::mkfifo((data / "pipe").c_str(), 0600), 0);
  struct Case {
    std::string path;
    std::string found;  // "" when FileExists is false
  };
  const std::string blue = (data / "Skins" / "Blue.INI").string();
  const std::vector<Case> cases = {
      {blue, blue},
      {(data / "skins" / "blue.ini").string(), blue},
      {DriveForm(data / "SKINS" / "BLUE.ini"), blue},
      {(data / "Skins" / "Blue.INI" / "x").string(), ""},
      {(data / "folder").string(), ""},
      {(data / "pipe").string(), ""},  // and it does not wait for a writer
      {(data / "Skins" / "*.INI").string(), ""},
      {(data / "missing.ini").string(), ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileExists(c.path), !c.found.empty()) << c.path;
    EXPECT_EQ(ExistingFilePath(c.path), c.found) << c.path;
  }
}

TEST(PathRoutinesTest, TextRoutines) {
  struct NameCase {
    const char* path;
    const char* name;
  };
  for (const NameCase& c : std::vector<NameCase>{{"C:\\a\\b.bmp", "b.bmp"},
                                                 {"/a/b/c.ini", "c.ini"},
                                                 {"a\\b/c", "c"},
                                                 {"C:\\a\\", ""},
                                                 {"plain.txt", "plain.txt"},
                                                 {"", ""}})
    EXPECT_EQ(FileNameFromPath(c.path), c.name) << c.path;

  struct ReplaceCase {
    const char* text;
    const char* searched;
    const char* replacement;
    const char* result;
  };
  for (const ReplaceCase& c : std::vector<ReplaceCase>{
           {"a&nbsp;b&nbsp;c", "&nbsp;", " ", "a b c"},
           {"aabb", "ab", "", "ab"},        // what a replacement forms is not searched again
           {"aab", "ab", "bbaa", "abbaa"},
           {"aaaa", "aa", "a", "aa"},
           {"Ã©tÃ©", "Ã©", "é", "été"},
           {"été", "é", "Ã©", "Ã©tÃ©"},
           {"abc", "", "x", "abc"},
           {"aaa", "a", "aa", "aaaaaa"},  // a replacement holding the searched text: once each
           {"", "a", "b", ""}})
    EXPECT_EQ(ReplaceAll(c.text, c.searched, c.replacement), c.result) << c.text;

  EXPECT_EQ(CountSubstring("aaa", "aa"), 2);
  EXPECT_EQ(CountSubstring("#a#b#", "#"), 3);
  EXPECT_EQ(CountSubstring("", "#"), 0);
  EXPECT_EQ(CountSubstring("abc", ""), 0);

  FakeHost host;
  Korva k(host);
  k.shell.DecimalSeparator = ',';
  EXPECT_EQ(NormalizeDecimalSeparator(k, "  3.5 "), "3,5");
  EXPECT_EQ(NormalizeDecimalSeparator(k, "3,5"), "3,5");
  k.shell.DecimalSeparator = '.';
  EXPECT_EQ(NormalizeDecimalSeparator(k, "3,5"), "3.5");
  k.shell.DecimalSeparator = '\'';
  EXPECT_EQ(NormalizeDecimalSeparator(k, "3.5"), "3'5");
}

class ArchiveTest : public PathsTest {
 protected:
  ArchiveTest() {
    k.config.TempDirMode = TempFolderMode::Local;
    k.config.TempFolder = (data / "TempDir").string();
  }
  fs::path Img() const { return program / "korva.img"; }
  fs::path Tmp() const { return data / "TempDir"; }
};

TEST_F(ArchiveTest, UnpacksEverythingButNeverOutsideTheTemporaryFolder) {
  MakeZip(Img(), {{"IMPR.BMP", "printer"},
                  {"w1.bmp", "wait"},
                  {"R/RD0.BMP", "digit"},
                  {"ti5p.mdl", "model"},
                  {"readme.txt", "not a resource"},
                  // Installed into the Skins folder instead: not for the temporary folder.
                  {"Skins/own1.bmp", "skin"},
                  {"../evil.bmp", "escaped"},
                  {"/abs.bmp", "absolute"},
                  {"a/../../evil2.bmp", "escaped"},
                  {"C:\\win.bmp", "drive"}});
  ExtractPackagedResources(k, "*");
  EXPECT_EQ(ReadFile(Tmp() / "IMPR.BMP"), "printer");
  EXPECT_EQ(ReadFile(Tmp() / "w1.bmp"), "wait");
  EXPECT_EQ(ReadFile(Tmp() / "R" / "RD0.BMP"), "digit");
  EXPECT_EQ(ReadFile(Tmp() / "ti5p.mdl"), "model");
  EXPECT_FALSE(fs::exists(Tmp() / "readme.txt"));
  EXPECT_FALSE(fs::exists(Tmp() / "Skins"));
  EXPECT_FALSE(fs::exists(data / "evil.bmp"));
  EXPECT_FALSE(fs::exists(data / "evil2.bmp"));
  EXPECT_FALSE(fs::exists(Tmp() / "abs.bmp"));
  EXPECT_FALSE(fs::exists(Tmp() / "win.bmp"));
  EXPECT_FALSE(fs::exists("/abs.bmp") && ReadFile("/abs.bmp") == "absolute");
  int entries = 0;
  for (const auto& e : fs::recursive_directory_iterator(Tmp())) {
    entries += e.is_regular_file() && e.path().filename() != ".unpacked-from" ? 1 : 0;
  }
  EXPECT_EQ(entries, 4);
  EXPECT_TRUE(host.sleeps.empty());  // unpacking is synchronous: no fixed waits
  EXPECT_EQ(host.eventsProcessed, 2);

  // A traversal asked for by name is refused too, and so is a refused member asked for by
  // its bare name.
  for (const char* name : {"../evil.bmp", "evil.bmp", "evil2.bmp", "abs.bmp"}) {
    ExtractPackagedResources(k, name);
    EXPECT_FALSE(fs::exists(data / "evil.bmp")) << name;
    EXPECT_FALSE(fs::exists(Tmp() / name)) << name;
  }
}

// A first start killed mid-write leaves temporary files in the folders it unpacks into;
// the next unpacking takes them away, in every folder it writes into.
TEST_F(ArchiveTest, AnUnpackingRemovesTheTemporaryFilesOfOneCutShort) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  ::waitpid(child, &status, 0);
  const std::string ended = std::to_string(child);
  fs::create_directories(Tmp() / "R");
  const fs::path left[] = {Tmp() / (".w1.bmp.tmp-" + ended + "-5"), Tmp() / (".IMPR.BMP.tmp-" + ended + "-6"),
                           Tmp() / "R" / (".RD0.BMP.tmp-" + ended + "-7")};
  for (const fs::path& p : left) WriteFile(p, "half");
  MakeZip(Img(), {{"IMPR.BMP", "printer"}, {"w1.bmp", "wait"}, {"R/RD0.BMP", "digit"}});
  ExtractPackagedResources(k, "*");
  for (const fs::path& p : left) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_EQ(ReadFile(Tmp() / "w1.bmp"), "wait");
  EXPECT_EQ(ReadFile(Tmp() / "R" / "RD0.BMP"), "digit");
}

TEST_F(ArchiveTest, NoFolderOnTheWayOfAnUnpackedNameIsALink) {
  const fs::path outside = root / "outside";
  fs::create_directories(outside / "deeper");
  fs::create_directories(Tmp() / "real");
  fs::create_directory_symlink(outside, Tmp() / "sub");
  fs::create_directory_symlink(outside, Tmp() / "real" / "inner");
  MakeZip(Img(), {{"sub/evil.bmp", "escaped"},
                  {"sub/deeper/evil.bmp", "escaped"},
                  {"real/inner/evil2.bmp", "escaped"},
                  {"real/ok.bmp", "kept"},
                  {"new/made/ok.bmp", "kept"}});
  ExtractPackagedResources(k, "*");
  EXPECT_TRUE(fs::is_empty(outside / "deeper"));
  EXPECT_FALSE(fs::exists(outside / "evil.bmp"));
  EXPECT_FALSE(fs::exists(outside / "evil2.bmp"));
  EXPECT_EQ(ReadFile(Tmp() / "real" / "ok.bmp"), "kept");
  EXPECT_EQ(ReadFile(Tmp() / "new" / "made" / "ok.bmp"), "kept");
  // Asked for by name, the same.
  ExtractPackagedResources(k, "sub/evil.bmp");
  EXPECT_FALSE(fs::exists(outside / "evil.bmp"));
}

TEST_F(ArchiveTest, UnpackingAgainWritesOnlyWhatChanged) {
  MakeZip(Img(), {{"IMPR.BMP", "printer"}, {"R/RD0.BMP", "digit"}, {"w1.bmp", "wait"}});
  ExtractPackagedResources(k, "*");
  auto inode = [&](const fs::path& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 ? st.st_ino : 0;
  };
  const auto printer = inode(Tmp() / "IMPR.BMP");
  const auto digit = inode(Tmp() / "R" / "RD0.BMP");
  WriteFile(Tmp() / "w1.bmp", "edited");
  MakeZip(Img(), {{"IMPR.BMP", "printer"}, {"R/RD0.BMP", "digit 2"}, {"w1.bmp", "wait"}});
  ExtractPackagedResources(k, "*");
  EXPECT_EQ(inode(Tmp() / "IMPR.BMP"), printer);  // the same bytes: not written again
  EXPECT_EQ(ReadFile(Tmp() / "R" / "RD0.BMP"), "digit 2");
  EXPECT_NE(inode(Tmp() / "R" / "RD0.BMP"), digit);
  EXPECT_EQ(ReadFile(Tmp() / "w1.bmp"), "wait");
}

TEST_F(ArchiveTest, OneMemberIsUnpackedOnceInAnyLetterCase) {
  MakeZip(Img(), {{"IMPR.BMP", "printer"}, {"w1.bmp", "wait"}});
  ExtractPackagedResources(k, "impr.bmp");
  // Under the archive's own spelling, as a whole unpacking writes it; the caller finds it in
  // any letter case.
  EXPECT_EQ(ReadFile(Tmp() / "IMPR.BMP"), "printer");
  EXPECT_EQ(ExistingFilePath((Tmp() / "impr.bmp").string()), (Tmp() / "IMPR.BMP").string());
  EXPECT_FALSE(fs::exists(Tmp() / "w1.bmp"));

  WriteFile(Tmp() / "w1.bmp", "already here");
  const int events = host.eventsProcessed;
  ExtractPackagedResources(k, "W1.BMP");
  EXPECT_EQ(ReadFile(Tmp() / "w1.bmp"), "already here");
  EXPECT_EQ(host.eventsProcessed, events);  // returned at once

  ExtractPackagedResources(k, "absent.bmp");
  EXPECT_FALSE(fs::exists(Tmp() / "absent.bmp"));
}

// Several members asked for at once arrive as each asked for alone: the missing ones
// unpacked under the archive's spelling, those there left alone, unsafe and absent names
// skipped; a folder of another archive is still brought up to date whole.
TEST_F(ArchiveTest, MembersAskedForTogetherComeAsEachAlone) {
  MakeZip(Img(), {{"R/RD0.BMP", "zero"}, {"R/RD1.BMP", "one"}, {"rpoint.bmp", "point"}, {"sheet0.bmp", "sheet"}});
  PreparePackagedResources(k);
  WriteFile(Tmp() / "rpoint.bmp", "already here");
  ExtractPackagedResources(k, std::vector<std::string>{"r/rd0.bmp", "R/RD1.BMP", "RPOINT.BMP", "absent.bmp",
                                                       "../escape.bmp", "/etc/x.bmp", "*"});
  EXPECT_EQ(ReadFile(Tmp() / "R/RD0.BMP"), "zero");
  EXPECT_EQ(ReadFile(Tmp() / "R/RD1.BMP"), "one");
  EXPECT_EQ(ReadFile(Tmp() / "rpoint.bmp"), "already here");
  EXPECT_FALSE(fs::exists(Tmp() / "sheet0.bmp"));  // "*" is not a member: nothing else comes
  EXPECT_FALSE(fs::exists(data / "escape.bmp"));

  // All there: returned at once.
  const int events = host.eventsProcessed;
  ExtractPackagedResources(k, std::vector<std::string>{"R/RD0.BMP", "R/RD1.BMP"});
  EXPECT_EQ(host.eventsProcessed, events);
  ExtractPackagedResources(k, std::vector<std::string>{});
  EXPECT_EQ(host.eventsProcessed, events);

  // Another archive now: the folder is brought up to date whole.
  MakeZip(Img(), {{"R/RD0.BMP", "new zero"}, {"sheet0.bmp", "new sheet"}});
  fs::last_write_time(Img(), fs::last_write_time(Img()) + std::chrono::seconds(5));
  ExtractPackagedResources(k, std::vector<std::string>{"R/RD0.BMP"});
  EXPECT_EQ(ReadFile(Tmp() / "R/RD0.BMP"), "new zero");
  EXPECT_EQ(ReadFile(Tmp() / "sheet0.bmp"), "new sheet");
}

TEST_F(ArchiveTest, TheStartUnpacksNothingAndEachMemberComesWithItsFirstRequest) {
  MakeZip(Img(), {{"IMPR.BMP", "printer"},
                  {"w1.bmp", "wait"},
                  {"R/RD0.BMP", "digit"},
                  {"korvaFR.lan", "langue"},
                  {"sheet0.bmp", "sheet"},
                  {"Skins/own1.bmp", "skin"}});
  PreparePackagedResources(k);
  EXPECT_EQ(FilesWithInodes(Tmp()).size(), 1u);  // the note alone
  ASSERT_TRUE(fs::exists(Tmp() / ".unpacked-from"));

  struct Case {
    const char* asked;
    const char* lands;  // where a whole unpacking puts it
    const char* bytes;
  };
  for (const Case& c : {Case{"w1.bmp", "w1.bmp", "wait"}, Case{"impr.bmp", "IMPR.BMP", "printer"},
                        Case{"r/rd0.bmp", "R/RD0.BMP", "digit"}, Case{"korvaFR.lan", "korvaFR.lan", "langue"}}) {
    ExtractPackagedResources(k, c.asked);
    EXPECT_EQ(ReadFile(Tmp() / c.lands), c.bytes) << c.asked;
  }
  EXPECT_FALSE(fs::exists(Tmp() / "sheet0.bmp"));  // never asked for
  const auto unpacked = FilesWithInodes(Tmp());

  // A later start with the same requests unpacks nothing, though the folder holds far fewer
  // than the 218 files the whole unpacking counts on.
  FakeHost laterHost;
  Korva later(laterHost);
  later.config = k.config;
  PreparePackagedResources(later);
  for (const char* asked : {"w1.bmp", "impr.bmp", "r/rd0.bmp", "korvaFR.lan"}) ExtractPackagedResources(later, asked);
  EXPECT_EQ(FilesWithInodes(Tmp()), unpacked);
  EXPECT_EQ(laterHost.eventsProcessed, 0);
  ExtractPackagedResources(later, "sheet0.bmp");
  EXPECT_EQ(ReadFile(Tmp() / "sheet0.bmp"), "sheet");

  // The whole unpacking still follows its own rule: at 217 files or fewer it unpacks the
  // rest, leaving what is there already as it is.
  fs::remove(Tmp() / "sheet0.bmp");
  ExtractPackagedResources(later, "*");
  EXPECT_EQ(ReadFile(Tmp() / "sheet0.bmp"), "sheet");
  EXPECT_EQ(FilesWithInodes(Tmp())["w1.bmp"], unpacked.at("w1.bmp"));
}

// What the start cannot trust it brings up to date whole; a folder with nothing of an
// archive in it, or one noted for this archive, it leaves to the requests.
TEST_F(ArchiveTest, TheStartUnpacksWholeOnlyAFolderItCannotTrust) {
  MakeZip(Img(), {{"IMPR.BMP", "printer"}, {"w1.bmp", "wait"}, {"sheet0.bmp", "sheet"}});
  struct Case {
    const char* what;
    std::function<void()> before;
    bool whole;
  };
  const Case cases[] = {
      {"an unpacking cut short: files, no note", [&] { WriteFile(Tmp() / "w1.bmp", "wait"); }, true},
      {"a folder of another archive",
       [&] {
         WriteFile(Tmp() / ".unpacked-from", "1 2.3");
         WriteFile(Tmp() / "IMPR.BMP", "old printer");
       },
       true},
      {"a folder of ours, below the whole unpacking's count",
       [&] {
         PreparePackagedResources(k);
         for (int i = 0; i < 217; ++i) WriteFile(Tmp() / ("g" + std::to_string(i) + ".bmp"), "");
       },
       false},
      {"files of nobody's archive", [&] { WriteFile(Tmp() / "notes.txt", "mine"); }, false},
      {"no folder yet", [&] { fs::remove_all(Tmp()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(Tmp());
    fs::create_directories(Tmp());
    c.before();
    PreparePackagedResources(k);
    EXPECT_TRUE(fs::exists(Tmp() / ".unpacked-from"));
    EXPECT_EQ(fs::exists(Tmp() / "sheet0.bmp"), c.whole);
    if (c.whole) {
      EXPECT_EQ(ReadFile(Tmp() / "IMPR.BMP"), "printer");
    }
    // Either way the next request finds its member with this archive's bytes.
    ExtractPackagedResources(k, "IMPR.BMP");
    EXPECT_EQ(ReadFile(Tmp() / "IMPR.BMP"), "printer");
  }
}

TEST_F(ArchiveTest, AFolderFilledFromAnOlderArchiveIsBroughtUpToDate) {
  // A kept folder holds what the last archive unpacked; a new archive replaces it, even
  // where the skips would leave an existing file or a full folder alone.
  std::vector<std::pair<std::string, std::string>> members = {{"IMPR.BMP", "old printer"}};
  for (int i = 0; i < 220; ++i) members.emplace_back("g" + std::to_string(i) + ".bmp", "old");
  MakeZip(Img(), members);
  ExtractPackagedResources(k, "*");
  ASSERT_EQ(ReadFile(Tmp() / "g219.bmp"), "old");

  members[0].second = "new printer";
  members.back().second = "new";
  MakeZip(Img(), members);
  fs::last_write_time(Img(), fs::last_write_time(Img()) + std::chrono::seconds(5));
  ExtractPackagedResources(k, "IMPR.BMP");
  EXPECT_EQ(ReadFile(Tmp() / "IMPR.BMP"), "new printer");
  EXPECT_EQ(ReadFile(Tmp() / "g219.bmp"), "new");
  // Now noted as unpacked from this archive: the skips stand again.
  WriteFile(Tmp() / "g0.bmp", "edited");
  ExtractPackagedResources(k, "*");
  EXPECT_EQ(ReadFile(Tmp() / "g0.bmp"), "edited");
}

TEST_F(ArchiveTest, FullUnpackingIsSkippedAboveTwoHundredSeventeenFiles) {
  MakeZip(Img(), {{"fresh.bmp", "new"}});
  for (int files : {217, 218}) {
    fs::remove_all(Tmp());
    // A whole unpacking of this archive was done; files were added since, or taken away.
    ExtractPackagedResources(k, "*");
    fs::remove(Tmp() / "fresh.bmp");
    for (int i = 0; i < files; ++i) WriteFile(Tmp() / ("g" + std::to_string(i) + (i % 2 ? ".ico" : ".BMP")), "");
    WriteFile(Tmp() / "notes.txt", "");  // not counted
    ExtractPackagedResources(k, "*");
    EXPECT_EQ(fs::exists(Tmp() / "fresh.bmp"), files == 217) << files;
  }
}

// A first start killed while it unpacked left many files but not all; one member that could
// not be written leaves the unpacking unfinished as well. The next full unpacking finishes
// it, however many files are there.
TEST_F(ArchiveTest, AnUnpackingCutShortIsFinishedNextTime) {
  std::vector<std::pair<std::string, std::string>> members;
  for (int i = 0; i < 230; ++i) members.emplace_back("g" + std::to_string(i) + ".bmp", "picture");
  members.emplace_back("last.bmp", "last");
  MakeZip(Img(), members);
  for (int i = 0; i < 220; ++i) WriteFile(Tmp() / ("g" + std::to_string(i) + ".bmp"), "picture");
  ExtractPackagedResources(k, "*");
  EXPECT_EQ(ReadFile(Tmp() / "g229.bmp"), "picture");
  EXPECT_EQ(ReadFile(Tmp() / "last.bmp"), "last");

  fs::remove_all(Tmp());
  fs::create_directories(Tmp() / "last.bmp");  // in the way of its member, for root too
  ExtractPackagedResources(k, "*");
  EXPECT_EQ(ReadFile(Tmp() / "g229.bmp"), "picture");
  fs::remove(Tmp() / "last.bmp");
  ExtractPackagedResources(k, "*");
  EXPECT_EQ(ReadFile(Tmp() / "last.bmp"), "last");
}

TEST_F(ArchiveTest, MissingOrBrokenArchiveLeavesNothingAndModeWindowsUsesThePrivateFolder) {
  ExtractPackagedResources(k, "*");  // no korva.img at all
  EXPECT_TRUE(fs::is_directory(Tmp()));
  EXPECT_TRUE(fs::is_empty(Tmp()));
  WriteFile(Img(), "PK\x03\x04 this is not really a zip");
  ExtractPackagedResources(k, "IMPR.BMP");
  EXPECT_FALSE(fs::exists(Tmp() / "IMPR.BMP"));

  // Mode Private: the private folder, made again when something cleaned it away.
  MakeZip(Img(), {{"IMPR.BMP", "printer"}});
  k.config.TempDirMode = TempFolderMode::Private;
  k.config.TempFolder = PrivateTempFolder(k);
  fs::remove_all(k.config.TempFolder);
  ExtractPackagedResources(k, "IMPR.BMP");
  EXPECT_EQ(ReadFile(fs::path(k.config.TempFolder) / "IMPR.BMP"), "printer");
  EXPECT_EQ(fs::path(k.config.TempFolder).parent_path(), runtime);

  // Nowhere to unpack: nothing is written, not even into the current folder.
  k.config.TempFolder.clear();
  k.config.PrivateTempFolder.clear();
  ExtractPackagedResources(k, "IMPR.BMP");
  EXPECT_FALSE(fs::exists("IMPR.BMP"));
}

TEST_F(ArchiveTest, EnsurePrinterImagePutsTheBuiltInPictureInPlace) {
  MakeZip(Img(), {{"IMPR.BMP", "printer"}});
  UseResourceFolders();
  k.config.PrinterPaperImage = " missing.bmp ";
  EnsurePrinterImage(k);
  EXPECT_EQ(ReadFile(data / "Printers" / "classic.bmp"), "printer");
  EXPECT_EQ(k.config.PrinterPaperImage, "classic.bmp");
  EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Apparence", "Printer"), "classic.bmp");

  // An existing classic.bmp is not replaced; an existing picture is left as it is.
  WriteFile(data / "Printers" / "classic.bmp", "user's own");
  k.config.PrinterPaperImage = "";
  EnsurePrinterImage(k);
  EXPECT_EQ(ReadFile(data / "Printers" / "classic.bmp"), "user's own");
  WriteFile(data / "Printers" / "mine.bmp", "mine");
  k.config.PrinterPaperImage = "mine.bmp";
  EnsurePrinterImage(k);
  EXPECT_EQ(k.config.PrinterPaperImage, "mine.bmp");

  // No built-in picture to copy: the setting stays as it was.
  fs::remove(data / "Printers" / "classic.bmp");
  fs::remove_all(Tmp());
  fs::remove(Img());
  k.config.PrinterPaperImage = "gone.bmp";
  EnsurePrinterImage(k);
  EXPECT_EQ(k.config.PrinterPaperImage, "gone.bmp");
}

}  // namespace
}  // namespace korva::testing
