/*
 * Reads and edits ini files while keeping the lines it does not touch as they were. Parse splits
 * the bytes into lines that hold their raw text, their own ending and the decoded name and value;
 * searches use the names, edits change the raw text, and Serialize joins raw text and endings
 * again. Edits of a file go through EditFile, which loads, changes and writes back only when
 * something differs. Reading single values takes a shorter way: Lookup scans the bytes without
 * building a document. TidyIniText stands apart and returns a cleaned text instead of writing a
 * file.
 */
#include "config/ini_file.h"

#include "base/file_io.h"
#include "base/text_codec.h"

namespace korva {
namespace {

// The cast matters where char is signed: the byte 0xE9 would be negative there and the test would
// miss it.
bool HasNonAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return true;
  return false;
}

// NUL and the other control characters but tab never go into a file: a NUL makes the
// whole file unreadable as text.
bool IsControl(char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7F; }

bool HasControl(std::string_view text) {
  for (char c : text)
    if (IsControl(c)) return true;
  return false;
}

// Refuses a name that would read back as another: KindOf ends a section name at the first ']', so
// "a]b" would come back as "a".
bool SectionNameAllowed(std::string_view section) {
  const std::string t = Trim(section);
  return !t.empty() && t.find(']') == std::string::npos && !HasControl(t);
}

// Keeps a written line readable as this key: "a=b" would come back as key "a", and a leading '['
// or ';' would turn the line into a header or a comment. The test for an empty name comes before
// t[0] is read.
bool KeyNameAllowed(std::string_view key) {
  const std::string t = Trim(key);
  return !t.empty() && t.find('=') == std::string::npos && !HasControl(t) && t[0] != '[' && t[0] != ';';
}

// A name as compared: UTF-8 (raw Windows-1252 bytes converted), trimmed. The settings load
// looks up many names: a UTF-8 name is not copied twice.
std::string TrimmedName(std::string_view name) {
  return IsValidUtf8(name) ? Trim(name) : Trim(Windows1252ToUtf8(name));
}

// One pair of enclosing double quotes is not part of a value (Font="Times New Roman").
std::string_view WithoutQuotes(std::string_view value) {
  // The size test keeps a lone quote as it is: that one character is both front and back, and size
  // - 2 would wrap round.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
  return value;
}

}  // namespace

// Gives the form in which Set compares and stores a value: UTF-8 on one line. CR and LF each
// become a space, so "a", CR, LF, "b" gives two spaces between the letters; tabs stay and other
// control characters are dropped.
std::string IniValueOnOneLine(std::string_view value) {
  std::string v;
  for (char c : AsUtf8(value)) {
    if (c == '\r' || c == '\n') {
      v += ' ';
    } else if (!IsControl(c)) {
      v += c;
    }
  }
  return v;
}

