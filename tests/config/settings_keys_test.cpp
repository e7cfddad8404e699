// The key catalogue and its reading rules.
#include "config/settings_keys.h"

#include "config/settings_store.h"
#include "config_fixture.h"

namespace korva::testing {
namespace {

// Checks how stored setting texts become usable values, from the catalogue lookup up to a read
// through a real ini file. Table rows each name a section, a key and a stored text; the
// parameterised test looks the key up, applies its reading rule in a fixed context and compares
// the resulting text. Further tests check the catalogue for duplicate rows and the number parser
// on its own. The last test writes an ini file first and then reads it through the store, so that
// separator, folders, current value and defaults are seen to reach the rules.
struct RuleCase {
  const char* section;
  const char* key;
  std::string stored;
  std::string text;  // what the rule reads
  // Rows are filled by position, so a row that sets current has to spell out the separator too,
  // even when it is the default point.
  char separator = '.';
  // Matters to the ambiguous Mode rows: "rp" reads as RPN when RPN is current and as AOS when AOS
  // is.
  std::string current = "";
};

class ReadingRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ReadingRuleTest, ReadsAsTheRuleSays) {
  const RuleCase& c = GetParam();
  const SettingKey* key = FindSettingKey(c.section, c.key);
  // Has to stop the test here, as the null pointer of an unknown key would be dereferenced below.
  ASSERT_NE(key, nullptr) << c.section << " " << c.key;
  RuleContext ctx;
  ctx.decimalSeparator = c.separator;
  // The RepFic rows rest on these two folders: an empty text or the program folder itself reads as
  // the data folder with a slash added.
  ctx.dataFolder = "/home/u/korva";
  ctx.programFolder = "/opt/korva";
  ctx.current = c.current;
  // The Imprimante rows depend on this bound: 2 is kept, while 4 lies above it and reads as 1, as
  // 0 does.
  ctx.upperBound = 3;
  EXPECT_EQ(ApplyReadingRule(*key, c.stored, ctx).text, c.text)
      << "[" << c.section << "] " << c.key << "=" << c.stored;
}

// The two rules differ on text that is neither O nor N: "Yes" and the empty text read as Non under
// the first and as Oui under the second. Leading blanks are skipped before the letter is looked
// at.
INSTANTIATE_TEST_SUITE_P(
    Booleans, ReadingRuleTest,
    ::testing::Values(
        // O-true: only a first letter O is true.
        RuleCase{"Parametres", "LRNétendu", "Oui", "Oui"}, RuleCase{"Parametres", "LRNétendu", "oui", "Oui"},
        RuleCase{"Parametres", "LRNétendu", "  o", "Oui"}, RuleCase{"Parametres", "LRNétendu", "Yes", "Non"},
        RuleCase{"Parametres", "LRNétendu", "", "Non"}, RuleCase{"PC100", "Bold", "Non", "Non"},
        // N-false: only a first letter N is false.
        RuleCase{"Parametres", "Son", "oui", "Oui"}, RuleCase{"Parametres", "Son", "Yes", "Oui"},
        RuleCase{"Parametres", "Son", "", "Oui"}, RuleCase{"Parametres", "Son", "non", "Non"},
        RuleCase{"Apparence", "VoirLogo", "Nope", "Non"}, RuleCase{"Trace", "Visible", "x", "Oui"}));

// Text that is numeric only in part is refused whole, so "12abc" gives 500 and not 12.
// Out-of-range values fall back too instead of being clamped: 40000 exceeds 32767 and gives 500.
// Colours accept -1 as the 32-bit word 4294967295, but 4294967296 gives 16761024 rather than
// wrapping to 0. Size keeps the separator it was stored with.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadingRuleTest,
    ::testing::Values(
        RuleCase{"Parametres", "Pause", "750", "750"}, RuleCase{"Parametres", "Pause", "", "500"},
        RuleCase{"Parametres", "Pause", "fast", "500"}, RuleCase{"Parametres", "Pause", "12abc", "500"},
        RuleCase{"Parametres", "Pause", "2.5", "2"},  // halves go to the even neighbour
        RuleCase{"Parametres", "Pause", "3.5", "4"}, RuleCase{"Parametres", "Pause", "-7", "-7"},
        RuleCase{"Parametres", "Pause", "40000", "500"},  // beyond a 16-bit integer
        RuleCase{"Special", "Tempo", "1e3", "1000"},
        // The locale's separator decides what is numeric.
        RuleCase{"PC100", "Size", "9,75", "9,75", ','}, RuleCase{"PC100", "Size", "9.75", "12", ','},
        RuleCase{"PC100", "Size", "9.75", "9.75", '.'}, RuleCase{"PC100", "Size", "9,75", "12", '.'},
        RuleCase{"Parametres", "Left", "", ""}, RuleCase{"Parametres", "Left", "1200,5", "1200,5", ','},
        RuleCase{"Parametres", "Top", "", "0"},
        // Colours: 32-bit words 0x00BBGGRR in decimal.
        RuleCase{"Apparence", "Couleur1", "", "65535"}, RuleCase{"Apparence", "Couleur1", "255", "255"},
        RuleCase{"Apparence", "Couleur1", "red", "65535"}, RuleCase{"Apparence", "Fond", "4294967295", "4294967295"},
        RuleCase{"Apparence", "Fond", "-1", "4294967295"}, RuleCase{"Apparence", "Fond", "4294967296", "16761024"},
        // Vitesse: above 100 (or a negative step) means no animation.
        RuleCase{"Parametres", "Vitesse", "150", "0"}, RuleCase{"Parametres", "Vitesse", "100", "100"},
        RuleCase{"Parametres", "Vitesse", "-5", "0"}, RuleCase{"Parametres", "Vitesse", "", "10"},
        RuleCase{"Positions", "Chercher_btn_left", "", "5120"},
        RuleCase{"Documentation", "Imprimante", "2", "2"}, RuleCase{"Documentation", "Imprimante", "4", "1"},
        RuleCase{"Documentation", "Imprimante", "0", "1"}));

