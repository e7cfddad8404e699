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
  const std::string expected =
      "; Korva key store\n"
      "; my own note\n"
      "\n"
      "[Parametres]\n"
      "Diodes=Green\n"
      "\"Pause\"=\"600\"\n"
      "; why the pause is long\n"
      "\"Bad\"=\"unterminated\n"
      "[broken header\n"
      "\"Inside\"=\"kept too\"\n"
      "\n"
      "[Special]\n"
      "\"Tempo\"=\"2\"\n";
  EXPECT_EQ(store.Serialize(), expected);
  // A second round changes nothing more.
  EXPECT_EQ(KeyStore::Parse(store.Serialize()).Serialize(), expected);
  // Only the values are values.
  EXPECT_EQ(store.Values("Parametres"),
            (std::vector<std::pair<std::string, std::string>>{{"Pause", "600"}}));
}

TEST(KeyStoreText, ANewStoreStartsWithItsHeading) {
  KeyStore store;
  ASSERT_TRUE(store.Set("A\\B", "x", "1"));
  EXPECT_EQ(store.Serialize(), "; Korva key store\n\n[A]\n\n[A\\B]\n\"x\"=\"1\"\n");
}

}  // namespace
}  // namespace korva