namespace {

// Where a write goes: the existing file (in any letter case), or the new file's path.
// nullopt when something is there that cannot be read, so it is never overwritten.
std::optional<std::string> WriteTarget(const std::string& path) {
  const std::string existing = FindExistingFile(path);
  if (!existing.empty()) return existing;
  const std::string native = ToNativePath(path);
  if (native.empty() || PathExists(native)) return std::nullopt;
  return native;
}

// Loads what a write builds on. No file gives an empty document, so that the write can create it;
// a file that cannot be read, or that holds a NUL, gives nullopt, and EditFile stops before
// replacing it.
std::optional<IniDocument> LoadForWrite(const std::string& target) {
  if (!PathExists(target)) return IniDocument::Parse("");
  const auto bytes = ReadWholeFile(target);
  if (!bytes) return std::nullopt;
  IniDocument doc = IniDocument::Parse(*bytes);
  if (!doc.Usable()) return std::nullopt;
  return doc;
}

// Here an unreadable file counts as empty, unlike in LoadForWrite: nothing is written back from
// this document, so the listings just come out empty.
IniDocument LoadForRead(const std::string& path) {
  const std::string existing = FindExistingFile(path);
  if (existing.empty()) return IniDocument::Parse("");
  const auto bytes = ReadWholeFile(existing);
  return IniDocument::Parse(bytes ? *bytes : std::string());
}

// Runs one load, edit and write. The edit returns false to refuse the work and sets changed when
// the document differs. Without a change the result is true and the file is not written, so
// deleting an absent key succeeds and leaves the file alone.
template <typename Edit>
bool EditFile(const std::string& path, Edit edit) {
  const auto target = WriteTarget(path);
  if (!target) return false;
  auto doc = LoadForWrite(*target);
  if (!doc) return false;
  bool changed = false;
  if (!edit(*doc, changed)) return false;
  if (!changed) return true;
  return WriteFileWhole(*target, doc->Serialize());
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
  IniDocument doc;
  // A text with a NUL gives an unusable document: reads find nothing in it, Set and the deletions
  // return false, and LoadForWrite rejects it.
  if (bytes.find('\0') != std::string_view::npos) {
    doc.usable_ = false;
    return doc;
  }
  // Plain ASCII counts as Windows-1252 here, as its bytes are the same in both; Encode still moves
  // the file to UTF-8 when a new text needs it.
  doc.utf8_ = IsValidUtf8(bytes) && HasNonAscii(bytes);
  const auto nl = bytes.find('\n');
  // The first LF decides the ending of lines that Set adds. Lines already there keep their own,
  // even in a file that mixes endings.
  if (nl != std::string_view::npos) doc.eol_ = (nl > 0 && bytes[nl - 1] == '\r') ? "\r\n" : "\n";

  // One more than the LFs, for a last line without an ending. This is only a reservation: with CR
  // endings alone, lines_ grows as needed.
  std::size_t lineCount = 1;
  for (char c : bytes) lineCount += c == '\n' ? 1 : 0;
  doc.lines_.reserve(lineCount);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    Line line;
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      line.raw = std::string(bytes.substr(pos));
      pos = bytes.size();
    } else {
      line.raw = std::string(bytes.substr(pos, end - pos));
      // CR LF is taken as a pair, or each such line would be followed by a false blank one. A lone
      // CR or LF also ends a line and is recorded as found.
      if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') {
        line.eol = "\r\n";
        pos = end + 2;
      } else {
        line.eol = std::string(1, bytes[end]);
        pos = end + 1;
      }
    }
    doc.lines_.push_back(std::move(line));
  }
  for (std::size_t i = 0; i < doc.lines_.size(); ++i) {
    std::string text = doc.DecodeLine(doc.lines_[i].raw);
    // The byte order mark is cut from the text to classify, so that a '[' right after it is seen
    // as the first character. It stays in raw and is written back.
    if (i == 0 && doc.utf8_ && text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
    Classify(doc.lines_[i], text);
  }
  return doc;
}

std::string IniDocument::DecodeLine(const std::string& raw) const {
  return utf8_ ? raw : Windows1252ToUtf8(raw);
}

