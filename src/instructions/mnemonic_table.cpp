#include "instructions/mnemonic_table.h"

#include <cstdio>
#include <string>
#include <vector>

#include "base/file_io.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "config/store_transfer.h"
#include "base/text_codec.h"
#include "instructions/step_decoding.h"
#include "instructions/step_space.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr std::string_view kConventionsFile = "RAVuvo.ini";
constexpr std::string_view kConventionsScratch = "RAVuvo.sav";

MnemonicArray BuildDefaults() {
  MnemonicArray table;
  for (std::size_t i = 0; i < table.size(); ++i) {
    table[i] = FixedText(InstructionOf(static_cast<int>(i)).mnemonic, 3);
  }
  return table;
}

// "V" and the code with at least two digits: V00..V09, V10..V125.
std::string VerbKey(int code) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "V%02d", code);
  return buf;
}

// A stored verb as a table entry: the text up to a NUL character, its first three
// characters, blank-padded; nullopt when nothing is left (the default stays).
std::optional<std::string> VerbEntry(const std::string& value) {
  const std::string text = value.substr(0, value.find('\0'));
  if (text.empty()) return std::nullopt;
  return FixedText(text, 3);
}

// A file holding NUL bytes (a picture, a UTF-16 file) is no ini file: it is neither
// rewritten nor imported.
bool IsIniText(const std::string& bytes) { return bytes.find('\0') == std::string::npos; }

// Splits bytes into lines, each with its own line ending kept apart.
struct RawLine {
  std::string text;
  std::string eol;
};
std::vector<RawLine> SplitRawLines(const std::string& bytes) {
  std::vector<RawLine> lines;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const std::size_t end = bytes.find_first_of("\r\n", i);
    if (end == std::string::npos) {
      lines.push_back({bytes.substr(i), ""});
      break;
    }
    std::size_t next = end + 1;
    if (bytes[end] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
    lines.push_back({bytes.substr(i, end - i), bytes.substr(end, next - end)});
    i = next;
  }
  return lines;
}

// An old conventions file names its section "[Language]"; today's name is "[Verbs]". The
// file is rewritten with the new name: the new text is written whole to RAVuvo.sav and
// read back, and only a copy found identical replaces RAVuvo.ini. Every other byte stays
// as it was. When anything fails, RAVuvo.ini is left untouched.
void MigrateLanguageSection(Korva& k, const std::string& iniPath) {
  const auto bytes = ReadWholeFile(iniPath);
  if (!bytes || !IsIniText(*bytes)) return;
  auto lines = SplitRawLines(*bytes);
  bool migrated = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string& text = lines[i].text;
    // A byte-order mark before the first line belongs to the file, not to the header.
    const std::size_t bom = (i == 0 && text.rfind("\xEF\xBB\xBF", 0) == 0) ? 3 : 0;
    if (text.compare(bom, std::string::npos, "[Language]") == 0) {
      text = text.substr(0, bom) + "[Verbs]";
      migrated = true;
    }
  }
  if (!migrated) return;

  std::string out;
  out.reserve(bytes->size());
  for (const auto& line : lines) out += line.text + line.eol;

  const std::string scratch = JoinPath(k.config.DataFolder, kConventionsScratch);
  if (!WriteFileWhole(scratch, out)) return;
  const auto check = ReadWholeFile(scratch);
  if (!check || *check != out || std::rename(scratch.c_str(), iniPath.c_str()) != 0) {
    std::remove(scratch.c_str());
    return;
  }
  k.host.ProcessEvents();
}

int RpnFormIndex(int code) {
  for (std::size_t i = 0; i < RpnMnemonicForms.size(); ++i) {
    if (RpnMnemonicForms[i].code == code) return static_cast<int>(i);
  }
  return -1;
}

void SetSevenEntries(Korva& k, const std::array<std::string, 7>& entries) {
  auto& table = k.instructions.mnemonics.MnemonicTable;
  for (std::size_t i = 0; i < RpnMnemonicForms.size(); ++i) {
    table[static_cast<std::size_t>(RpnMnemonicForms[i].code)] = entries[i];
  }
}

std::array<std::string, 7> SevenEntries(const Korva& k) {
  std::array<std::string, 7> entries;
  for (std::size_t i = 0; i < RpnMnemonicForms.size(); ++i) {
    entries[i] = k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(RpnMnemonicForms[i].code)];
  }
  return entries;
}

void SetRpnForms(Korva& k) {
  auto& table = k.instructions.mnemonics.MnemonicTable;
  for (const auto& form : RpnMnemonicForms) table[static_cast<std::size_t>(form.code)] = form.rpn;
}

