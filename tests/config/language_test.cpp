// The language files: the line map, the two encodings, and the lines for messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/config_fixture.h"
#include "config/language.h"

namespace korva {
namespace {

// A file of `count` lines, line n reading "L<n>".
std::vector<std::string> NumberedLines(int count) {
  std::vector<std::string> lines;
  for (int n = 1; n <= count; ++n) lines.push_back("L" + std::to_string(n));
  return lines;
}

TEST(LanguageMap, EachLineReachesItsCaptions) {
  LanguageCaptions c;
  TakeLanguageLines(c, NumberedLines(210));
  EXPECT_EQ(c.Lang[1], "L1");
  EXPECT_EQ(c.Lang[51], "L1 :");
  EXPECT_EQ(c.Lang[10], "L10");
  for (int i : {0, 11, 55}) EXPECT_EQ(c.Lang[i], "L11") << i;
  EXPECT_EQ(c.Lang[27], "L27");
  EXPECT_FALSE(c.Lang[28]);  // keeps its built-in caption
  EXPECT_EQ(c.Lang[46], "L28");
  EXPECT_EQ(c.Cde_Enreg, "L31");
  EXPECT_EQ(c.A_Enter, "L33");
  EXPECT_EQ(c.Yes, "L34");
  EXPECT_EQ(c.No, "L35");
  EXPECT_EQ(c.mnu[0], "L49");
  EXPECT_EQ(c.mnu[2], std::nullopt);  // a separator
  EXPECT_EQ(c.mnu[3], "L51");
  EXPECT_EQ(c.mnu[8], "L55");
  EXPECT_EQ(c.mnu[12], "L58");
  EXPECT_EQ(c.mnu[14], "L59");
  EXPECT_EQ(c.mnu[16], "L60");
  EXPECT_EQ(c.mnu[17], "L74");
  EXPECT_EQ(c.mnu[19], "L62");
  EXPECT_EQ(c.Lang[31], "L63");
  EXPECT_EQ(c.Lang[33], "L65");
  EXPECT_EQ(c.Lang[37], "L65");
  EXPECT_EQ(c.Lang[41], "L71");
  EXPECT_EQ(c.Check1, "L72");
  EXPECT_EQ(c.Lang[44], "L79");
  EXPECT_EQ(c.Lang[50], "L83");
  EXPECT_EQ(c.mTheme[2], "L77");
  EXPECT_EQ(c.mTheme[4], "L86");
  EXPECT_EQ(c.mFav[2], "L98");
  EXPECT_EQ(c.SkAvec, "L102");
  EXPECT_EQ(c.mTray[4], "L111");
  EXPECT_EQ(c.Check2, "L112 :");
  EXPECT_EQ(c.Lang[53], "(*) L146");
  EXPECT_EQ(c.Lang[56], "L148 :");
  EXPECT_EQ(c.Lang[65], "L149");
  EXPECT_EQ(c.Lang[63], "L152 :");
  EXPECT_EQ(c.SkLabel[1], "L156");
  EXPECT_EQ(c.SkLabel[5], "L160");
  EXPECT_EQ(c.mnB[0], "L161");
  EXPECT_EQ(c.mnB[3], "L163");
  EXPECT_EQ(c.SkLabel[6], "L164");
  EXPECT_EQ(c.SkLabel[16], "L174");
  EXPECT_EQ(c.mnuSP11, "L203");
  EXPECT_EQ(c.Lang[54], "L204");
}

// A short file sets what it reaches; a later file keeps what it does not give.
TEST(LanguageMap, AShortFileLeavesTheRest) {
  LanguageCaptions c;
  TakeLanguageLines(c, NumberedLines(30));
  EXPECT_EQ(c.Lang[30], "L30");
  EXPECT_EQ(c.Lang[55], "L11");
  EXPECT_FALSE(c.Yes);
  for (const auto& item : c.mnu) EXPECT_FALSE(item);

  TakeLanguageLines(c, {"one", "", "three"});
  EXPECT_EQ(c.Lang[1], "one");
  EXPECT_EQ(c.Lang[2], "");  // an empty line empties its caption
  EXPECT_EQ(c.Lang[4], "L4");
}

TEST(LanguageMap, LinesKeepEverythingButTheirEnds) {
  EXPECT_EQ(LanguageFileLines("a, b : c \r\n\r\n  d\ne\rf"),
            (std::vector<std::string>{"a, b : c ", "", "  d", "e", "f"}));
  EXPECT_EQ(LanguageFileLines("x\r\n"), std::vector<std::string>{"x"});
  EXPECT_TRUE(LanguageFileLines("").empty());
}

class LanguageFileTest : public testing::ConfigTest {
 protected:
  void Write(const std::string& code, const std::string& bytes) {
    testing::WriteFile(program / LanguageFileName(code), bytes);
  }
};

// The same text in Windows-1252 and in UTF-8 (with or without a byte-order mark) reads the same.
TEST_F(LanguageFileTest, Windows1252AndUtf8ReadTheSame) {
  const std::string utf8 = "Paramètres\r\nDéjà vu, ça : « oui »\r\n";
  const std::string cp1252 = "Param\xE8tres\r\nD\xE9j\xE0 vu, \xE7" "a : \xAB oui \xBB\r\n";
  for (const std::string& bytes : {utf8, cp1252, "\xEF\xBB\xBF" + utf8}) {
    Write("XX", bytes);
    k.config.LanguageCode = "XX";
    EXPECT_EQ(ReadLanguageLine(k, 1), "Paramètres");
    EXPECT_EQ(ReadLanguageLine(k, 2), "Déjà vu, ça : « oui »");
  }
}

TEST_F(LanguageFileTest, LinesForMessages) {
  Write("EN", "first\r\n\r\nthird\r\n");
  k.config.LanguageCode = "EN";
  EXPECT_EQ(ReadLanguageLine(k, 3), "third");
  EXPECT_EQ(ReadLanguageLine(k, 500), "");
  EXPECT_EQ(ReadLanguageLine(k, 0), "");
  EXPECT_EQ(LanguageLineOr(k, 1, "built-in"), "first");
  EXPECT_EQ(LanguageLineOr(k, 2, "built-in"), "built-in");  // an empty line gives nothing
  EXPECT_EQ(LanguageLineOr(k, 4, "built-in"), "built-in");

  // The file name's letter case does not matter; a code that names another folder finds nothing.
  k.config.LanguageCode = "en";
  EXPECT_EQ(ReadLanguageLine(k, 1), "first");
  testing::WriteFile(program / "korva" / "x.lan", "elsewhere\r\n");
  k.config.LanguageCode = "/x";
  EXPECT_EQ(ReadLanguageLine(k, 1), "");
  k.config.LanguageCode = "DE";
  EXPECT_EQ(LanguageLineOr(k, 1, "built-in"), "built-in");
}

}  // namespace
}  // namespace korva
