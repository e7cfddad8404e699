// Where settings live, how a file argument is routed, the key store and the temp folder.
#include "config/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include "config/kept_files.h"
#include "config/key_store.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

class SettingsStoreTest : public ConfigTest {};

TEST_F(SettingsStoreTest, StoreIsTheLocalIniThenTheUserIniThenTheKeyStore) {
  struct Case {
    bool local, user;
    std::string store, iniFilePath;
  };
  const std::vector<Case> cases = {
      {true, false, LocalIni(), LocalIni()},
      {false, true, "korva.ini", "korva.ini"},
      {true, true, LocalIni(), LocalIni()},
      {false, false, "Register", "korva.ini"},
  };
  for (const Case& c : cases) {
    fs::remove(LocalIni());
    fs::remove(UserIni());
    if (c.local) WriteFile(LocalIni(), "[Parametres]\r\nPause=1\r\n");
    if (c.user) WriteFile(UserIni(), "[Parametres]\r\nPause=2\r\n");
    EXPECT_EQ(GetConfigStore(k), c.store) << c.local << c.user;
    EXPECT_EQ(k.config.IniFilePath, c.iniFilePath) << c.local << c.user;
  }
}

TEST_F(SettingsStoreTest, AKorvaIniThatCannotBeReadCountsAsAbsent) {
  fs::create_directories(LocalIni());  // a folder of that name
  WriteFile(UserIni(), "[Parametres]\r\nPause=2\r\n");
  EXPECT_EQ(GetConfigStore(k), "korva.ini");
  EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Parametres", "Pause"), "2");
}

TEST_F(SettingsStoreTest, NothingIsCached) {
  EXPECT_EQ(GetConfigStore(k), "Register");
  WriteFile(LocalIni(), "[Special]\r\nTempo=300\r\n");
  EXPECT_EQ(GetConfigStore(k), LocalIni());
  EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Special", "Tempo"), "300");
  fs::remove(LocalIni());
  EXPECT_EQ(GetConfigStore(k), "Register");
}

// The key store is parsed again only when its bytes change: an edit of the same length, a
// moment later, by hand or by another calculator, is read all the same.
TEST_F(SettingsStoreTest, TheKeyStoreIsReadAnewWhenItsFileChanged) {
  WriteConfigRegistryValue(k, "Special", "Tempo", "300");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "300");
  std::string bytes = ReadFile(KeyStorePath(k));
  const std::size_t at = bytes.find("\"300\"");
  ASSERT_NE(at, std::string::npos);
  WriteFile(KeyStorePath(k), bytes.replace(at, 5, "\"250\""));
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "250");

  FakeHost otherHost;
  Korva other(otherHost);
  other.config.env = k.config.env;
  WriteConfigRegistryValue(other, "Special", "Tempo", "400");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "400");
  fs::remove(KeyStorePath(k));
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "");
}

// While a read scope holds the store, the calculator's own writes and the files it keeps
// aside are seen at once; what changed behind its back is seen once the scope ends.
TEST_F(SettingsStoreTest, AReadScopeSeesTheCalculatorsOwnChangesAndLooksAgainWhenItEnds) {
  WriteConfigRegistryValue(k, "Special", "Tempo", "300");
  {
    const SettingsReadScope held(k);
    EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Special", "Tempo"), "300");
    WriteConfigValue(k, "Special", "Tempo", "250", GetConfigStore(k));
    EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Special", "Tempo"), "250");
    {
      const SettingsReadScope inner(k);
      DeleteConfigRegistryValue(k, "Special", "Tempo");
    }
    EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Special", "Tempo"), "");
    WriteFile(LocalIni(), "[Special]\r\nTempo=100\r\n");
  }
  EXPECT_EQ(GetConfigStore(k), LocalIni());
  EXPECT_EQ(ReadConfigValue(k, GetConfigStore(k), "Special", "Tempo"), "100");
  {
    const SettingsReadScope held(k);
    EXPECT_EQ(GetConfigStore(k), LocalIni());
    KeepStateFileAside(k, LocalIni(), StateFileProblem::NotUnderstood);
    EXPECT_EQ(GetConfigStore(k), "Register");
    EXPECT_EQ(k.config.IniFilePath, "korva.ini");
  }
}

