// The text codec: decoding a file's bytes, the Windows-1252 round trip and the letter-case
// and character rules on what was decoded.
#include "base/text_codec.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  // Every byte maps to a character and back.
  const std::string utf8 = Windows1252ToUtf8(bytes);
  Require(IsValidUtf8(utf8));
  Require(Utf8ToWindows1252(utf8) == std::string(bytes));

  const std::string text = DecodeText(bytes);
  Require(IsValidUtf8(text));
  std::size_t pos = 0;
  std::size_t chars = 0;
  char32_t c = 0;
  while (pos < text.size()) {
    const std::size_t before = pos;
    Require(NextUtf8Char(text, pos, c));
    Require(pos > before);
    ++chars;
  }
  Require(CharCount(text) == chars);
  Require(FirstChars(text, chars) == text);
  if (chars > 0) (void)CharAt(text, chars - 1);
  Require(CharAt(text, chars).empty());
  Require(EqualsNoCase(UpperCase(text), LowerCase(text)));
  Require(FoldCase(FoldCase(text)) == FoldCase(text));
  (void)UpperAscii(bytes);
  (void)Trim(bytes);
  (void)TrimRight(bytes);
  return 0;
}
