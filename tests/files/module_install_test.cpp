// Installing the library modules from pgm.zip beside the program: only the module program
// files arrive, under the data folder, and the catalogue is written only for what arrived.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "config/config_fixture.h"
#include "config/settings_store.h"
#include "docs/companion_files.h"
#include "files/module_install.h"
#include "files/module_programs.h"

namespace korva {
namespace {

namespace fs = std::filesystem;

using testing::MakeZip;

// Checks the installer by what it leaves behind. MakeZip puts a pgm.zip beside the program,
// InstallModulePrograms unpacks it, and the test looks at the files under the root, the [Modules]
// settings and the messages shown to the user. Where the full list of files is compared, a member
// that should have been refused shows up as an extra one. An installation happens only while the
// module folder is missing, so a test that wants one must start without it.
class ModuleInstallTest : public testing::ConfigTest {
 protected:
  fs::path Archive() const { return program / "pgm.zip"; }
  std::string Setting(const std::string& key) { return ReadConfigValue(k, GetConfigStore(k), "Modules", key); }
  // Every file under the root but the archives and the settings, relative to the root,
  // sorted (the settings are read through the store).
  std::vector<std::string> FilesWritten() const {
    std::vector<std::string> files;
    for (const auto& e : fs::recursive_directory_iterator(root)) {
      if (e.is_directory() || e.path().filename() == "pgm.zip" || e.path() == LocalIni()) continue;
      if (e.path().parent_path() == user) continue;
      files.push_back(fs::relative(e.path(), root).generic_string());
    }
    // Directories are walked in no defined order, so the lists compare only after sorting.
    std::sort(files.begin(), files.end());
    return files;
  }
  std::vector<std::string> Catalogue() {
    std::vector<std::string> entries;
    // All sixteen keys are read, so an entry too many shows as well as one missing.
    for (int i = 1; i <= 16; ++i) entries.push_back(Setting("Module" + std::to_string(i)));
    return entries;
  }
  static std::vector<std::string> Entries(std::vector<std::string> first) {
    // Pads with empty strings to match Catalogue: two entries give fourteen empty ones after them.
    first.resize(16);
    return first;
  }
};

TEST_F(ModuleInstallTest, OnlyModuleProgramFilesArriveAndTheCatalogueListsTheirModules) {
  // A member passes with a two-digit number from 01 to 30 and a known module code that matches its
  // folder, directly under that folder in PGM; t59, hlp and bmp pass as kinds, txt does not.
  // Letter case is ignored on the way in and made uniform on the way out: pgm/mu/mu-02.hlp arrives
  // as PGM/MU/MU-02.hlp.
  MakeZip(Archive(), {{"PGM/MU/MU-01.T59", "mu1"},
                      {"pgm/mu/mu-02.hlp", "help2"},
                      {"PGM/MU/MU-02.t59", "mu2"},
                      {"PGM/LE/LE-30.BMP", "bmp"},
                      {"PGM/LE/LE-01.t59", "le1"},
                      {"PGM/LE/LE-31.t59", "beyond"},
                      {"PGM/LE/LE-00.t59", "zero"},
                      {"PGM/LE/LE-1.t59", "one digit"},
                      {"PGM/LE/MU-03.t59", "another code"},
                      {"PGM/XX/XX-01.t59", "unknown module"},
                      {"PGM/MU/MU-03.txt", "other kind"},
                      {"PGM/MU/sub/MU-04.t59", "deeper"},
                      {"MU/MU-05.t59", "outside PGM"},
                      {"readme.txt", "x"}});
  InstallModulePrograms(k);

  EXPECT_EQ(FilesWritten(), (std::vector<std::string>{"data/PGM/LE/LE-01.t59", "data/PGM/LE/LE-30.bmp",
                                                      "data/PGM/MU/MU-01.t59", "data/PGM/MU/MU-02.hlp",
                                                      "data/PGM/MU/MU-02.t59"}));
  EXPECT_EQ(testing::ReadFile(data / "PGM/MU/MU-01.t59"), "mu1");
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Setting("Sous-Repertoire"), "Non");
  // The folder the installation made, in the letter case it has.
  EXPECT_EQ(Setting("Repertoire"), (data / "PGM").string());
  // No ML arrived: the first module that did is plugged.
  EXPECT_EQ(Setting("Chargé"), "LE");
  // Entries follow the module number, not the archive, where MU comes first.
  EXPECT_EQ(Catalogue(), Entries({"07 LE Leisure Module", "10 MU Math Utilities"}));
}

TEST_F(ModuleInstallTest, TheMasterLibraryIsPluggedWhenItArrives) {
  MakeZip(Archive(), {{"PGM/MU/MU-01.t59", "mu"}, {"PGM/ML/ML-01.t59", "ml"}, {"PGM/QM/QM-02.t59", "qm"}});
  InstallModulePrograms(k);
  EXPECT_EQ(Setting("Chargé"), "ML");
  EXPECT_EQ(Catalogue(), Entries({"01 ML Master Library", "10 MU Math Utilities", "14 QM QM Messages"}));
}

TEST_F(ModuleInstallTest, HostileMembersWriteNothingOutsideTheInstalledTree) {
  // Six names that climb or are absolute, a link member and one ordinary member last. That last
  // one must still arrive, so a refused member is passed over and does not end the installation.
  MakeZip(Archive(), {{"../PGM/MU/MU-01.t59", "climbed"},
                      {"PGM/MU/../../MU-02.t59", "climbed"},
                      {"PGM/../../PGM/MU/MU-03.t59", "climbed"},
                      {(root / "PGM/MU/MU-04.t59").string(), "absolute"},
                      {"\\PGM\\MU\\MU-05.t59", "absolute"},
                      {"C:/PGM/MU/MU-06.t59", "drive"},
                      {"PGM/MU/MU-07.t59", root.string()},
                      {"PGM/MU/MU-08.t59", "kept"}});
  // MU-07 becomes a link member naming the root.
  testing::MakeZipMemberALink(Archive(), "PGM/MU/MU-07.t59");

  InstallModulePrograms(k);
  EXPECT_EQ(FilesWritten(), std::vector<std::string>{"data/PGM/MU/MU-08.t59"});
  // A link to the root counts as a directory in FilesWritten, which leaves directories out, so it
  // needs a check of its own. is_symlink looks at the entry itself and not at its target.
  EXPECT_FALSE(fs::is_symlink(data / "PGM/MU/MU-07.t59"));
}

TEST_F(ModuleInstallTest, AnExistingModuleFolderIsLeftAlone) {
  MakeZip(Archive(), {{"PGM/MU/MU-01.t59", "mu"}});
  struct Case {
    const char* name;
    std::string repertoire;
    fs::path present;
  };
  const Case cases[] = {
      {"default folder", "", data / "pgm"},
      {"default folder in capitals", "  ", data / "PGM"},
      {"a folder of the user's", (root / "mine").string(), root / "mine"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is empty: its being there is enough to stop the installation.
    fs::create_directories(c.present);
    k.files.ModuleFolder = c.repertoire;
    InstallModulePrograms(k);
    EXPECT_EQ(FilesWritten(), std::vector<std::string>{});
    EXPECT_EQ(Setting("Repertoire"), "");
    EXPECT_TRUE(host.messages.empty());
    // Without this the default folder of one case would still be there for the next.
    fs::remove_all(c.present);
  }
}

TEST_F(ModuleInstallTest, AMissingModuleFolderIsInstalledUnderTheDataFolderOnce) {
  MakeZip(Archive(), {{"PGM/MU/MU-01.t59", "mu"}});
  k.files.ModuleFolder = (root / "gone").string();
  InstallModulePrograms(k);
  EXPECT_TRUE(fs::exists(data / "PGM/MU/MU-01.t59"));
  EXPECT_FALSE(fs::exists(root / "gone"));
  EXPECT_EQ(Setting("Repertoire"), (data / "PGM").string());

  // The folder just written counts as there from now on.
  k.files.ModuleFolder = Setting("Repertoire");
  // Acts as a marker: a second installation would write "10 MU Math Utilities" over it.
  WriteConfigValue(k, "Modules", "Module1", "12 XY Mine", GetConfigStore(k));
  InstallModulePrograms(k);
  EXPECT_EQ(Setting("Module1"), "12 XY Mine");
}

TEST_F(ModuleInstallTest, WithoutModuleFilesTheUserIsToldOnceAndNothingIsWritten) {
  struct Case {
    const char* name;
    bool archive;
    std::string bytes;
    std::vector<std::pair<std::string, std::string>> members;
  };
  const Case cases[] = {
      {"no archive", false, "", {}},
      {"not an archive", true, "PK\x03\x04 not really", {}},
      {"no module program", true, "", {{"PGM/MU/MU-01.txt", "other kind"}, {"PGM/MU/MU-40.t59", "beyond"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty data folder and no archive, so nothing from the case before
    // can count.
    fs::remove_all(data);
    fs::create_directories(data);
    fs::remove(Archive());
    host.messages.clear();
    // No members means the raw bytes are the file: they begin like a zip but hold no archive.
    if (c.archive && c.members.empty()) testing::WriteFile(Archive(), c.bytes);
    if (c.archive && !c.members.empty()) MakeZip(Archive(), c.members);

    InstallModulePrograms(k);
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(FilesWritten(), std::vector<std::string>{});
    EXPECT_EQ(Setting("Repertoire"), "");
    EXPECT_EQ(Setting("Module1"), "");
  }
}

TEST_F(ModuleInstallTest, TheWarningSpeaksTheUsersLanguage) {
  k.config.LanguageCode = "FR";
  InstallModulePrograms(k);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("Les modules"), std::string::npos) << host.messages[0];
}

TEST_F(ModuleInstallTest, AnArchiveInTheCurrentFolderIsNotUsed) {
  const fs::path elsewhere = root / "elsewhere";
  fs::create_directories(elsewhere);
  MakeZip(elsewhere / "pgm.zip", {{"PGM/MU/MU-01.t59", "mu"}});
  const fs::path before = fs::current_path();
  fs::current_path(elsewhere);
  InstallModulePrograms(k);
  // The current folder belongs to the whole process, so it is put back before the checks and later
  // tests do not run inside a temporary folder.
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(data / "PGM"));
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(ModuleInstallTest, TheShippedArchiveInstallsOurOwnModules) {
  k.config.env.ProgramFolder = KORVA_PROGRAM_DIR;
  InstallModulePrograms(k);
  for (const char* file : {"PGM/MU/MU-01.t59", "PGM/MU/MU-05.hlp", "PGM/LE/LE-01.t59", "PGM/LE/LE-01.hlp"})
    EXPECT_TRUE(fs::exists(data / file)) << file;
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(Setting("Chargé"), "LE");
  EXPECT_EQ(Catalogue(), Entries({"07 LE Leisure Module", "10 MU Math Utilities"}));

  // A program of the installed tree runs with its help, title and key labels.
  k.files.ModuleFolder = Setting("Repertoire");
  // Installing plugged LE in the settings; the code is set here by hand to run a program of MU.
  k.program.call.LoadedModuleCode = "MU";
  LoadPluggedModuleProgram(k, "2");
  // The help and labels below belong to the loaded program, so the test stops if loading failed.
  ASSERT_TRUE(k.machine.run.InModuleProgram);
  LoadProgramHelpAndLabels(k);
  EXPECT_EQ(k.skins.LabelPrg.Caption, "MU-02 GCD and LCM");
  // The labels count from key A at 0, so index 2 is C, the key the help example uses to get 12
  // from 84 and 36.
  EXPECT_EQ(k.skins.LabelEti[2].Caption, "GCD");
  EXPECT_NE(k.docs.HelpText.find("Example: 84 A 36 B C gives 12"), std::string::npos);
}

}  // namespace
}  // namespace korva