// Decides by the first character after blanks, then by '='. The name and value are views into
// text, so the caller copies them while text still lives, as Classify does.
IniDocument::Kind IniDocument::KindOf(std::string_view text, std::string_view& name, std::string_view& value) {
  const std::string_view t = TrimView(text);
  name = {};
  value = {};
  if (t.empty()) return Kind::Blank;
  if (t[0] == '[') {
    const auto close = t.find(']');
    // In "[Sons] x" the bracket closes at 5, so the 4 characters "Sons" are taken. Without a ']'
    // the rest of the line is the name.
    name = TrimView(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return Kind::Section;
  }
  if (t[0] == ';') return Kind::Comment;
  const auto eq = t.find('=');
  // A line such as "=5" or a bare word is Other: searches pass over it, and it is written back
  // unchanged.
  if (eq == std::string_view::npos || TrimView(t.substr(0, eq)).empty()) return Kind::Other;
  name = TrimView(t.substr(0, eq));
  // Only the first '=' splits, so "a=b=c" has the value "b=c". Blanks are trimmed before the
  // quotes come off, so blanks inside the quotes survive.
  value = WithoutQuotes(TrimView(t.substr(eq + 1)));
  return Kind::Key;
}

void IniDocument::Classify(Line& line, const std::string& text) {
  std::string_view name;
  std::string_view value;
  line.kind = KindOf(text, name, value);
  line.name = std::string(name);
  line.value = std::string(value);
}

// One key gives one slot, so front() has an element to return even when nothing was found.
std::optional<std::string> IniDocument::Lookup(std::string_view bytes, std::string_view section, std::string_view key) {
  return Lookup(bytes, section, std::vector<std::string>{std::string(key)}).front();
}

// Answers several keys in one pass, in the order asked, with nullopt for a key not found. Its
// rules must stay those of Parse and Get (NUL, byte order mark, first section, first key), or a
// value would differ with the way it is read.
std::vector<std::optional<std::string>> IniDocument::Lookup(std::string_view bytes, std::string_view section,
                                                            const std::vector<std::string>& keys) {
  std::vector<std::optional<std::string>> values(keys.size());
  if (bytes.find('\0') != std::string_view::npos) return values;
  // Plain ASCII counts as UTF-8 here, unlike in Parse: names and values then need no conversion.
  const bool utf8 = IsValidUtf8(bytes);
  if (utf8 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const std::string wantedSection = TrimmedName(section);
  std::vector<std::string> wantedKeys;
  wantedKeys.reserve(keys.size());
  for (const std::string& key : keys) wantedKeys.push_back(TrimmedName(key));
  // Names are compared as UTF-8: a Windows-1252 line is decoded when it holds accents.
  auto same = [&](std::string_view raw, const std::string& wanted) {
    if (utf8 || !HasNonAscii(raw)) return EqualsNoCase(raw, wanted);
    return EqualsNoCase(Windows1252ToUtf8(raw), wanted);
  };
  bool inSection = false;
  std::size_t left = keys.size();
  std::size_t pos = 0;
  while (pos < bytes.size() && left > 0) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string_view line = bytes.substr(pos, end - pos);
    // Steps over one byte only: after a CR the LF of the pair gives an empty line, which is Blank
    // and ignored. On a last line without an ending, pos becomes size + 1 and ends the loop.
    pos = end + 1;
    std::string_view name;
    std::string_view value;
    const Kind kind = KindOf(line, name, value);
    if (kind == Kind::Section) {
      if (inSection) break;  // only the first section of a name counts
      inSection = same(name, wantedSection);
    } else if (inSection && kind == Kind::Key) {
      // The first key of a name counts.
      for (std::size_t i = 0; i < keys.size(); ++i) {
        // The loop goes on after a match because the same key may be asked for twice: each slot is
        // filled and taken off left by itself.
        if (values[i] || !same(name, wantedKeys[i])) continue;
        values[i] = utf8 ? std::string(value) : Windows1252ToUtf8(value);
        --left;
      }
    }
  }
  return values;
}

// Returns text in the encoding of the file, ready for raw. It may convert the raw text of every
// line and set utf8_, so call it before working on a line's raw bytes. Names and values are UTF-8
// already and need no new Classify.
std::string IniDocument::Encode(std::string_view text) {
  if (utf8_) return std::string(text);
  if (auto bytes = Utf8ToWindows1252(text)) return *bytes;
  // Windows-1252 cannot hold this text: the whole file moves to UTF-8, every line keeping
  // its characters.
  for (std::size_t i = 0; i < lines_.size(); ++i) lines_[i].raw = Windows1252ToUtf8(lines_[i].raw);
  utf8_ = true;
  return std::string(text);
}

// Gives the index of the first section of that name, ignoring letter case, or -1. While it stands,
// a later section of the same name is not reached.
long IniDocument::FindSection(std::string_view section) const {
  const std::string wanted = TrimmedName(section);
  for (std::size_t i = 0; i < lines_.size(); ++i)
    if (lines_[i].kind == Kind::Section && EqualsNoCase(lines_[i].name, wanted)) return static_cast<long>(i);
  return -1;
}

// One past the section's last line: the next header, or the number of lines. Comments just above
// the next header therefore belong to this section, and DeleteSection removes them with it.
std::size_t IniDocument::SectionEnd(std::size_t header) const {
  std::size_t i = header + 1;
  while (i < lines_.size() && lines_[i].kind != Kind::Section) ++i;
  return i;
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
  if (!usable_) return std::nullopt;
  const long header = FindSection(section);
  if (header < 0) return std::nullopt;
  const std::string wanted = TrimmedName(key);
  const std::size_t end = SectionEnd(static_cast<std::size_t>(header));
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i)
    if (lines_[i].kind == Kind::Key && EqualsNoCase(lines_[i].name, wanted)) return lines_[i].value;
  return std::nullopt;
}