TEST_F(SettingsStoreTest, WithTheKeyStoreOnlyTheStoreFileIsRedirected) {
  ASSERT_EQ(GetConfigStore(k), "Register");
  WriteConfigRegistryValue(k, "Apparence", "Theme", "from-key-store");

  // The store's own names go to the key store...
  for (const std::string& file : {std::string("Register"), std::string("korva.ini"), std::string("KORVA.INI"),
                                  k.config.IniFilePath, LocalIni(), (data / "KORVA.ini").string()}) {
    EXPECT_EQ(ReadConfigValue(k, file, "Apparence", "Theme"), "from-key-store") << file;
  }
  // ... every other file is read as itself, whatever its name holds.
  const std::string theme = (data / "Themes" / "blue.thm").string();
  WriteFile(theme, "[Apparence]\r\nTheme=blue\r\n");
  WriteFile(data / "old_korva.ini", "[Apparence]\r\nTheme=old\r\n");
  WriteFile(data / "korva.ini.bak", "[Apparence]\r\nTheme=bak\r\n");
  EXPECT_EQ(ReadConfigValue(k, theme, "Apparence", "Theme"), "blue");
  EXPECT_EQ(ReadConfigValue(k, (data / "old_korva.ini").string(), "Apparence", "Theme"), "old");
  EXPECT_EQ(ReadConfigValue(k, (data / "korva.ini.bak").string(), "Apparence", "Theme"), "bak");
  EXPECT_EQ(ReadConfigValue(k, (data / "sub" / "korva.ini").string(), "Apparence", "Theme"), "");

  EXPECT_EQ(WriteConfigValue(k, "Apparence", "Theme", "red", theme), "1");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Apparence", "Theme"), "from-key-store");
  EXPECT_EQ(WriteConfigValue(k, "Apparence", "Theme", "green", "Register"), "");
  EXPECT_EQ(ReadConfigValue(k, theme, "Apparence", "Theme"), "red");
  EXPECT_FALSE(fs::exists(LocalIni()));
}

TEST_F(SettingsStoreTest, WithAnIniStoreEveryNameOfTheStoreReadsThatFile) {
  WriteFile(LocalIni(), "[Special]\r\nTempo=300\r\n");
  const std::string store = GetConfigStore(k);
  EXPECT_EQ(ReadConfigValue(k, store, "Special", "Tempo"), "300");
  // "Register" while an ini file is the store means that file, not a file named Register.
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "300");
  EXPECT_EQ(WriteConfigValue(k, "Special", "Tempo", "400", "Register"), "1");
  EXPECT_EQ(ReadConfigValue(k, store, "Special", "Tempo"), "400");
  EXPECT_FALSE(fs::exists(data / "Register"));
  EXPECT_FALSE(fs::exists(KeyStorePath(k)));
  // The bare name is the per-user config folder's korva.ini, as a bare private-profile
  // name is the Windows folder's.
  EXPECT_EQ(WriteConfigValue(k, "Special", "Tempo", "9", "korva.ini"), "1");
  EXPECT_EQ(ReadFile(UserIni()), "[Special]\r\nTempo=9\r\n");
}

TEST_F(SettingsStoreTest, AFailedFileWriteAnswersZero) {
  EXPECT_EQ(WriteConfigValue(k, "A", "B", "C", (data / "missing-folder" / "x.ini").string()), "0");
  EXPECT_FALSE(fs::exists(data / "missing-folder"));
}

