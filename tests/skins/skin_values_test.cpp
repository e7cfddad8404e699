// Values of skin files as the face reads them: numbers under the locale, colours, words.
#include "skins/skin_values.h"

#include <gtest/gtest.h>

#include <optional>

namespace korva::testing {
namespace {

TEST(SkinValues, NumbersFollowTheLocale) {
  struct Case {
    const char* text;
    char separator;
    std::optional<int> expected;
  };
  // Fractions round to the nearest whole number and ties go to the even one, so 2.5 gives 2 while
  // 3.5 gives 4. The separator must match the locale: 420,6 is 421 under a comma but no number
  // under a point. Results outside 16 signed bits are refused, not clamped.
  const Case cases[] = {
      {"480", '.', 480},        {"  480 ", '.', 480},     {"-130", '.', -130},   {"+5", '.', 5},
      {"420.6", '.', 421},      {"420,6", ',', 421},      {"420,6", '.', std::nullopt},
      {"2.5", '.', 2},          {"3.5", '.', 4},          {"1e3", '.', 1000},    {"", '.', std::nullopt},
      {"abc", '.', std::nullopt}, {"12px", '.', std::nullopt}, {".", '.', std::nullopt},
      {"32767", '.', 32767},    {"32768", '.', std::nullopt}, {"-32769", '.', std::nullopt},
      {"1e400", '.', std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseShortInteger(c.text, c.separator), c.expected);
  }
}

TEST(SkinValues, StoredColours) {
  EXPECT_EQ(ParseStoredColour("65535", '.'), 65535u);
  EXPECT_EQ(ParseStoredColour(" 255 ", '.'), 255u);
  // 16777215 is 0xFFFFFF, the largest value 24 bits hold; one more is refused instead of losing
  // its high bits.
  EXPECT_EQ(ParseStoredColour("16777215", '.'), 16777215u);
  EXPECT_EQ(ParseStoredColour("16777216", '.'), std::nullopt);  // not a 24-bit colour
  EXPECT_EQ(ParseStoredColour("-2147483633", '.'), std::nullopt);
  EXPECT_EQ(ParseStoredColour("&HFF", '.'), std::nullopt);
  EXPECT_EQ(ParseStoredColour("", '.'), std::nullopt);
  EXPECT_EQ(StoredColourText(16111486), "16111486");
}

TEST(SkinValues, WordsAndNames) {
  EXPECT_TRUE(IsNoValue("N"));
  EXPECT_TRUE(IsNoValue("n"));
  // The whole text must be the single letter, in either case; a word that merely begins with it is
  // a value.
  EXPECT_FALSE(IsNoValue("Non"));
  EXPECT_FALSE(IsNoValue(""));
  EXPECT_FALSE(IsNoValue("O"));

  EXPECT_TRUE(IsPlainFileName("Mon skin"));
  // Spaces are allowed, but separators of both styles, a drive colon and the dot folders are
  // refused.
  for (const char* bad : {"", ".", "..", "../x", "a/b", "a\\b", "C:x"}) EXPECT_FALSE(IsPlainFileName(bad)) << bad;
}

}  // namespace
}  // namespace korva::testing