// Tries three places in turn: the key where it stands, a new line in the section, a new section at
// the end. False means a refused name or an unusable document; changed tells a real edit from a
// value that was already there.
bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value, bool* changed) {
  if (changed) *changed = false;
  if (!usable_ || !SectionNameAllowed(section) || !KeyNameAllowed(key)) return false;
  const std::string v = IniValueOnOneLine(value);
  // A value that itself stands in quotes gets a second pair, so that it reads back whole.
  const std::string stored = WithoutQuotes(v).size() == v.size() ? v : "\"" + v + "\"";
  const std::string wantedKey = TrimmedName(key);
  const std::string sectionName = TrimmedName(section);
  long header = FindSection(sectionName);

  if (header >= 0) {
    const std::size_t end = SectionEnd(static_cast<std::size_t>(header));
    std::size_t insertAt = static_cast<std::size_t>(header) + 1;
    for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
      if (lines_[i].kind != Kind::Key) continue;
      // A new key goes after the last key of the section, ahead of the blank lines and comments
      // that close it, or right below the header when there is no key.
      insertAt = i + 1;
      if (!EqualsNoCase(lines_[i].name, wantedKey)) continue;
      if (lines_[i].value == v) return true;  // nothing to change: the file stays untouched
      // Encode runs before the '=' is looked for, because it may convert this line too and so move
      // the positions in it.
      const std::string encoded = Encode(stored);
      Line& line = lines_[i];
      const auto eq = line.raw.find('=');
      std::size_t valueStart = eq + 1;
      // Keeps the blanks after '=', so "Font = Arial" becomes "Font = Times". All that follows
      // them is replaced.
      while (valueStart < line.raw.size() && (line.raw[valueStart] == ' ' || line.raw[valueStart] == '\t'))
        ++valueStart;
      line.raw = line.raw.substr(0, valueStart) + encoded;
      Classify(line, DecodeLine(line.raw));
      if (changed) *changed = true;
      return true;
    }
    Line line;
    line.raw = Encode(wantedKey + "=" + stored);
    line.eol = eol_;
    Classify(line, DecodeLine(line.raw));
    // A last line without an ending gets one first, or "a=1" and a new "b=2" would be written as
    // "a=1b=2".
    if (insertAt > 0 && lines_[insertAt - 1].eol.empty()) lines_[insertAt - 1].eol = eol_;
    lines_.insert(lines_.begin() + static_cast<long>(insertAt), std::move(line));
    if (changed) *changed = true;
    return true;
  }

  Line head;
  head.raw = Encode("[" + sectionName + "]");
  Line entry;
  entry.raw = Encode(wantedKey + "=" + stored);
  // Encode may have moved the file to UTF-8 for the key line: the header follows it.
  if (utf8_) head.raw = "[" + sectionName + "]";
  head.eol = eol_;
  entry.eol = eol_;
  Classify(head, DecodeLine(head.raw));
  Classify(entry, DecodeLine(entry.raw));
  if (!lines_.empty()) {
    if (lines_.back().eol.empty()) lines_.back().eol = eol_;
    // A blank line sets the new section off, unless the file already ends with one; an empty file
    // starts with the header itself.
    if (lines_.back().kind != Kind::Blank) {
      Line blank;
      blank.eol = eol_;
      blank.kind = Kind::Blank;
      lines_.push_back(std::move(blank));
    }
  }
  lines_.push_back(std::move(head));
  lines_.push_back(std::move(entry));
  if (changed) *changed = true;
  return true;
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
  if (!usable_) return false;
  const long header = FindSection(section);
  if (header < 0) return false;
  const std::string wanted = TrimmedName(key);
  const std::size_t end = SectionEnd(static_cast<std::size_t>(header));
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
    if (lines_[i].kind == Kind::Key && EqualsNoCase(lines_[i].name, wanted)) {
      lines_.erase(lines_.begin() + static_cast<long>(i));
      return true;
    }
  }
  return false;
}

