// Moving the settings between an ini file and the key store, the dated backups and the
// view buttons.
#include "config/store_transfer.h"

#include <algorithm>

#include "config/key_store.h"
#include "config/settings_store.h"
#include "config/text_editor.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

constexpr char kConfig[] = "Software\\Korva\\Emulateur\\Config\\";
constexpr char kLanguage[] = "Software\\Korva\\Emulateur\\Language\\";

class StoreTransferTest : public ConfigTest {
 protected:
  std::optional<std::string> Stored(const std::string& tree, const std::string& section, const std::string& key) {
    return RegistryQueryValue(k, tree + section, key);
  }
  fs::path Conventions() const { return data / "RAVuvo.ini"; }
  // Every file of a folder, by name.
  std::vector<std::string> FilesIn(const fs::path& folder) const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

const std::string kLong300(300, 'x');

// Windows-1252 bytes: "Départ", "é", "à".
const std::string kStoreIniBytes =
    "[Parametres]\r\n"
    "D\xE9part=Oui\r\n"
    "Long=" + kLong300 + "\r\n"
    "After=still here\r\n"
    "Empty=\r\n"
    "Path=C:\\Pgm,old\\a b.m59\r\n"
    "no equals sign here\r\n"
    "Spaced =  two blanks before \r\n"
    "[Special] \r\n"
    "Tempo=500\r\n";

TEST_F(StoreTransferTest, ImportTakesEveryKeyWholeAndSetsTheFileAside) {
  WriteFile(LocalIni(), kStoreIniBytes);
  WriteFile(data / "korva.sav", "an older copy");
  ASSERT_TRUE(ImportIniToRegistry(k));

  EXPECT_FALSE(fs::exists(LocalIni()));
  EXPECT_EQ(ReadFile(data / "korva.sav"), kStoreIniBytes);  // the older copy replaced
  EXPECT_EQ(GetConfigStore(k), "Register");

  EXPECT_EQ(Stored(kConfig, "Parametres", "Départ"), "Oui");
  EXPECT_EQ(Stored(kConfig, "Parametres", "Long"), kLong300);
  EXPECT_EQ(Stored(kConfig, "Parametres", "After"), "still here");
  EXPECT_EQ(Stored(kConfig, "Parametres", "Empty"), "");
  EXPECT_EQ(Stored(kConfig, "Parametres", "Path"), "C:\\Pgm,old\\a b.m59");
  // The key as the ini store read it, the value as it stood after "=".
  EXPECT_EQ(Stored(kConfig, "Parametres", "Spaced"), "  two blanks before ");
  EXPECT_EQ(Stored(kConfig, "Special", "Tempo"), "500");
  // The line without "=" wrote nothing.
  const auto values = RegistryValues(k, std::string(kConfig) + "Parametres");
  EXPECT_EQ(values.size(), 6u);
  // The settings read from the key store now.
  EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Parametres", "Long"), kLong300);
}

TEST_F(StoreTransferTest, ImportOfTheConfigFolderIniSetsItAsideThere) {
  WriteFile(UserIni(), "[Parametres]\r\nPause=250\r\n");
  ASSERT_TRUE(ImportIniToRegistry(k));
  EXPECT_EQ(Stored(kConfig, "Parametres", "Pause"), "250");
  EXPECT_FALSE(fs::exists(UserIni()));
  EXPECT_TRUE(fs::exists(user / "korva.sav"));
}

TEST_F(StoreTransferTest, ConventionsGoToTheLanguageTreeWithTheirCommas) {
  WriteFile(Conventions(), "[Verbs]\r\nV07=AB\r\n[Synonyms]\r\nV32=X/T, X:T,x<>t\r\n[Other]\r\nA=1\r\n");
  ASSERT_TRUE(ImportConventionsIniToRegistry(k));
  EXPECT_EQ(Stored(kLanguage, "Verbs", "V07"), "AB");
  EXPECT_EQ(Stored(kLanguage, "Synonyms", "V32"), "X/T, X:T,x<>t");
  EXPECT_EQ(Stored(kConfig, "Other", "A"), "1");
  EXPECT_FALSE(fs::exists(Conventions()));
  EXPECT_TRUE(fs::exists(data / "RAVuvo.sav"));
}

TEST_F(StoreTransferTest, AnImportThatFailsLeavesTheFileWhereItIs) {
  // A file that is no ini text.
  const std::string picture("BM\0\0[Verbs]\r\nV07=AB\r\n", 22);
  WriteFile(LocalIni(), picture);
  EXPECT_FALSE(ImportIniToRegistry(k));
  EXPECT_EQ(ReadFile(LocalIni()), picture);
  EXPECT_FALSE(fs::exists(data / "korva.sav"));

  // No file at all, or a folder of that name.
  EXPECT_FALSE(ImportConventionsIniToRegistry(k));
  fs::create_directories(Conventions());
  EXPECT_FALSE(ImportConventionsIniToRegistry(k));
  EXPECT_FALSE(fs::exists(data / "RAVuvo.sav"));

  // A key store that cannot be written: the settings would live nowhere.
  WriteFile(LocalIni(), kStoreIniBytes);
  k.config.env.UserConfigFolder.clear();
  EXPECT_FALSE(ImportIniToRegistry(k));
  EXPECT_EQ(ReadFile(LocalIni()), kStoreIniBytes);
  EXPECT_FALSE(fs::exists(data / "korva.sav"));

  // With the store itself in the key store there is no ini file to import.
  k.config.env.UserConfigFolder = user.string();
  fs::remove(LocalIni());
  EXPECT_FALSE(ImportIniToRegistry(k));
}

TEST_F(StoreTransferTest, ExportWritesEachKeyItsValuesAndASpaceLine) {
  RegistrySetValue(k, std::string(kConfig) + "PC100", "Font", "Courier");
  RegistrySetValue(k, std::string(kConfig) + "PC100", "Size", "12");
  RegistrySetValue(k, std::string(kConfig) + "Special", "Tempo", "500");
  ASSERT_TRUE(ExportRegistryToIniFiles(k, "1"));
  EXPECT_EQ(ReadFile(LocalIni()), "[PC100]\r\nFont=Courier\r\nSize=12\r\n \r\n[Special]\r\nTempo=500\r\n \r\n");
  // No Language tree: an empty file all the same.
  ASSERT_TRUE(fs::exists(Conventions()));
  EXPECT_EQ(ReadFile(Conventions()), "");
  // The key store is as it was.
  EXPECT_EQ(RegistryQueryValue(k, std::string(kConfig) + "Special", "Tempo"), "500");
}

TEST_F(StoreTransferTest, ExportOfNoKeyStoreWritesEmptyFiles) {
  ASSERT_FALSE(fs::exists(KeyStorePath(k)));
  ASSERT_TRUE(ExportRegistryToIniFiles(k, "1"));
  EXPECT_EQ(ReadFile(LocalIni()), "");
  EXPECT_EQ(ReadFile(Conventions()), "");
}

TEST_F(StoreTransferTest, ExportModeTwoPutsTheConfigTreeInTheConfigFolder) {
  RegistrySetValue(k, std::string(kConfig) + "Special", "Tempo", "500");
  RegistrySetValue(k, std::string(kLanguage) + "Verbs", "V07", "AB");
  ASSERT_TRUE(ExportRegistryToIniFiles(k, "2"));
  EXPECT_EQ(ReadFile(UserIni()), "[Special]\r\nTempo=500\r\n \r\n");
  EXPECT_EQ(ReadFile(Conventions()), "[Verbs]\r\nV07=AB\r\n \r\n");
  EXPECT_FALSE(fs::exists(LocalIni()));
}

TEST_F(StoreTransferTest, ExportKeepsAValueOnItsOwnLine) {
  // A hand-edited key store may hold a line break in a value: it must not add lines to the
  // ini file.
  RegistrySetValue(k, std::string(kConfig) + "Parametres", "Note", "one\r\n[Evil]\nX=1");
  ASSERT_TRUE(ExportRegistryToIniFiles(k, "1"));
  EXPECT_EQ(ReadFile(LocalIni()), "[Parametres]\r\nNote=one  [Evil] X=1\r\n \r\n");
}

TEST_F(StoreTransferTest, IniToKeyStoreToIniKeepsEveryValue) {
  WriteFile(LocalIni(), kStoreIniBytes);
  WriteFile(Conventions(), "[Verbs]\r\nV07=\xC9GL\r\n[Synonyms]\r\nV32=X/T,X:T\r\n");
  ASSERT_TRUE(ImportIniToRegistry(k));
  ASSERT_TRUE(ImportConventionsIniToRegistry(k));
  ASSERT_TRUE(ExportRegistryToIniFiles(k, "1"));

  // Windows-1252 again, every value whole (the 300 characters too, and what follows them).
  EXPECT_EQ(ReadFile(LocalIni()),
            "[Parametres]\r\nD\xE9part=Oui\r\nLong=" + kLong300 +
                "\r\nAfter=still here\r\nEmpty=\r\nPath=C:\\Pgm,old\\a b.m59\r\nSpaced=  two blanks before \r\n"
                " \r\n[Special]\r\nTempo=500\r\n \r\n");
  EXPECT_EQ(ReadFile(Conventions()), "[Verbs]\r\nV07=\xC9GL\r\n \r\n[Synonyms]\r\nV32=X/T,X:T\r\n \r\n");
  // The ini store reads what the key store held.
  EXPECT_EQ(GetConfigStore(k), LocalIni());
  EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Parametres", "Départ"), "Oui");

  // And back again: the same values in a fresh key store.
  fs::remove(KeyStorePath(k));
  ASSERT_TRUE(ImportIniToRegistry(k));
  EXPECT_EQ(Stored(kConfig, "Parametres", "Long"), kLong300);
  EXPECT_EQ(Stored(kConfig, "Parametres", "Empty"), "");
}

TEST_F(StoreTransferTest, ExportWritesUtf8WhenWindows1252WouldReadOtherwise) {
  // "É™" is C9 99 in Windows-1252, which reads as UTF-8 "ə": the file is written in UTF-8.
  RegistrySetValue(k, std::string(kConfig) + "Parametres", "Nom", "CAFÉ™");
  ASSERT_TRUE(ExportRegistryToIniFiles(k, "1"));
  EXPECT_EQ(ReadFile(LocalIni()), "[Parametres]\r\nNom=CAFÉ™\r\n \r\n");
}

TEST_F(StoreTransferTest, BackupOfTheLocalIniMakesDatedCopies) {
  host.localNow = {2024, 1, 31, 23, 59, 59};
  WriteFile(LocalIni(), "[Special]\r\nTempo=1\r\n");
  WriteFile(Conventions(), "[Verbs]\r\nV07=AB\r\n");
  BackupStore(k);
  EXPECT_EQ(ReadFile(data / "korva20240131235959.ini"), "[Special]\r\nTempo=1\r\n");
  EXPECT_EQ(ReadFile(data / "RAVuvo20240131235959.ini"), "[Verbs]\r\nV07=AB\r\n");
  EXPECT_FALSE(host.hourglass);
  EXPECT_TRUE(host.messages.empty());

  // A second backup in the same second replaces the first.
  WriteFile(LocalIni(), "[Special]\r\nTempo=2\r\n");
  BackupStore(k);
  EXPECT_EQ(ReadFile(data / "korva20240131235959.ini"), "[Special]\r\nTempo=2\r\n");
  EXPECT_EQ(FilesIn(data), (std::vector<std::string>{"RAVuvo.ini", "RAVuvo20240131235959.ini", "korva.ini",
                                                     "korva20240131235959.ini"}));

  // No conventions file: only korva.ini is copied.
  host.localNow = {2024, 2, 1, 0, 0, 5};
  fs::remove(Conventions());
  BackupStore(k);
  EXPECT_TRUE(fs::exists(data / "korva20240201000005.ini"));
  EXPECT_FALSE(fs::exists(data / "RAVuvo20240201000005.ini"));
}

TEST_F(StoreTransferTest, BackupOfTheConfigFolderIniCopiesOnlyKorvaIni) {
  host.localNow = {2025, 7, 4, 9, 8, 7};
  WriteFile(UserIni(), "[Special]\r\nTempo=3\r\n");
  WriteFile(Conventions(), "[Verbs]\r\nV07=AB\r\n");
  BackupStore(k);
  EXPECT_EQ(ReadFile(data / "korva20250704090807.ini"), "[Special]\r\nTempo=3\r\n");
  EXPECT_FALSE(fs::exists(data / "RAVuvo20250704090807.ini"));
  EXPECT_EQ(ReadFile(UserIni()), "[Special]\r\nTempo=3\r\n");
}

TEST_F(StoreTransferTest, BackupOfTheKeyStoreExportsBothTreesUnderDatedNames) {
  host.localNow = {2024, 12, 25, 1, 2, 3};
  RegistrySetValue(k, std::string(kConfig) + "Special", "Tempo", "500");
  RegistrySetValue(k, std::string(kLanguage) + "Verbs", "V07", "AB");
  BackupStore(k);
  EXPECT_EQ(ReadFile(data / "korva20241225010203.ini"), "[Special]\r\nTempo=500\r\n \r\n");
  EXPECT_EQ(ReadFile(data / "RAVuvo20241225010203.ini"), "[Verbs]\r\nV07=AB\r\n \r\n");
  EXPECT_FALSE(fs::exists(LocalIni()));  // the store stays where it was
  EXPECT_EQ(GetConfigStore(k), "Register");
}

TEST_F(StoreTransferTest, ViewOpensTheStoreInTheTextEditor) {
  struct Case {
    StoreOption option;
    std::string file;
  };
  const std::vector<Case> cases = {{StoreOption::LocalIni, LocalIni()}, {StoreOption::ConfigFolderIni, UserIni()}};
  for (const Case& c : cases) {
    host.started.clear();
    ViewStore(k, c.option);
    ASSERT_EQ(host.started.size(), 1u);
    EXPECT_EQ(host.started[0].program, kDefaultTextEditor);
    EXPECT_EQ(host.started[0].args, std::vector<std::string>{c.file});
  }
  // The user's own editor when one is chosen.
  WriteFile(LocalIni(), "[Programmes]\r\nHLPEditor= /usr/bin/gedit \r\n");
  host.started.clear();
  ViewStore(k, StoreOption::LocalIni);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, "/usr/bin/gedit");
}

