// Bringing an older store to the current keys: the ini file and the key store, each run twice.
#include "config/migration.h"

#include "config/ini_file.h"
#include "config/key_store.h"
#include "config/settings_store.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

// Checks that moving old settings to the current keys gives the expected store, and that running
// the move again changes nothing. Whole files go through MigrateConfigStore or MigrateIniConfig on
// disk, while the table of short cases hands its text straight to MigrateIniText. Key store tests
// seed values with Store, migrate, then read back with Stored. They write no ini file before
// calling MigrateConfigStore, since with one present that call would work on the file instead.
const fs::path kData = fs::path(KORVA_SOURCE_DIR) / "tests" / "config" / "data";

class MigrationTest : public ConfigTest {
 protected:
  // A missing value comes back as nullopt, which differs from an empty string. The last test needs
  // that difference to tell a value written empty from one not written.
  std::optional<std::string> Stored(const std::string& section, const std::string& name) {
    return RegistryQueryValue(k, ConfigRegistryKey(section), name);
  }
  // Returns void because ASSERT_TRUE needs it. A failed write ends this helper and marks the test
  // failed, but the test body runs on.
  void Store(const std::string& section, const std::string& name, const std::string& value) {
    ASSERT_TRUE(RegistrySetValue(k, ConfigRegistryKey(section), name, value));
  }
};

// An old file moved, marked and dropped: every other line, comment and blank stays as it
// was. The second run leaves the file as the first made it.
TEST_F(MigrationTest, OldIniFileGolden) {
  // The migration works on a copy, so the sample in the source tree stays as it is for the next
  // run.
  WriteFile(LocalIni(), ReadFile(kData / "old_korva.ini"));
  const std::string golden = ReadFile(kData / "old_korva.migrated.ini");
  // With an empty golden text, a store that had lost its content would pass the comparisons below.
  ASSERT_FALSE(golden.empty());
  MigrateConfigStore(k);
  EXPECT_EQ(ReadFile(LocalIni()), golden);
  // Equal bytes cannot show whether the file was written again with the same content, so its time
  // is kept for comparison as well.
  const auto firstTime = fs::last_write_time(LocalIni());
  MigrateConfigStore(k);
  EXPECT_EQ(ReadFile(LocalIni()), golden);
  EXPECT_EQ(fs::last_write_time(LocalIni()), firstTime);  // not even rewritten
  // The work was done beside the store and renamed over it: nothing left there or in the
  // temporary folders.
  for (const fs::path& folder : {data, temp, runtime}) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, folder == data ? std::vector<std::string>{"korva.ini"} : std::vector<std::string>{}) << folder;
  }
}