bool IniDocument::DeleteSection(std::string_view section) {
  if (!usable_) return false;
  const long header = FindSection(section);
  if (header < 0) return false;
  const std::size_t end = SectionEnd(static_cast<std::size_t>(header));
  lines_.erase(lines_.begin() + header, lines_.begin() + static_cast<long>(end));
  return true;
}

// Lists a repeated section once, ignoring letter case, at the place and in the spelling of its
// first header.
std::vector<std::string> IniDocument::SectionNames() const {
  std::vector<std::string> names;
  if (!usable_) return names;
  for (const Line& line : lines_) {
    if (line.kind != Kind::Section) continue;
    bool seen = false;
    for (const auto& n : names) seen = seen || EqualsNoCase(n, line.name);
    if (!seen) names.push_back(line.name);
  }
  return names;
}

// Lists the keys as Get would answer them: from the first section of that name, and with the first
// value when a key is repeated.
std::vector<std::pair<std::string, std::string>> IniDocument::Entries(std::string_view section) const {
  std::vector<std::pair<std::string, std::string>> out;
  if (!usable_) return out;
  const long header = FindSection(section);
  if (header < 0) return out;
  const std::size_t end = SectionEnd(static_cast<std::size_t>(header));
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < end; ++i) {
    if (lines_[i].kind != Kind::Key) continue;
    bool seen = false;
    for (const auto& e : out) seen = seen || EqualsNoCase(e.first, lines_[i].name);
    if (!seen) out.emplace_back(lines_[i].name, lines_[i].value);
  }
  return out;
}

// Joins each line with its own ending. The final check is for bytes like C3 A9: two characters in
// Windows-1252, but the single letter "é" when read as UTF-8.
std::string IniDocument::Serialize() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.raw;
    out += line.eol;
  }
  // Windows-1252 bytes that would read as UTF-8 would read back as other characters: the
  // file is then written in UTF-8, which reads back the same.
  if (!utf8_ && ReadsAsUtf8(out)) return Windows1252ToUtf8(out);
  return out;
}

std::optional<std::string> ReadIniValue(const std::string& path, std::string_view section, std::string_view key) {
  const std::string existing = FindExistingFile(path);
  if (existing.empty()) return std::nullopt;
  const auto bytes = ReadWholeFile(existing);
  if (!bytes) return std::nullopt;
  return IniDocument::Lookup(*bytes, section, key);
}

// Reads the file once for all the keys. A missing or unreadable file gives nullopt in each slot,
// the same answer as for a missing key.
std::vector<std::optional<std::string>> ReadIniValues(const std::string& path, std::string_view section,
                                                      const std::vector<std::string>& keys) {
  std::vector<std::optional<std::string>> values(keys.size());
  const std::string existing = FindExistingFile(path);
  if (existing.empty()) return values;
  const auto bytes = ReadWholeFile(existing);
  if (!bytes) return values;
  return IniDocument::Lookup(*bytes, section, keys);
}

bool WriteIniValue(const std::string& path, std::string_view section, std::string_view key, std::string_view value) {
  return EditFile(path, [&](IniDocument& doc, bool& changed) { return doc.Set(section, key, value, &changed); });
}

// Reports true also when the key or its section is not there; an existing file that cannot be
// loaded or written gives false.
bool DeleteIniKey(const std::string& path, std::string_view section, std::string_view key) {
  if (FindExistingFile(path).empty()) return true;  // nothing to delete
  return EditFile(path, [&](IniDocument& doc, bool& changed) {
    changed = doc.DeleteKey(section, key);
    return true;
  });
}