TEST_F(SettingsStoreTest, ManyKeyStoreValuesAreWrittenInOneWriteAndNotAtAllWhenNothingChanged) {
  ASSERT_EQ(GetConfigStore(k), "Register");
  const std::vector<IniWrite> writes{{"Parametres", "Pause", "700"},
                                     {"Apparence", "Theme", "green"},
                                     {"Verbs", "12", "ABC"}};
  WriteConfigValues(k, writes, "Register");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Parametres", "Pause"), "700");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Apparence", "Theme"), "green");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Verbs", "12"), "ABC");

  // A whole write replaces the file: the same file afterwards means it was left alone.
  struct stat before {};
  ASSERT_EQ(::stat(KeyStorePath(k).c_str(), &before), 0);
  WriteConfigValues(k, writes, "Register");
  struct stat after {};
  ASSERT_EQ(::stat(KeyStorePath(k).c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino);

  WriteConfigValues(k, {{"Parametres", "Pause", "800"}}, "Register");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Parametres", "Pause"), "800");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Apparence", "Theme"), "green");
}

TEST_F(SettingsStoreTest, VerbsAndSynonymsLiveUnderTheLanguageKeyInExactCase) {
  WriteConfigValue(k, "Verbs", "12", "ABC", "Register");
  WriteConfigValue(k, "verbs", "12", "xyz", "Register");
  WriteConfigValue(k, "Synonyms", "12", "A,B", "Register");
  EXPECT_EQ(RegistryQueryValue(k, "Software\\Korva\\Emulateur\\Language\\Verbs", "12"), "ABC");
  EXPECT_EQ(RegistryQueryValue(k, "Software\\Korva\\Emulateur\\Config\\verbs", "12"), "xyz");
  EXPECT_EQ(RegistryQueryValue(k, "Software\\Korva\\Emulateur\\Language\\Synonyms", "12"), "A,B");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Verbs", "12"), "ABC");
  EXPECT_EQ(ReadConfigValue(k, "Register", "verbs", "12"), "xyz");
}

TEST_F(SettingsStoreTest, ReadRegistryStringMarksItsAnswerByMode) {
  const std::string key = "Software\\Korva\\Emulateur\\Config\\Parametres";
  EXPECT_EQ(ReadRegistryString(k, "1", key, "Pause"), std::string(1, '\0'));
  EXPECT_EQ(ReadRegistryString(k, "2", key, "Pause"), "NotFound");
  WriteConfigRegistryValue(k, "Parametres", "Pause", "abc");
  EXPECT_EQ(ReadRegistryString(k, "1", key, "Pause"), std::string("abc\0", 4));
  EXPECT_EQ(ReadRegistryString(k, "2", key, "Pause"), "abc");
  // An empty value is present: mode 1 gives the NUL marker alone, mode 2 the empty text.
  WriteConfigRegistryValue(k, "Parametres", "Pause", "");
  EXPECT_EQ(ReadRegistryString(k, "2", key, "Pause"), "");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Parametres", "Pause"), "");

  // Long values are read whole, and trimmed like every other.
  const std::string longValue = "  " + std::string(300, 'v') + "  ";
  WriteConfigValue(k, "Modules", "Repertoire", longValue, "Register");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Modules", "Repertoire"), std::string(300, 'v'));

  // The shell folders the other subsystems ask for.
  const std::string shell = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
  EXPECT_EQ(ReadRegistryString(k, "2", shell, "Fonts"), k.config.env.FontsFolder);
  EXPECT_EQ(ReadRegistryString(k, "2", shell, "Personal"), k.config.env.DocumentsFolder);
  EXPECT_EQ(ReadRegistryString(k, "2", shell, "Desktop"), "NotFound");
}

