// The key store as a text the user may edit: what survives a rewrite, and what reads back.
#include "config/key_store.h"

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

TEST(KeyStoreText, HandWrittenLinesAndCommentsSurviveARewriteInTheirPlace) {
  const std::string file =
      "; Korva key store\n"
      "; my own note\n"
      "\n"
      "[Parametres]\n"
      "Diodes=Green\n"
      "\"Pause\"=\"500\"\n"
      "; why the pause is long\n"
      "\"Bad\"=\"unterminated\n"
      "[broken header\n"
      "\"Inside\"=\"kept too\"\n"
      "\n"
      "[Special]\n"
      "\"Tempo\"=\"1\"\n";
  KeyStore store = KeyStore::Parse(file);
  EXPECT_EQ(store.Query("Parametres", "Diodes"), std::nullopt);
  ASSERT_TRUE(store.Set("Parametres", "Pause", "600"));
  ASSERT_TRUE(store.Set("Special", "Tempo", "2"));
  // Every line as it was, but the two values changed.
  std::string expected = file;
  expected.replace(expected.find("\"500\""), 5, "\"600\"");
  expected.replace(expected.find("\"Tempo\"=\"1\""), 11, "\"Tempo\"=\"2\"");
  EXPECT_EQ(store.Serialize(), expected);
  // A second round changes nothing more.
  EXPECT_EQ(KeyStore::Parse(store.Serialize()).Serialize(), expected);
  // Only the values are values.
  EXPECT_EQ(store.Values("Parametres"),
            (std::vector<std::pair<std::string, std::string>>{{"Pause", "600"}}));
}

TEST(KeyStoreText, AKeptLineEndedByStrayCarriageReturnsIsStableFromTheFirstWrite) {
  // Found by fuzzing: a kept line ended by CR CR LF lost one CR at each rewrite.
  const std::string file = "; Korva key store\r\n[Parametres]\r\nDiodes=Green\r\r\n";
  const std::string once = KeyStore::Parse(file).Serialize();
  EXPECT_EQ(KeyStore::Parse(once).Serialize(), once);
}

// A line starting with "[" that is no usable header makes the reader keep every line after
// it as text, up to the next header: a value set in that key, or read under the key's header
// given again further down, must still read back after a rewrite, and the kept lines stay.
TEST(KeyStoreText, AValueOfAKeyWithARefusedHeaderUnderItReadsBack) {
  struct Case {
    const char* what;
    std::string file;
  };
  const std::vector<Case> cases = {
      {"a lone bracket under the key (found by fuzzing)",
       "[\\Software\\Korva\\Fuzz\\]\n\"Old\"=\"1\"\n[\n]\n\"B\"=\"unt\n"},
      {"an empty header and one of backslashes only", "[Software\\Korva\\Fuzz]\n[]\n[\\\\]\n\"In\"=\"dead\"\n"},
      {"the key named again after a refused header, in other letter case",
       "[Software\\Korva\\Fuzz]\n[broken\n[software\\korva\\fuzz\\]\n\"Old\"=\"1\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyStore store = KeyStore::Parse(c.file);
    const auto old = store.Query("Software\\Korva\\Fuzz", "Old");
    ASSERT_TRUE(store.Set("Software\\Korva\\Fuzz", "Value", "C:\\x\n[y]"));
    const std::string text = store.Serialize();
    const KeyStore back = KeyStore::Parse(text);
    EXPECT_EQ(back.Query("Software\\Korva\\Fuzz", "Value"), "C:\\x\n[y]");
    EXPECT_EQ(back.Query("Software\\Korva\\Fuzz", "Old"), old);
    EXPECT_EQ(back.Serialize(), text);
    for (const std::string_view kept : {"\n[\n", "\n[]\n", "\n[broken\n"})
      if (c.file.find(kept) != std::string::npos) { EXPECT_NE(text.find(kept), std::string::npos) << kept; }
  }
}

// An editor that put a second byte-order mark before the first key: the key reads from the
// first reading on, and a rewrite keeps what the file means.
TEST(KeyStoreText, ByteOrderMarksAtTheStartHideNoKey) {
  for (const std::string marks : {"\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"}) {
    SCOPED_TRACE(marks.size() / 3);
    const KeyStore store = KeyStore::Parse(marks + "[Parametres]\n\"Pause\"=\"500\"\n");
    EXPECT_EQ(store.Query("Parametres", "Pause"), "500");
    const std::string rewritten = store.Serialize();
    EXPECT_EQ(KeyStore::Parse(rewritten).Query("Parametres", "Pause"), "500");
    EXPECT_EQ(KeyStore::Parse(rewritten).Serialize(), rewritten);
  }
}

TEST(KeyStoreText, ANewStoreStartsWithItsHeading) {
  KeyStore store;
  ASSERT_TRUE(store.Set("A\\B", "x", "1"));
  EXPECT_EQ(store.Serialize(), "; Korva key store\n\n[A]\n\n[A\\B]\n\"x\"=\"1\"\n");
}

TEST(KeyStoreText, WhatIsWrittenReadsBackWhateverItsWindows1252BytesLookLike) {
  const std::string raw = "\xE9t\xE9";  // "été" in Windows-1252 bytes
  for (const std::string value : {"Ã©", "CAFÉ™", "plain", "é\x01Ω"}) {
    KeyStore store;
    ASSERT_TRUE(store.Set("Config", "Text", value));
    ASSERT_TRUE(store.Set(raw, raw, "1"));
    const KeyStore back = KeyStore::Parse(store.Serialize());
    EXPECT_EQ(back.Query("Config", "Text"), value) << value;
    EXPECT_EQ(back.Query(raw, raw), "1") << value;
    EXPECT_EQ(back.Query("ÉTÉ", "été"), "1") << value;
    EXPECT_EQ(store.Query(raw, raw), "1") << value;
  }
}

}  // namespace
}  // namespace korva
