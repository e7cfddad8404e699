// Text files: written in Windows-1252 where that reads back the same, in UTF-8 otherwise, so
// that every text comes back as it was written.
#include "base/text_codec.h"

#include <gtest/gtest.h>

#include <string>

namespace korva {
namespace {

TEST(TextFileBytes, EveryTextReadsBackAsItWasWritten) {
  const struct {
    const char* text;
    bool windows1252;  // written as Windows-1252 bytes
  } cases[] = {
      {"LBL A", true},
      {"CAF\xC3\x89 \xE2\x82\xAC", true},  // "CAFÉ €": C9, 80 in Windows-1252
      {"\xC3\x82\xC2\xAA", false},         // "Âª": its Windows-1252 bytes C2 AA read as "ª"
      {"\xC3\x83\xC2\xA9t", false},       // "Ã©t" likewise: C3 A9 74 reads "ét"
      {"\xC3\x83\xC2\xA9t\xC3\xA9", true},   // "Ã©té": E9 alone is no UTF-8, so the bytes read back
      {"\xE6\x97\xA5", false},             // no Windows-1252 form
      {"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string bytes = TextFileBytes(c.text);
    EXPECT_EQ(DecodeText(bytes), c.text);
    EXPECT_EQ(Utf8ToWindows1252(c.text) == bytes, c.windows1252);
  }
}

}  // namespace
}  // namespace korva
