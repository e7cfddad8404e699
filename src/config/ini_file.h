// Our own ini engine, with the behaviour of the Windows private-profile functions.
//
// - Section and key names match without regard to letter case (ASCII and the accented
//   letters of Windows-1252); the first section of a name and the first key of a name in
//   it are the ones read and written.
// - Lines that a write does not change stay byte for byte: comments (";"), blank lines,
//   odd lines, their order and their line endings. A changed key keeps its own spelling
//   and what stands before its "=".
// - A new key goes after the last key of its section (after the header when the section
//   has none); a new section goes at the end of the file, after a blank line.
// - A missing file, section or key reads as absent; values are trimmed, and one pair of
//   enclosing double quotes is taken off (Font="Times New Roman" reads Times New Roman). A
//   value written that stands in quotes itself is written in a second pair, to read back.
// - Files are read as UTF-8 when valid, else Windows-1252. New text is written in the
//   file's encoding: Windows-1252 for new files, ASCII and Windows-1252 files, UTF-8 for
//   files that already are UTF-8. A character that Windows-1252 cannot hold switches the
//   whole file to UTF-8 (no character is ever lost or replaced by "?").
//   Windows-1252 bytes that would themselves read as UTF-8 are written in UTF-8 instead, so
//   that what is written always reads back the same. Names and values given as bytes that
//   are not UTF-8 are taken as Windows-1252, for reads and writes alike.
// - A file that holds NUL bytes (a picture, a UTF-16 file) or is larger than 16 MB is not
//   an ini file: it reads as empty and is never written.
// - Every write is whole: a temporary file beside the target, then a rename.
// - A carriage return or line feed inside a value is written as a space, so that a value
//   can never add lines to the file, and the other control characters but tab (NUL among
//   them) are dropped from it; a name that cannot stand on a line of its own ("=" in a
//   key, "]" in a section, a control character but tab in either, a key starting with "["
//   or ";", an empty name) is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korva {

// The value that marks a key no longer used; the tidy drops such keys.
inline constexpr std::string_view kObsoleteParameter = "obsolete parameter";

class IniDocument {
 public:
  IniDocument() = default;
  // Parses a file's bytes. A document from NUL-holding bytes is not usable.
  static IniDocument Parse(std::string_view bytes);
  // The value of one key straight from a file's bytes, as Parse(bytes).Get(section, key)
  // gives it, without building the document (the settings load reads many keys).
  static std::optional<std::string> Lookup(std::string_view bytes, std::string_view section, std::string_view key);
  // Many keys of one section, each as Lookup gives it, in one pass over the bytes.
  static std::vector<std::optional<std::string>> Lookup(std::string_view bytes, std::string_view section,
                                                        const std::vector<std::string>& keys);

  bool Usable() const { return usable_; }
  std::optional<std::string> Get(std::string_view section, std::string_view key) const;
  // False when the names are refused or the document is not usable. `changed` tells
  // whether the text differs afterwards.
  bool Set(std::string_view section, std::string_view key, std::string_view value, bool* changed = nullptr);
  bool DeleteKey(std::string_view section, std::string_view key);
  bool DeleteSection(std::string_view section);
  // Section names in file order, each once (first spelling).
  std::vector<std::string> SectionNames() const;
  // Keys and values of the first section of that name, in file order.
  std::vector<std::pair<std::string, std::string>> Entries(std::string_view section) const;
  std::string Serialize() const;
  bool IsUtf8() const { return utf8_; }

 private:
  enum class Kind { Blank, Comment, Section, Key, Other };
  // What one line is, from its text; name and value are trimmed views into it.
  static Kind KindOf(std::string_view text, std::string_view& name, std::string_view& value);
  struct Line {
    std::string raw;   // the bytes, without the line ending
    std::string eol;   // "\r\n", "\n", "\r" or "" (last line)
    Kind kind = Kind::Other;
    std::string name;  // section or key, trimmed, UTF-8
    std::string value; // key value, trimmed, UTF-8
  };
  static void Classify(Line& line, const std::string& text);
  std::string DecodeLine(const std::string& raw) const;
  // Bytes of a text in the file's encoding; switches the file to UTF-8 when needed.
  std::string Encode(std::string_view text);
  // Index of the header of the first section of that name, or -1.
  long FindSection(std::string_view section) const;
  // One past the last line of the section whose header is at `header`.
  std::size_t SectionEnd(std::size_t header) const;

  std::vector<Line> lines_;
  bool usable_ = true;
  bool utf8_ = false;
  std::string eol_ = "\r\n";
};

// File-level operations. `path` is a native path (stored forms are converted); a file
// whose name differs from it only in letter case is the same file.
std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section, std::string_view key);
// Many values of one section, each as ReadIniValue gives it, from one reading of the file.
std::vector<std::optional<std::string>> ReadIniValues(const std::string& path, std::string_view section,
                                                      const std::vector<std::string>& keys);
bool WriteIniValue(const std::string& path, std::string_view section, std::string_view key, std::string_view value);
bool DeleteIniKey(const std::string& path, std::string_view section, std::string_view key);
bool DeleteIniSection(const std::string& path, std::string_view section);
std::vector<std::string> ReadIniSectionNames(const std::string& path);
std::vector<std::pair<std::string, std::string>> ReadIniSection(const std::string& path, std::string_view section);

// A value as a write puts it on its line: carriage returns and line feeds become spaces,
// the other control characters but tab are dropped (raw Windows-1252 bytes converted).
std::string IniValueOnOneLine(std::string_view value);

// Several writes to one file, read and written once: each as WriteIniValue would make it.
struct IniWrite {
  std::string section;
  std::string key;
  std::string value;
};
bool WriteIniValues(const std::string& path, const std::vector<IniWrite>& writes);

// The tidy form of an ini file's bytes (lines trimmed, blank lines, keys whose line holds
// "obsolete parameter" and empty sections dropped, a line of one space before each section
// header; an empty last section stays). The file's line ending is kept (CR LF for a file
// without one); every line ends with it. `obsolete` receives the section and key of each
// dropped obsolete line. nullopt for bytes that are not an ini file (NUL bytes).
struct IniKeyName {
  std::string section;
  std::string key;
  bool operator==(const IniKeyName&) const = default;
};
std::optional<std::string> TidyIniText(std::string_view bytes, std::vector<IniKeyName>* obsolete = nullptr);

}  // namespace korva
