// Writing every setting at exit, the temporary folder by its mode, and the ini tidy.
#include "config/save_configuration.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>

#include "config/config_fixture.h"
#include "config/ini_file.h"
#include "config/key_store.h"
#include "config/load_configuration.h"
#include "config/paths.h"
#include "config/settings_keys.h"
#include "config/settings_store.h"

namespace korva::testing {
namespace {

using R = ReadingRule;

const fs::path kGolden = fs::path(__FILE__).parent_path() / "golden";

// A stored text other than the default, for every rule: one of its variable's values where
// the variable holds a choice of a few.
std::string NonDefault(const SettingKey& key, const fs::path& root) {
  if (std::string_view(key.key) == "Ecran") return "680";
  if (std::string_view(key.key) == "Largeur") return "2";
  switch (key.rule) {
    case R::Text: case R::Trimmed: return std::string("v") + key.key;
    case R::OTrue: return "Oui";
    case R::NFalse: return "Non";
    case R::WholeNumber: return "7";
    case R::SingleNumber: return "9.75";
    case R::OptionalSingle: return "33";
    case R::Colour: return "123";
    case R::TempDir: return "Local";
    case R::Mode: return "RPN";
    case R::ChoixCoul: return "Ini";
    case R::Langue: return "EN";
    case R::SlideSpeed: return "20";
    case R::Calc: return "58";
    case R::Op17: return "Auto";
    case R::Browser: return "Interne";
    case R::StartLst: return "Append";
    case R::Diodes: return "Green";
    case R::RepFic: return (root / "prints").string() + "/";
    case R::Debug: return "STO";
    case R::PositAdv: return "R";
    case R::ThemeChoice: return "Dark";
    case R::FolderName: return std::string("dir") + key.key;
    case R::DocVersion: return "2";
    case R::PrinterIndex: return "1";
  }
  return "";
}

// Keys their own forms write at once, which the exit leaves as they are.
bool WrittenByItsForm(const SettingKey& key) {
  const std::string section = key.section;
  const std::string name = key.key;
  return section == "Programmes" || section == "Documentation" || name == "Tempo" || name == "AutoLoad" ||
         name == "Browser" || name == "StartLst" || name.rfind("Default", 0) == 0;
}

class SaveConfigurationTest : public ConfigTest {
 protected:
  // Start-up as far as the settings go.
  void Load(Korva& calc) {
    ResolveTempFolder(calc);
    InitResourceFolders(calc);
    LoadConfiguration(calc);
  }
  void UseSameDesktop(Korva& other) {
    other.config.env = k.config.env;
    other.config.DataFolder = k.config.DataFolder;
  }
};

TEST_F(SaveConfigurationTest, EverySettingComesBackAfterSaveAndLoad) {
  std::map<std::string, std::string> sections;
  for (const SettingKey& key : SettingKeys())
    sections[key.section] += std::string(key.key) + "=" + NonDefault(key, root) + "\n";
  std::string ini;
  for (const auto& [name, body] : sections) ini += "[" + name + "]\n" + body;

  for (const bool overOriginal : {true, false}) {
    SCOPED_TRACE(overOriginal ? "saved over the loaded file" : "saved into an empty file");
    WriteFile(LocalIni(), ini);
    FakeHost firstHost;
    Korva first{firstHost};
    UseSameDesktop(first);
    Load(first);
    // The model comes from the continuous memory, which is read after the settings.
    first.program.partition.CalculatorModel = "8";
    if (!overOriginal) WriteFile(LocalIni(), "");
    SaveConfiguration(first);

    FakeHost secondHost;
    Korva second{secondHost};
    UseSameDesktop(second);
    Load(second);
    const auto keys = SettingKeys();
    for (std::size_t i = 0; i < keys.size(); ++i) {
      if (!overOriginal && WrittenByItsForm(keys[i])) continue;
      EXPECT_EQ(second.config.SettingsAsLoaded[i], first.config.SettingsAsLoaded[i])
          << keys[i].section << " " << keys[i].key;
      EXPECT_EQ(second.config.SettingsAsLoaded[i], ApplyReadingRule(keys[i], NonDefault(keys[i], root), {}).text)
          << keys[i].section << " " << keys[i].key;
    }
  }
}

TEST_F(SaveConfigurationTest, ANewFileHasItsSectionsInTheOrderOfTheExit) {
  WriteFile(LocalIni(), "");
  Load(k);
  SaveConfiguration(k);
  std::vector<std::string> expected = {"Special", "Names",   "PC100", "Parametres", "Apparence", "FicPrt",
                                       "Carte",   "Boutons", "Sons",  "Modules",    "Trace",     "Positions"};
  EXPECT_EQ(ReadIniSectionNames(LocalIni()), expected);
  // A resource folder inside the data folder is kept relative to it.
  EXPECT_EQ(ReadIniValue(LocalIni(), "Names", "Skins"), "Skins");
}

TEST_F(SaveConfigurationTest, ModuleNamesCloseUpTheirGaps) {
  WriteFile(LocalIni(), "[Modules]\nModule1=ML\nModule3=\nModule4=PPX\n");
  Load(k);
  SaveConfiguration(k);
  EXPECT_EQ(ReadIniValue(LocalIni(), "Modules", "Module2"), "PPX");
  EXPECT_EQ(ReadIniValue(LocalIni(), "Modules", "Module3"), "");
}

TEST_F(SaveConfigurationTest, TheWindowPlaceIsKeptOnlyInTheNormalStateAndOnScreen) {
  struct Case {
    bool normal;
    int top, left;
    std::string storedTop, storedLeft;
  };
  // Screen 1000 x 800 twips, window 300 x 200.
  const Case cases[] = {
      {true, 100, 50, "100", "50"},
      {true, 700, 900, "600", "700"},  // past the bottom and right edges: moved back
      {true, -40, -10, "0", "0"},      // above and left of the screen
      {false, 700, 900, "11", "22"},   // minimised: the stored place stays
  };
  for (const Case& c : cases) {
    WriteFile(LocalIni(), "[Parametres]\nTop=11\nLeft=22\n");
    Load(k);
    k.config.WindowAtExit = {true, c.normal, c.top, c.left, 300, 200, 1000, 800};
    SaveConfiguration(k);
    EXPECT_EQ(ReadIniValue(LocalIni(), "Parametres", "Top"), c.storedTop) << c.top;
    EXPECT_EQ(ReadIniValue(LocalIni(), "Parametres", "Left"), c.storedLeft) << c.left;
  }
}

TEST_F(SaveConfigurationTest, TheTemporaryModeRemovesOnlyWhatTheArchiveUnpacked) {
  MakeZip(program / "korva.img", {{"IMPR.BMP", "bmp"}, {"sub/tool.ini", "ini"}});
  const fs::path tempDir = data / "TempDir";
  struct Case {
    const char* mode;
    bool removed;
  };
  for (const Case& c : {Case{"Temporary", true}, Case{"Local", false}, Case{"", false}}) {
    SCOPED_TRACE(c.mode);
    WriteFile(LocalIni(), std::string("[Special]\nTempDir=") + c.mode + "\n");
    Load(k);
    ExtractPackagedResources(k, "*");
    WriteFile(tempDir / "IMPR.BMP", "bmp");
    SaveConfiguration(k);
    EXPECT_EQ(fs::exists(tempDir), !c.removed);
    fs::remove_all(tempDir);
  }

  // A file the program did not unpack stays, and so does its folder.
  WriteFile(LocalIni(), "[Special]\nTempDir=Temporary\n");
  Load(k);
  ExtractPackagedResources(k, "*");
  WriteFile(tempDir / "mine.txt", "user");
  SaveConfiguration(k);
  EXPECT_FALSE(fs::exists(tempDir / "IMPR.BMP"));
  EXPECT_TRUE(fs::exists(tempDir / "mine.txt"));

  // A temporary folder left empty never reaches the current folder's files.
  WriteFile(data / "keep.bmp", "x");
  WriteFile(data / "IMPR.BMP", "x");
  Load(k);
  k.config.TempFolder.clear();
  SaveConfiguration(k);
  EXPECT_TRUE(fs::exists(data / "IMPR.BMP"));
  EXPECT_TRUE(fs::exists(data / "keep.bmp"));
}

TEST_F(SaveConfigurationTest, AValueCannotAddLines) {
  WriteFile(LocalIni(), "");
  Load(k);
  k.skins.SkinName = "Blue\r\n[Special]\nTempDir=Temporary";
  SaveConfiguration(k);
  EXPECT_EQ(ReadIniValue(LocalIni(), "Special", "TempDir"), "Windows");
  const std::string stored = ReadIniValue(LocalIni(), "Apparence", "Skin").value_or("");
  EXPECT_EQ(stored.find('\n'), std::string::npos);
  EXPECT_NE(stored.find("TempDir=Temporary"), std::string::npos);  // nothing cut
}

TEST(TidyIniText, AMessyFileBecomesItsGoldenForm) {
  const std::string messy = ReadFile(kGolden / "messy.ini");
  std::vector<IniKeyName> obsolete;
  const auto tidy = TidyIniText(messy, &obsolete);
  ASSERT_TRUE(tidy);
  EXPECT_EQ(*tidy, ReadFile(kGolden / "messy.tidy.ini"));
  EXPECT_EQ(obsolete, (std::vector<IniKeyName>{{"Old", "A"}, {"PC100", "OldFont"}}));
  // Tidy once, tidy for good.
  EXPECT_EQ(TidyIniText(*tidy), tidy);
}

TEST(TidyIniText, EdgesOfTheFile) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"", ""},
      {"[A]\nx=1\n[B]", " \n[A]\nx=1\n \n[B]\n"},        // LF kept; an empty last section stays
      {"[A]\n[B]\ny=2", " \n[B]\ny=2\n"},                // an empty section in between goes
      {"\r\n\r\n  k = v  \r\n", "k = v\r\n"},            // before any section
      {"[A]\r\nB=obsolete parameter\r\n", " \r\n[A]\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(TidyIniText(c.in), c.out) << c.in;
  EXPECT_FALSE(TidyIniText(std::string("[A]\0x", 5)));
}

TEST_F(SaveConfigurationTest, CompactIniFileTidiesTheStoreAndDeletesObsoleteRegistryValues) {
  WriteFile(LocalIni(), ReadFile(kGolden / "messy.ini"));
  RegistrySetValue(k, ConfigRegistryKey("Old"), "A", "1");
  const auto tempBefore = std::distance(fs::directory_iterator(temp), fs::directory_iterator());
  GetConfigStore(k);
  CompactIniFile(k);
  EXPECT_EQ(ReadFile(LocalIni()), ReadFile(kGolden / "messy.tidy.ini"));
  EXPECT_FALSE(RegistryQueryValue(k, ConfigRegistryKey("Old"), "A"));
  // Nothing goes through the shared temporary folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(temp), fs::directory_iterator()), tempBefore);
}

TEST_F(SaveConfigurationTest, AKillBeforeTheRenameLeavesTheOldFileWhole) {
  const std::string messy = ReadFile(kGolden / "messy.ini");
  WriteFile(LocalIni(), messy);
  GetConfigStore(k);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Writing past this size kills the process (SIGXFSZ) while the temporary file is
    // being written, before it could be renamed over the store.
    const rlimit limit{16, 16};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    CompactIniFile(k);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
  EXPECT_EQ(ReadFile(LocalIni()), messy);
  // The next run tidies it as usual.
  CompactIniFile(k);
  EXPECT_EQ(ReadFile(LocalIni()), ReadFile(kGolden / "messy.tidy.ini"));
}

}  // namespace
}  // namespace korva::testing
