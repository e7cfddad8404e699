// The LED glyph sets: built-in sets from the archive, custom sets from the Fonts folder,
// the red fallback with its message, and the display's alphabet.
#include "machine/display_text.h"
#include "skins/led_glyphs.h"

#include <gtest/gtest.h>

#include "skins_fixture.h"

namespace korva::testing {
namespace {

class LedGlyphsTest : public SkinsTest {
 protected:
  // As the start leaves it: each picture comes when it is asked for.
  LedGlyphsTest() { PreparePackagedResources(k); }
  // Writes a complete custom set: letter glyphs named by number from 0, digits d0 to d9, the point
  // and the exec picture. One picture serves every file, so the checks compare paths, and a test
  // that needs a gap spoils single files afterwards.
  void MakeCustomSet(const std::string& name, const std::string& ext) {
    const fs::path dir = fonts / name;
    const std::string picture = ext == ".ico" ? Ico(8) : Bmp(5, 9);
    for (int n = 0; n < kLetterGlyphCount; ++n) WriteFile(dir / (std::to_string(n) + ext), picture);
    for (int d = 0; d <= 9; ++d) WriteFile(dir / ("d" + std::to_string(d) + ext), picture);
    WriteFile(dir / ("point" + ext), picture);
    WriteFile(dir / ("exec" + ext), picture);
  }
  // Refers to the state inside k, so a name set through g is the one LoadDisplayDigitSet(k) reads,
  // and what it loads shows in g at once.
  LedGlyphState& g = k.skins.glyphs;
};

TEST_F(LedGlyphsTest, BuiltInSetsLoadOnceByName) {
  struct Case {
    const char* name;
    const char* prefix;
  };
  // The file prefix is not always the initial of the name: Green is stored under V, so A[7] comes
  // from VD7.BMP and A[10] from V0.BMP.
  for (const Case& c : {Case{"Red", "R"}, Case{"Green", "V"}, Case{"Grey", "G"}}) {
    SCOPED_TRACE(c.name);
    g.DigitSetName = c.name;
    LoadDisplayDigitSet(k);
    const std::string p = c.prefix;
    EXPECT_EQ(g.LoadedDigitSet, c.name);
    EXPECT_EQ(g.A[7], (temp / (p + "D7.BMP")).string());
    EXPECT_EQ(g.A[10], (temp / (p + "0.BMP")).string());
    EXPECT_EQ(g.Lettre[30], (temp / (p + "30.BMP")).string());
    EXPECT_EQ(k.machine.display.moins.Picture, g.Lettre[30]);
    EXPECT_EQ(k.machine.display.Virgule.Picture, (temp / (p + "POINT.BMP")).string());
    EXPECT_EQ(k.machine.display.IndicEXE.Picture, (temp / (p + "EXEC.BMP")).string());
    EXPECT_EQ(GlyphPicture(g, 7), g.A[7]);
    EXPECT_EQ(GlyphPicture(g, LetterGlyph(30)), g.Lettre[30]);
  }
  // Read after the three loads above, when Grey is in place. Asking for Grey again must not load
  // anything, which an unchanged Generation shows.
  const int loads = g.Generation;
  LoadDisplayDigitSet(k);  // the set already loaded
  EXPECT_EQ(g.Generation, loads);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LedGlyphsTest, CustomSetOfIcons) {
  MakeCustomSet("Neon", ".ico");
  g.DigitSetName = "Neon";
  LoadDisplayDigitSet(k);
  EXPECT_EQ(g.LoadedDigitSet, "Neon");
  EXPECT_EQ(g.A[3], (fonts / "Neon" / "d3.ico").string());
  EXPECT_EQ(g.Lettre[77], (fonts / "Neon" / "77.ico").string());
  EXPECT_EQ(g.Virgule, (fonts / "Neon" / "point.ico").string());
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(LedGlyphsTest, MissingCustomSetFallsBackToRedAndSaysSo) {
  // Names are matched with their case, so "red" counts as missing although Red is built in, and so
  // does a name that climbs out of the folder.
  for (const char* missing : {"Absent", "red", "", "../Fonts"}) {
    const bool named = *missing != '\0';
    SCOPED_TRACE(missing);
    host.messages.clear();
    // Green goes in first, so that the red paths expected below can come only from the fallback
    // and glyph 40 can show what the fallback leaves in place.
    g.DigitSetName = "Green";
    LoadDisplayDigitSet(k);
    g.DigitSetName = missing;
    g.IniDigitSetName = missing;
    LoadDisplayDigitSet(k);
    EXPECT_EQ(g.DigitSetName, "Red");
    EXPECT_EQ(g.IniDigitSetName, "Red");
    EXPECT_EQ(g.LoadedDigitSet, "Red");
    EXPECT_EQ(g.A[4], (temp / "RD4.BMP").string());
    EXPECT_EQ(g.Lettre[31], (temp / "R31.BMP").string());
    EXPECT_EQ(g.Lettre[47], (temp / "R47.BMP").string());
    EXPECT_EQ(g.Lettre[40], (temp / "V40.BMP").string());  // not part of the fallback
    // An empty name is the default set, taken silently; a named set that is missing is
    // a warning.
    if (!named) {
      EXPECT_TRUE(host.messages.empty());
      continue;
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].rfind("Korva (warning): ", 0), 0u) << host.messages[0];
    EXPECT_NE(host.messages[0].find(std::string("\"") + missing + "\" !"), std::string::npos);
  }
}

TEST_F(LedGlyphsTest, MissingPicturesKeepThePreviousOnes) {
  MakeCustomSet("Gaps", ".bmp");
  fs::remove(fonts / "Gaps" / "d5.bmp");
  WriteFile(fonts / "Gaps" / "d6.bmp", "not a picture");
  // The whole file is 54 + 80 * 120 = 9654 bytes, so 2000 bytes keep a sound header but lose most
  // of the rows. Reading the header's fields alone would let it through.
  WriteFile(fonts / "Gaps" / "d8.bmp", Bmp(40, 80).substr(0, 2000));  // cut short
  LoadDisplayDigitSet(k);  // red
  g.DigitSetName = "Gaps";
  LoadDisplayDigitSet(k);
  EXPECT_EQ(g.A[5], (temp / "RD5.BMP").string());
  EXPECT_EQ(g.A[6], (temp / "RD6.BMP").string());
  EXPECT_EQ(g.A[8], (temp / "RD8.BMP").string());
  EXPECT_EQ(g.A[7], (fonts / "Gaps" / "d7.bmp").string());
}

TEST(LedAlphabet, LetterGlyphs) {
  struct Case {
    const char* text;
    int glyph;
  };
  // Index 0 answers for text without a letter glyph: lower case, empty, or longer than one
  // character. A digit gives its own value, so "7" falls inside the range of A to Z, 1 to 26.
  const Case cases[] = {{"A", 1},   {"Z", 26},  {"?", 27}, {"!", 28}, {"-", 30}, {".", 31}, {"+", 47},
                        {"\\", 60}, {"}", 77},  {"7", 7},  {"a", 0},  {"", 0},   {"AB", 0}, {"&", 0}};
  for (const Case& c : cases) EXPECT_EQ(LetterGlyphIndex(c.text), c.glyph) << c.text;
}

}  // namespace
}  // namespace korva::testing
