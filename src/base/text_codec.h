// Text encodings and the letter-case rules of settings names.
//
// Strings inside the program are UTF-8. Text files are read as UTF-8 when they are valid
// UTF-8, else as Windows-1252, and are written as Windows-1252 unless those bytes would
// read as UTF-8 (ReadsAsUtf8). Section and key names
// compare without regard to letter case, for ASCII and for the accented letters of
// Windows-1252 ("LRNétendu" and "LRNÉTENDU" are one key).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace korva {

bool IsValidUtf8(std::string_view bytes);
// Decodes the character at `pos` and moves past it; false (and one byte skipped, given
// back as the character) on a malformed sequence.
bool NextUtf8Char(std::string_view s, std::size_t& pos, char32_t& c);
void AppendUtf8(std::string& out, char32_t c);
// Every byte maps to a character: the five bytes that Windows-1252 leaves undefined become
// the C1 controls of the same number, so a round trip keeps every byte.
std::string Windows1252ToUtf8(std::string_view bytes);
// The Windows-1252 bytes of a UTF-8 text; nullopt when a character has no Windows-1252 form
// (or the text is not valid UTF-8).
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);
// The bytes a text file takes: Windows-1252 as the program's text files, the UTF-8 itself
// for a text that has no such form or whose Windows-1252 bytes would read as UTF-8.
std::string TextFileBytes(std::string_view utf8);
// A file's bytes as UTF-8: unchanged when valid UTF-8 (less a leading byte-order mark),
// else decoded from Windows-1252.
std::string DecodeText(std::string_view bytes);
// True when DecodeText takes these bytes as UTF-8 holding non-ASCII characters. Windows-1252
// bytes for which this holds would read back as other characters ("CAFÉ™" is C9 99, which
// reads "CAFə"): a writer then writes the UTF-8 text instead.
bool ReadsAsUtf8(std::string_view bytes);
// Program text is UTF-8; bytes that are not (a caller's raw Windows-1252 text) are taken as
// Windows-1252, so that a name or value means one text whichever form it came in.
std::string AsUtf8(std::string_view text);

// '0'..'9', whatever the locale.
constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Removes spaces and tabs at both ends; the view form copies nothing (inline: the text
// readers call it per token).
std::string Trim(std::string_view text);
inline std::string_view TrimView(std::string_view text) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
  while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
  return text.substr(b, e - b);
}
// Removes spaces and tabs at the end.
std::string TrimRight(std::string_view text);
// Upper case of the ASCII letters only, whatever the C locale.
std::string UpperAscii(std::string_view text);
// Lower-cased form for comparisons: ASCII and the Windows-1252 accented letters.
std::string FoldCase(std::string_view utf8);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Upper and lower case of the same letters.
std::string UpperCase(std::string_view utf8);
std::string LowerCase(std::string_view utf8);

// The first `count` characters (not bytes) of a UTF-8 text, and the number of characters.
std::string FirstChars(std::string_view utf8, std::size_t count);
std::string CharAt(std::string_view utf8, std::size_t index);  // "" past the end
std::size_t CharCount(std::string_view utf8);

// The text with blanks in front up to `width` bytes (printed columns); a longer text as it
// stands.
std::string RightAligned(std::string_view text, std::size_t width);

}  // namespace korva