TEST_F(StoreTransferTest, ViewOfTheKeyStoreUsesTheRegistryEditorAndKeepsIt) {
  ViewStore(k, StoreOption::Register);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, kDefaultTextEditor);
  EXPECT_EQ(host.started[0].args, std::vector<std::string>{KeyStorePath(k)});
  EXPECT_TRUE(fs::exists(KeyStorePath(k)));  // the editor has a file to open
  EXPECT_EQ(Stored(kConfig, "Programmes", "REGEditor"), kDefaultTextEditor);

  // A later call uses the command stored.
  WriteConfigValue(k, "Programmes", "REGEditor", "kate", "Register");
  host.started.clear();
  ViewStore(k, StoreOption::Register);
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].program, "kate");
  EXPECT_EQ(host.started[0].args, std::vector<std::string>{KeyStorePath(k)});
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(StoreTransferTest, AnEditorThatCannotStartIsNamedInAWarning) {
  host.startSucceeds = false;
  WriteFile(LocalIni(), "[Programmes]\r\nHLPEditor=nosuchedit\r\n");
  ViewStore(k, StoreOption::LocalIni);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find("(warning)"), std::string::npos);
  EXPECT_NE(host.messages[0].find("nosuchedit"), std::string::npos);
}

}  // namespace
}  // namespace korva::testing