bool IsDecimalCode(std::string_view code) {
  const std::string t = Trim(code);
  if (t.empty()) return false;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

const MnemonicArray& DefaultMnemonics() {
  static const MnemonicArray table = BuildDefaults();
  return table;
}

void LoadDefaultMnemonics(Korva& k) { k.instructions.mnemonics.MnemonicTable = DefaultMnemonics(); }

std::string ConventionsSource(Korva& k) {
  if (GetConfigStore(k) == "Register") return "Register";
  // Without a data folder there is no file (a bare name would mean another folder).
  if (k.config.DataFolder.empty()) return {};
  return JoinPath(k.config.DataFolder, kConventionsFile);
}

void LoadMnemonicTable(Korva& k) {
  auto& state = k.instructions.mnemonics;
  LoadDefaultMnemonics(k);

  const std::string iniName = JoinPath(k.config.DataFolder, kConventionsFile);
  if (!k.config.DataFolder.empty()) {
    const std::string found = ExistingFilePath(iniName);
    if (!found.empty()) MigrateLanguageSection(k, found);
  }

  const bool inKeyStore = GetConfigStore(k) == "Register";
  std::string iniPath = k.config.DataFolder.empty() ? std::string() : ExistingFilePath(iniName);
  if (inKeyStore && !iniPath.empty()) {
    // A file that could not be imported stays where it is, for the user to look at; the
    // verbs are read from the key store all the same, where the settings live.
    ImportConventionsIniToRegistry(k);
    iniPath.clear();
  }

  if (inKeyStore || !iniPath.empty()) {
    const std::string source = inKeyStore ? std::string("Register") : iniPath;
    std::vector<std::string> keys;
    for (int code = 0; code <= kLastVerbCode; ++code) keys.push_back(VerbKey(code));
    // One reading of the store for the whole table.
    const std::vector<std::string> values = ReadConfigValues(k, source, "Verbs", keys);
    for (int code = 0; code <= kLastVerbCode; ++code) {
      const auto entry = VerbEntry(values[static_cast<std::size_t>(code)]);
      if (entry) state.MnemonicTable[static_cast<std::size_t>(code)] = *entry;
    }
  }

  state.AosForms = SevenEntries(k);
  state.MnemonicTableMode = "   ";
  if (k.machine.CalcMode == EntryMode::Rpn) SetRpnForms(k);
}

void ApplyModeMnemonics(Korva& k) {
  if (k.instructions.mnemonics.MnemonicTableMode == "RPN") {
    SetRpnForms(k);
  } else {
    SetSevenEntries(k, k.instructions.mnemonics.AosForms);
  }
}

void SetMnemonicEntry(Korva& k, int code, std::string_view text) {
  if (code < 0 || code >= kInstructionCodes) return;
  auto& state = k.instructions.mnemonics;
  state.MnemonicTable[static_cast<std::size_t>(code)] = FixedText(text, 3);
  const int form = RpnFormIndex(code);
  if (form >= 0 && k.machine.CalcMode != EntryMode::Rpn) {
    state.AosForms[static_cast<std::size_t>(form)] = state.MnemonicTable[static_cast<std::size_t>(code)];
  }
}

MnemonicWalk::MnemonicWalk(Korva& k, std::string_view startMode)
    : k_(k), savedEntries_(SevenEntries(k)), savedMode_(k.instructions.mnemonics.MnemonicTableMode) {
  k_.instructions.mnemonics.MnemonicTableMode = FixedText(startMode, 3);
}

MnemonicWalk::~MnemonicWalk() {
  SetSevenEntries(k_, savedEntries_);
  k_.instructions.mnemonics.MnemonicTableMode = savedMode_;
}

void MnemonicWalk::ApplyForms() {
  if (k_.instructions.mnemonics.MnemonicTableMode != "   ") ApplyModeMnemonics(k_);
}

void MnemonicWalk::EnterStep(int step) {
  ApplyForms();
  if (!IsProgramStep(step)) return;
  auto& mode = k_.instructions.mnemonics.MnemonicTableMode;
  const std::string& stored = k_.program.memory.StepMnemonics[static_cast<std::size_t>(step)];
  if (stored == "RPN") {
    mode = "RPN";
  } else if (stored == "ALG") {
    mode = "ALG";
  }
}

std::optional<int> LetterCodeToInstruction(std::string_view code) {
  if (code.size() != 2) return std::nullopt;
  const char letter = code[1];
  if (letter < 'A' || letter > 'Z') return std::nullopt;
  const int offset = letter - 'A';
  // Letters past the last code of a group name no instruction (a "2J" would otherwise
  // land on the entries of the "3" group).
  switch (code[0]) {
    case '1': return 100 + offset;  // "1A".."1Y"; "1Z" is the blank entry 125
    case '2': return offset <= 8 ? std::optional<int>(126 + offset) : std::nullopt;  // "2A".."2I"
    case '3': return offset <= 4 ? std::optional<int>(135 + offset) : std::nullopt;  // "3A".."3E"
    default: return std::nullopt;
  }
}

std::string InstructionToLetterCode(int instruction) {
  if (instruction >= 100 && instruction <= 125) return {'1', static_cast<char>('A' + instruction - 100)};
  if (instruction >= 126 && instruction <= 134) return {'2', static_cast<char>('A' + instruction - 126)};
  if (instruction >= 135 && instruction <= 139) return {'3', static_cast<char>('A' + instruction - 135)};
  return {};
}

std::string KeyCodeToMnemonic(Korva& k, std::string_view code, int step) {
  if (IsDecimalCode(code)) return StepCodeToMnemonic(k, code, step);
  if (const auto instruction = LetterCodeToInstruction(code)) {
    return k.instructions.mnemonics.MnemonicTable[static_cast<std::size_t>(*instruction)];
  }
  return std::string(code);
}

std::vector<std::string> ReadMnemonicSynonyms(Korva& k, int code) {
  std::vector<std::string> synonyms;
  const std::string source = ConventionsSource(k);
  if (source.empty()) return synonyms;
  const std::string value = ReadConfigValue(k, source, "Synonyms", VerbKey(code));
  if (value.empty()) return synonyms;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = value.find(',', start);
    synonyms.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return synonyms;
}

}  // namespace korva