TEST_F(SettingsStoreTest, KeyStoreKeepsAnyTextAndItsOrderAcrossCalculators) {
  const std::string tricky = "C:\\Tools\\\"edit\".exe\tΩ\r\nnext [line] = ; é\x01";
  WriteConfigRegistryValue(k, "Special", "Tempo", "300");
  WriteConfigRegistryValue(k, "Parametres", "Pause", "500");
  WriteConfigRegistryValue(k, "Parametres", "Editeur", tricky);
  WriteConfigRegistryValue(k, "PC100", "Font", "Courier");
  WriteConfigRegistryValue(k, "parametres", "PAUSE", "600");  // same key and value, other case

  FakeHost otherHost;
  Korva other(otherHost);
  other.config.env = k.config.env;
  const std::string config = "Software\\Korva\\Emulateur\\Config";
  EXPECT_EQ(RegistrySubKeys(other, config), (std::vector<std::string>{"Special", "Parametres", "PC100"}));
  const auto values = RegistryValues(other, config + "\\Parametres");
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(values[0], (std::pair<std::string, std::string>{"Pause", "600"}));
  EXPECT_EQ(values[1].second, tricky);
  // The file is Windows-1252 text like every file we write.
  const std::string bytes = ReadFile(KeyStorePath(k));
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
  EXPECT_NE(bytes.find("[Software\\Korva\\Emulateur\\Config\\Parametres]"), std::string::npos);

  DeleteConfigRegistryValue(k, "Parametres", "editeur");
  EXPECT_EQ(ReadRegistryString(k, "2", config + "\\Parametres", "Editeur"), "NotFound");
  DeleteConfigRegistryKey(k, "Special");
  EXPECT_EQ(RegistrySubKeys(k, config), (std::vector<std::string>{"Parametres", "PC100"}));
  // Deleting what is not there does nothing.
  DeleteConfigRegistryKey(k, "Special");
  DeleteConfigRegistryValue(k, "Nothing", "Here");
  EXPECT_EQ(RegistrySubKeys(k, config), (std::vector<std::string>{"Parametres", "PC100"}));
  // A key with sub-keys is not deleted.
  EXPECT_FALSE(RegistryDeleteKey(k, "Software\\Korva", "Emulateur"));
}

TEST_F(SettingsStoreTest, ACorruptKeyStoreReadsEmptyAndIsSetAsideOnTheNextWrite) {
  const std::string junk =
      std::string("\0\xFF", 2) + "[Software\\Korva\\Emulateur\\Config\\Special]\n\"Tempo\"=\"1\"\n";
  WriteFile(KeyStorePath(k), junk);
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "");
  WriteConfigRegistryValue(k, "Special", "Tempo", "2");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "2");
  EXPECT_EQ(ReadFile(KeyStorePath(k) + ".corrupt"), junk);

  // Text the reader does not understand is skipped, the rest is read.
  WriteFile(KeyStorePath(k),
             "garbage\n[Software\\Korva\\Emulateur\\Config\\Special\n\"Tempo\"=\"3\"\n"
             "[Software\\Korva\\Emulateur\\Config\\Special]\n\"Tempo\"=\"4\"\n\"Bad\"=\"unterminated\n");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Tempo"), "4");
  EXPECT_EQ(ReadConfigValue(k, "Register", "Special", "Bad"), "");
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedOnceARun) {
  // A folder that cannot be made (a file stands in its way) fails even for root.
  WriteFile((root / "plain").string(), "x");
  const std::string lost = (root / "plain" / "korva.ini").string();
  EXPECT_EQ(WriteConfigValue(k, "Parametres", "Pause", "500", lost), "0");
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_NE(host.messages[0].find(lost), std::string::npos);
  EXPECT_EQ(WriteConfigValue(k, "Parametres", "Pause", "600", lost), "0");
  k.config.env.UserConfigFolder = (root / "plain" / "config").string();
  WriteConfigRegistryValue(k, "Parametres", "Pause", "700");
  EXPECT_EQ(host.messages.size(), 1u);

  // A write that succeeds says nothing.
  Korva fresh(host);
  fresh.config = k.config;
  fresh.config.WriteFailureReported = false;
  EXPECT_EQ(WriteConfigValue(fresh, "Parametres", "Pause", "500", (data / "other.ini").string()), "1");
  EXPECT_EQ(host.messages.size(), 1u);
}