TEST_F(MigrationTest, IniCases) {
  // 3 + 3000 + 6 = 3009 characters, to show that a value of this length is not cut.
  const std::string longValue = "C:\\" + std::string(3000, 'p') + "\\x.bmp";
  struct Case {
    const char* what;
    std::string before, after;
  };
  // The plain move can be followed in the case of a key given twice: Tempo=300 leaves [Parametres]
  // for [Special], and the emptied old section goes. Where other text stays in front, as in the
  // case with Fond=3, the new section is added at the end after a blank line.
  const std::vector<Case> cases = {
      {"the new key is created empty from an empty old one, in CRLF like the file",
       "[Parametres]\r\nEffaceLST=\r\n[FicPrt]\r\nEffaceFIC=Oui\r\n", "[FicPrt]\r\nEffaceFIC=\r\n"},
      {"a long value is moved whole", "[Parametres]\nImage=" + longValue + "\n",
       "[Apparence]\nSkin=" + longValue + "\n"},
      {"a key marked by an earlier run keeps the value moved then",
       "[Parametres]\nTempo=obsolete parameter\n[Special]\nTempo=700\n", "[Special]\nTempo=700\n"},
      {"old sections in other letter case, and keys with blanks before =, are not old keys",
       "[PARAMETRES]\nImage=a.bmp\n[Parametres]\nTempo =300\n", "[PARAMETRES]\nImage=a.bmp\n[Parametres]\nTempo =300\n"},
      {"a byte-order mark in a file that is not UTF-8 is text of its first line (found by fuzzing)",
       "\xEF\xBB\xBF[Parametres]\r\nTempo=300\r\n[S\xD4]\r\n", "\xEF\xBB\xBF[Parametres]\r\nTempo=300\r\n[S\xD4]\r\n"},
      {"an old section named twice: left as it is, its keys being read from both (found by fuzzing)",
       "[Parametres]\r[Parametres]\r\nTempo=302\r\n", "[Parametres]\r[Parametres]\r\nTempo=302\r\n"},
      {"an old section's exact spelling after a header of its name in other letter case: left as it is, a move "
       "reading the first one (found by fuzzing)",
       "[PARAMETRES]\r\nTempo=300\r\n[Parametres]\r\nTempo=5\r\nEditeur=no\r\n",
       "[PARAMETRES]\r\nTempo=300\r\n[Parametres]\r\nTempo=5\r\nEditeur=no\r\n"},
      {"an old section emptied and dropped brings a later one in other letter case to the front, still not migrated",
       "[Parametres]\nTempo=300\n[parametres]\nFond=3\n", "[parametres]\nFond=3\n\n[Special]\nTempo=300\n"},
      {"a key line before any section, and a commented one, match nothing",
       "Tempo=1\n[Parametres]\n;Tempo=2\n", "Tempo=1\n[Parametres]\n;Tempo=2\n"},
      {"a UTF-8 file with a byte-order mark", "\xEF\xBB\xBF[Parametres]\nCarte=Oui\nNom=\xC3\xA9t\xC3\xA9\n",
       "\xEF\xBB\xBF[Parametres]\nNom=\xC3\xA9t\xC3\xA9\n"},
      {"nothing old: untouched", "; mine\n\n[Special]\r\nTempo=700", "; mine\n\n[Special]\r\nTempo=700"},
      {"an old key given twice moves its first value and both copies go (found by fuzzing)",
       "[Parametres]\nTempo=300\nTempo=5\n", "[Special]\nTempo=300\n"},
      {"a header without its closing bracket names another section (found by fuzzing)",
       "[Parametres}\r\nTempo=300\r\nEditeur=notepad\r\n", "[Parametres}\r\nTempo=300\r\nEditeur=notepad\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(MigrateIniText(c.before), c.after);
    // The expected text must itself be a fixed point: migrating it once more returns it unchanged.
    EXPECT_EQ(MigrateIniText(c.after), c.after);
  }
}

TEST_F(MigrationTest, IniFileThatIsNotTextIsLeftAlone) {
  // The length is given because the text holds a NUL: built from the pointer alone, the string
  // would stop after 14 of its 16 bytes.
  const std::string bytes("[Cadre]\nTop=1\n\0\x01", 16);
  WriteFile(LocalIni(), bytes);
  MigrateIniConfig(k);
  EXPECT_EQ(ReadFile(LocalIni()), bytes);
}

// The store in the per-user config folder is migrated too; the key store is not touched
// while an ini file is the store.
TEST_F(MigrationTest, UserIniIsTheStoreMigrated) {
  WriteFile(UserIni(), "[Parametres]\nTempo=250\n");
  // KeyStoreTwice shows this value being removed when the key store is migrated, so finding it
  // afterwards proves that store was passed over.
  Store("Cadre", "Top", "1");
  MigrateConfigStore(k);
  EXPECT_EQ(ReadFile(UserIni()), "[Special]\nTempo=250\n");
  EXPECT_EQ(Stored("Cadre", "Top"), "1");
}

TEST_F(MigrationTest, KeyStoreTwice) {
  // 628 characters with a line break inside, so the value also tests that the key store file keeps
  // such text whole.
  const std::string editor = "/opt/edit\nwith a line break " + std::string(600, 'e');
  Store("Parametres", "Editeur", editor);
  Store("Parametres", "Couleur1", "255");
  Store("Parametres", "Diodes", "Rouge");
  // A value that stays under Parametres while its neighbours are moved or dropped: that key must
  // not go as a whole.
  Store("Parametres", "Pause", "500");
  Store("Cadre", "Top", "1");
  Store("Cadre", "Extra", "2");  // the whole key goes
  Store("Display", "Left", "3");
  Store("Help", "Top", "4");
  Store("Apparence", "Skin", "ti59.bmp");

  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    MigrateConfigStore(k);
    // On the second run the old Editeur is already gone. Copying its absence as an empty text
    // would wipe the value moved by the first run.
    EXPECT_EQ(Stored("Programmes", "HLPEditor"), editor);
    EXPECT_FALSE(Stored("Parametres", "Editeur"));
    EXPECT_FALSE(Stored("Parametres", "Couleur1"));
    EXPECT_FALSE(Stored("Apparence", "Couleur1"));  // dropped, not moved
    EXPECT_FALSE(Stored("Parametres", "Diodes"));
    EXPECT_EQ(Stored("Parametres", "Pause"), "500");
    EXPECT_EQ(Stored("Apparence", "Skin"), "ti59.bmp");
    for (const char* gone : {"Cadre", "Display", "Help"}) EXPECT_FALSE(RegistryKeyExists(k, ConfigRegistryKey(gone))) << gone;
  }
  // A third run, now calling the key store's migration directly, must leave the stored file the
  // same byte for byte.
  const std::string once = ReadFile(KeyStorePath(k));
  MigrateRegistryConfig(k);
  EXPECT_EQ(ReadFile(KeyStorePath(k)), once);
}

// A help editor already set wins, and the old value is then kept in its place rather than deleted.
TEST_F(MigrationTest, KeyStoreEditorMovesOnlyIntoAnEmptyHelpEditor) {
  Store("Programmes", "HLPEditor", "/usr/bin/kate");
  Store("Parametres", "Editeur", "/usr/bin/vi");
  MigrateRegistryConfig(k);
  EXPECT_EQ(Stored("Programmes", "HLPEditor"), "/usr/bin/kate");
  EXPECT_EQ(Stored("Parametres", "Editeur"), "/usr/bin/vi");

  // Both values are removed to reach the other case: with no old editor to move, the new value is
  // still created, as an empty text.
  ASSERT_TRUE(RegistryDeleteValue(k, ConfigRegistryKey("Programmes"), "HLPEditor"));
  ASSERT_TRUE(RegistryDeleteValue(k, ConfigRegistryKey("Parametres"), "Editeur"));
  MigrateRegistryConfig(k);
  EXPECT_EQ(Stored("Programmes", "HLPEditor"), "");  // written empty
}

}  // namespace
}  // namespace korva::testing