// Case matters for some keys and not for others: "auto" is not Auto for OP17, yet "ini" is Ini for
// ChoixCoul. Debug is padded or cut to three characters, not bytes: "Ré" gains one blank although
// its é takes two bytes in UTF-8. For RepFic the drive is dropped, backslashes are turned and a
// closing slash is added, so D:\Out becomes /Out/.
INSTANTIATE_TEST_SUITE_P(
    SpecialRules, ReadingRuleTest,
    ::testing::Values(
        RuleCase{"Parametres", "Mode", "RPN", "RPN"}, RuleCase{"Parametres", "Mode", "rpnx", "RPN"},
        RuleCase{"Parametres", "Mode", "abc", "AOS"}, RuleCase{"Parametres", "Mode", "rp", "RPN", '.', "RPN"},
        RuleCase{"Parametres", "Mode", "rp", "AOS", '.', "AOS"}, RuleCase{"Parametres", "Mode", "", "AOS"},
        RuleCase{"Parametres", "Calc", "59", "9"}, RuleCase{"Parametres", "Calc", "58", "8"},
        RuleCase{"Parametres", "Calc", "57", "9"}, RuleCase{"Parametres", "Calc", "", "9"},
        RuleCase{"Parametres", "Calc", "8", "9"},
        RuleCase{"Parametres", "OP17", "Auto", "A"}, RuleCase{"Parametres", "OP17", "auto", "N"},
        RuleCase{"Parametres", "OP17", "", "N"},
        RuleCase{"Parametres", "ChoixCoul", "ini", "Ini"}, RuleCase{"Parametres", "ChoixCoul", "Skin", "Skin"},
        RuleCase{"Parametres", "ChoixCoul", "", "Skin"},
        RuleCase{"Parametres", "Langue", "fr", "fr"}, RuleCase{"Parametres", "Langue", "english", "en"},
        RuleCase{"Parametres", "Langue", "e", "e"},
        RuleCase{"Parametres", "Browser", "Interne", "Interne"},
        RuleCase{"Parametres", "Browser", "interne", "Externe"},
        RuleCase{"Parametres", "StartLst", "append", "Append"}, RuleCase{"Parametres", "StartLst", "", "Overlay"},
        RuleCase{"Apparence", "Diodes", "BLUE", "Blue"}, RuleCase{"Apparence", "Diodes", "green", "Green"},
        RuleCase{"Apparence", "Diodes", "grey", "Grey"}, RuleCase{"Apparence", "Diodes", "RED", "Red"},
        RuleCase{"Apparence", "Diodes", "éCLAT", "Éclat"}, RuleCase{"Apparence", "Diodes", "", ""},
        RuleCase{"Apparence", "Theme", "", "Classic"}, RuleCase{"Apparence", "Printer", "", "classic.bmp"},
        RuleCase{"Apparence", "DefaultThmAOS", "classic", ""},
        RuleCase{"Apparence", "DefaultThmAOS", "blue.thm", "blue.thm"},
        RuleCase{"FicPrt", "RepFic", "D:\\Out", "/Out/"}, RuleCase{"FicPrt", "RepFic", "/srv/out/", "/srv/out/"},
        RuleCase{"FicPrt", "RepFic", "/opt/korva", "/home/u/korva/"},
        RuleCase{"FicPrt", "RepFic", "", "/home/u/korva/"}, RuleCase{"FicPrt", "NomFic", "", "Korva.lst"},
        RuleCase{"Trace", "Debug", "", "   "}, RuleCase{"Trace", "Debug", "R", "R  "},
        RuleCase{"Trace", "Debug", "GTOX", "GTO"}, RuleCase{"Trace", "Debug", "Ré", "Ré "},
        RuleCase{"Boutons", "PositAdv", "r", "R"}, RuleCase{"Boutons", "PositAdv", "left", "L"},
        RuleCase{"Special", "TempDir", "local", "local"}, RuleCase{"Special", "TempDir", "other", "Windows"},
        RuleCase{"Names", "Skins", "", "Skins"}, RuleCase{"Names", "Skins", "  My Skins ", "My Skins"},
        RuleCase{"Documentation", "Version", "2x", "2"}, RuleCase{"Documentation", "Version", "3", "0"}));