bool DeleteIniSection(const std::string& path, std::string_view section) {
  if (FindExistingFile(path).empty()) return true;
  return EditFile(path, [&](IniDocument& doc, bool& changed) {
    changed = doc.DeleteSection(section);
    return true;
  });
}

std::vector<std::string> ReadIniSectionNames(const std::string& path) { return LoadForRead(path).SectionNames(); }

std::vector<std::pair<std::string, std::string>> ReadIniSection(const std::string& path, std::string_view section) {
  return LoadForRead(path).Entries(section);
}

// Makes all the changes in one load and at most one write. A refused entry does not hold back the
// others: they are still written, and the result is false.
bool WriteIniValues(const std::string& path, const std::vector<IniWrite>& writes) {
  bool all = true;
  const bool written = EditFile(path, [&](IniDocument& doc, bool& changed) {
    for (const IniWrite& w : writes) {
      bool one = false;
      // Set stands to the left of && so that it still runs after an earlier entry was refused.
      all = doc.Set(w.section, w.key, w.value, &one) && all;
      changed = changed || one;
    }
    return true;
  });
  return written && all;
}

namespace {


// The lines of a text, without their endings (CR LF, LF or CR).
std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) {
      lines.push_back(bytes.substr(pos));
      break;
    }
    lines.push_back(bytes.substr(pos, end - pos));
    pos = end + ((bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

}  // namespace

// Returns the text with trimmed lines, without blank lines or those marked obsolete, whose section
// and key go to the list when one is given. The bytes are not decoded, so kept lines stay in their
// encoding. A NUL gives nullopt.
std::optional<std::string> TidyIniText(std::string_view bytes, std::vector<IniKeyName>* obsolete) {
  if (bytes.find('\0') != std::string_view::npos) return std::nullopt;
  const auto nl = bytes.find('\n');
  // A text without any LF gets CR LF, even when its lines end in CR alone.
  const std::string eol = (nl == std::string_view::npos || (nl > 0 && bytes[nl - 1] == '\r')) ? "\r\n" : "\n";

  // First pass: trimmed lines, without blank ones and without obsolete keys.
  std::vector<std::string> kept;
  std::string section;
  for (const std::string_view raw : SplitLines(bytes)) {
    const std::string_view line = TrimView(raw);
    if (line.empty()) continue;
    if (line[0] == '[') section = std::string(line.size() > 2 ? line.substr(1, line.size() - 2) : std::string_view());
    const auto marker = line.find(kObsoleteParameter);
    if (marker != std::string_view::npos) {
      // With "Old=" before the marker, the name noted is "Old". With nothing before it, the line
      // is dropped without being noted.
      std::string_view name = TrimView(line.substr(0, marker));
      if (!name.empty() && name.back() == '=') name = TrimView(name.substr(0, name.size() - 1));
      if (obsolete && !name.empty()) obsolete->push_back({section, std::string(name)});
      continue;
    }
    kept.emplace_back(line);
  }
  // The end marker: it lets the last line through the second pass, and is itself dropped.
  kept.emplace_back();

  // Second pass, one line behind: a header followed by another header is an empty section
  // and goes; each kept header is set off by a line of one space.
  std::string out;
  // Points into the strings of kept, so kept must not change during this pass.
  std::string_view previous;
  // With "[A]", "[B]", "x=1" and the end marker: "[A]" is dropped when "[B]" comes, "[B]" is
  // written after its line of one space when "x=1" comes, and "x=1" is written at the marker.
  for (const std::string& current : kept) {
    if (!previous.empty()) {
      const bool previousIsHeader = previous[0] == '[';
      if (current.empty() || current[0] != '[') {
        if (previousIsHeader) out += " " + eol;
        out += std::string(previous) + eol;
      } else if (!previousIsHeader) {
        out += std::string(previous) + eol;
      }
    }
    previous = current;
  }
  return out;
}

}  // namespace korva