TEST_F(SettingsStoreTest, TempFolderFollowsTheTempDirSetting) {
  WriteFile(LocalIni(), "[Special]\r\nTempDir=\r\n");
  struct Case {
    std::string stored;
    TempFolderMode mode;
    bool inDataFolder;
  };
  using enum TempFolderMode;
  const std::vector<Case> cases = {
      {"local", Local, true},   {"Temporary", Temporary, true}, {"  LOCAL  ", Local, true},
      {"", Private, false},     {"Windows", Private, false},    {"elsewhere", Private, false},
  };
  for (const Case& c : cases) {
    WriteConfigValue(k, "Special", "TempDir", c.stored, GetConfigStore(k));
    ResolveTempFolder(k);
    EXPECT_EQ(k.config.TempDirMode, c.mode) << c.stored;
    if (c.inDataFolder) {
      EXPECT_EQ(k.config.TempFolder, (data / "TempDir").string()) << c.stored;
    } else {
      EXPECT_EQ(k.config.TempFolder, (runtime / "korva").string()) << c.stored;
    }
  }
  struct stat st {};
  ASSERT_EQ(::lstat((runtime / "korva").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(SettingsStoreTest, PrivateTempFolderIsNeverOneOthersCanReachOrPlant) {
  // Planted as a link to somewhere else: refused; the user's own folder in the system temp
  // folder is used instead, and kept for the next start.
  fs::create_directories(root / "elsewhere");
  fs::create_directory_symlink(root / "elsewhere", runtime / "korva");
  const std::string perUser = (temp / ("korva-" + std::to_string(::geteuid()))).string();
  const std::string made = PrivateTempFolder(k);
  EXPECT_EQ(made, perUser);
  struct stat st {};
  ASSERT_EQ(::lstat(made.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(PrivateTempFolder(k), made);  // made once, then reused
  WriteFile(fs::path(made) / "IMPR.BMP", "unpacked");
  RemovePrivateTempFolder(k);
  {
    FakeHost nextHost;
    Korva next(nextHost);
    next.config.env = k.config.env;
    EXPECT_EQ(PrivateTempFolder(next), made);  // the next start finds what was unpacked
    EXPECT_EQ(ReadFile(fs::path(made) / "IMPR.BMP"), "unpacked");
  }

  // That name planted too (a link, or a folder others may write into): a throw-away
  // folder of this run, removed at exit.
  for (const bool asLink : {true, false}) {
    fs::remove_all(perUser);
    if (asLink) {
      fs::create_directory_symlink(root / "elsewhere", perUser);
    } else {
      fs::create_directory(perUser);
      fs::permissions(perUser, fs::perms::all, fs::perm_options::replace);
    }
    const std::string spare = PrivateTempFolder(k);
    EXPECT_NE(spare, perUser);
    EXPECT_EQ(fs::path(spare).parent_path(), temp);
    EXPECT_EQ(fs::path(spare).filename().string().rfind("korva-", 0), 0u);
    ASSERT_EQ(::lstat(spare.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    RemovePrivateTempFolder(k);
    EXPECT_FALSE(fs::exists(spare));
    EXPECT_TRUE(fs::is_empty(root / "elsewhere"));
  }
  fs::remove(perUser);

  // A folder of ours that others may write into is refused too.
  fs::remove(runtime / "korva");
  fs::create_directory(runtime / "korva");
  fs::permissions(runtime / "korva", fs::perms::all, fs::perm_options::replace);
  EXPECT_NE(PrivateTempFolder(k), (runtime / "korva").string());
  RemovePrivateTempFolder(k);
  // The runtime folder's own folder is kept at exit: it is not a throw-away one.
  fs::permissions(runtime / "korva", fs::perms::owner_all, fs::perm_options::replace);
  EXPECT_EQ(PrivateTempFolder(k), (runtime / "korva").string());
  RemovePrivateTempFolder(k);
  EXPECT_TRUE(fs::exists(runtime / "korva"));
}

}  // namespace
}  // namespace korva::testing