// Comparing addresses requires SettingKeys and FindSettingKey to hand out the same stored rows;
// copies would fail even without a duplicate.
TEST(SettingKeysTest, CatalogueHasEachKeyOnceAndFindsItInAnyCase) {
  const auto keys = SettingKeys();
  // A second row of a key would never be found: each row must be the one found.
  for (const SettingKey& row : keys)
    EXPECT_EQ(FindSettingKey(row.section, row.key), &row) << row.section << " " << row.key << " twice";
  // EffaceFIC and EffaceFic are one key; accented names match in any case.
  EXPECT_NE(FindSettingKey("ficprt", "EffaceFIC"), nullptr);
  EXPECT_NE(FindSettingKey("TRACE", "DÉPART"), nullptr);
  // Pins the upper end of the numbered modules: 16 is found, 17 is not.
  EXPECT_NE(FindSettingKey("Modules", "Module16"), nullptr);
  EXPECT_EQ(FindSettingKey("Modules", "Module17"), nullptr);
}

TEST(SettingKeysTest, ParsesNumbersOnlyInTheLocalesForm) {
  struct Case {
    const char* text;
    char sep;
    bool numeric;
    // Not compared in the rows that are not numeric; their 0 is a filler.
    double value;
  };
  // Blanks and tabs around a number are allowed, inside it they are not. A digit may be missing on
  // one side of the separator, but an exponent needs its digits. Values a double cannot hold are
  // refused instead of becoming infinity or zero: 1e400 is too large and 1e-400 too small.
  for (const Case& c : std::vector<Case>{{" 12 ", '.', true, 12},  {"+3.25", '.', true, 3.25}, {".5", '.', true, 0.5},
                                         {"5.", '.', true, 5},     {"1,5", ',', true, 1.5},    {"1.5", ',', false, 0},
                                         {"1e", '.', false, 0},    {"", '.', false, 0},        {"-", '.', false, 0},
                                         {"1 2", '.', false, 0},   {"0x10", '.', false, 0},    {"1e400", '.', false, 0},
                                         {"\t-2,5E+1\t", ',', true, -25}, {"1e-400", '.', false, 0}}) {
    const auto v = ParseLocaleNumber(c.text, c.sep);
    EXPECT_EQ(v.has_value(), c.numeric) << c.text;
    // The failed expectation above does not end the test, so v is checked again before it is
    // dereferenced.
    if (c.numeric && v) {
      EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
  }
}

class ReadSettingTest : public ConfigTest {};

TEST_F(ReadSettingTest, ReadsThroughTheStoreWithTheLocalesSeparatorAndTheFolders) {
  // \xE9 is é in Windows-1252, the encoding of the file, while the lookup below uses the name as
  // this source spells it. RepFic is given the program folder so that the read has to replace it.
  WriteFile(LocalIni(),
             "[PC100]\r\nSize=9,75\r\n[Parametres]\r\nMode=rp\r\nLRN\xE9tendu=oui\r\n"
             "[FicPrt]\r\nRepFic=" + program.string() + "\r\n");
  // Set before the reads: with a point as separator, "9,75" would not be numeric and Size would
  // read as 12.
  k.shell.DecimalSeparator = ',';
  // Asked for only after the file is written, because the choice of store depends on which ini
  // files exist at the time of the call.
  const std::string store = GetConfigStore(k);
  EXPECT_DOUBLE_EQ(ReadSetting(k, store, "PC100", "Size").number, 9.75);
  EXPECT_TRUE(ReadSetting(k, store, "Parametres", "LRNétendu").flag);
  // The last argument is the current mode, which decides what the stored "rp" means.
  EXPECT_EQ(ReadSetting(k, store, "Parametres", "Mode", "RPN").text, "RPN");
  EXPECT_EQ(ReadSetting(k, store, "FicPrt", "RepFic").text, data.string() + "/");
  // Couleur4 is absent from the file, so the value comes from the catalogue and is flagged as a
  // default.
  const SettingValue colour = ReadSetting(k, store, "Apparence", "Couleur4");
  EXPECT_TRUE(colour.isDefault);
  EXPECT_EQ(colour.AsColour(), 16111486u);
  // A key outside the catalogue reads as its text.
  EXPECT_EQ(ReadSetting(k, store, "Parametres", "Unknown").text, "");
}

}  // namespace
}  // namespace korva::testing
