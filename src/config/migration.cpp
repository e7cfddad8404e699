#include "config/migration.h"

#include <array>
#include <optional>
#include <set>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/key_store.h"
#include "config/settings_store.h"

namespace korva {
namespace {

struct KeyMove {
  std::string_view oldSection, oldKey, newSection, newKey;
};

// Where older versions kept these settings, in the order they are moved.
constexpr std::array<KeyMove, 19> kKeyMoves{{
    {"Parametres", "Tempo", "Special", "Tempo"},
    {"Themes", "Autoload", "Parametres", "Autoload"},
    {"Parametres", "Image", "Apparence", "Skin"},
    {"Parametres", "Couleur1", "Apparence", "Couleur1"},
    {"Parametres", "Couleur2", "Apparence", "Couleur2"},
    {"Parametres", "Couleur3", "Apparence", "Couleur3"},
    {"Parametres", "Couleur4", "Apparence", "Couleur4"},
    {"Parametres", "HlpCoul1", "Apparence", "HlpCoul1"},
    {"Parametres", "HlpCoul2", "Apparence", "HlpCoul2"},
    {"Parametres", "Fond", "Apparence", "Fond"},
    {"Parametres", "LblCoul1", "Apparence", "LblCoul1"},
    {"Parametres", "LblCoul2", "Apparence", "LblCoul2"},
    {"Parametres", "LblCoul3", "Apparence", "LblCoul3"},
    {"Parametres", "Wallpaper", "Apparence", "Wallpaper"},
    {"Parametres", "Printer", "Apparence", "Printer"},
    {"Parametres", "Theme", "Apparence", "Theme"},
    {"Parametres", "Diodes", "Apparence", "Diodes"},
    {"Parametres", "EffaceLST", "FicPRT", "EffaceFIC"},
    {"Parametres", "Editeur", "Programmes", "HLPEditor"},
}};

struct KeyName {
  std::string_view section, key;
};

// Keys no part of the program reads any more (the colours and LED set of [Parametres] were
// moved above first): the card and the frame, display and reader of older faces.
constexpr std::array<KeyName, 29> kObsoleteKeys{{
    {"Parametres", "Carte"},
    {"Card", "Present"},
    {"Parametres", "Couleur1"}, {"Parametres", "Couleur2"}, {"Parametres", "Couleur3"}, {"Parametres", "Couleur4"},
    {"Parametres", "Diodes"},
    {"Cadre", "Top"}, {"Cadre", "Height"}, {"Cadre", "Left"}, {"Cadre", "Width"}, {"Cadre", "Thick"},
    {"Cadre", "Visible"}, {"Cadre", "Label"},
    {"Display", "Top"}, {"Display", "Left"}, {"Display", "Height"},
    {"Reader", "Left"}, {"Reader", "Top"}, {"Reader", "Color"}, {"Reader", "Font"}, {"Reader", "Bold"},
    {"Reader", "Italic"}, {"Reader", "Size"}, {"Reader", "Text"},
    {"Indicateur", "Top"},
    {"Colonnes", "Top"},
    {"Help", "Left"}, {"Help", "Top"},
}};

struct RegistrySection {
  std::string_view section;
  std::array<std::string_view, 8> values;  // "" ends the list
  bool deleteKey;
};

// What older versions left in the key store, deleted section by section; the colours and
// LED set of [Parametres] are dropped there, not moved.
constexpr std::array<RegistrySection, 8> kRegistryLeftovers{{
    {"Parametres", {"Couleur1", "Couleur2", "Couleur3", "Couleur4", "Diodes"}, false},
    {"Cadre", {"Top", "Height", "Left", "Width", "Thick", "Visible", "Label"}, true},
    {"Display", {"Top", "Left", "Height"}, true},
    {"Card", {"Present"}, true},
    {"Reader", {"Left", "Top", "Color", "Font", "Bold", "Italic", "Size", "Text"}, true},
    {"Indicateur", {"Top"}, true},
    {"Colonnes", {"Top"}, true},
    {"Help", {"Left", "Top"}, true},
}};

// Calls `line` with each line of the bytes, without its line ending ("\r\n", "\n", "\r")
// and without a leading UTF-8 byte-order mark.
template <typename Line>
void ForEachLine(std::string_view bytes, Line line) {
  // The byte-order mark is one only in a UTF-8 file, as the ini reader takes it.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF" && IsValidUtf8(bytes)) bytes.remove_prefix(3);
  std::size_t pos = 0;
  while (pos < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", pos);
    if (end == std::string_view::npos) end = bytes.size();
    line(bytes.substr(pos, end - pos));
    pos = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
  }
}

// The section a header line names as the ini reader takes it: up to the first closing
// bracket, or the whole line when it has none ("[Parametres}" is another section); nullopt
// for a line that is no header.
std::optional<std::string_view> SectionHeaderName(std::string_view raw) {
  const std::string_view line = TrimView(raw);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const std::size_t close = line.find(']');
  return TrimView(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

// A section named, in this exact spelling, by the moves or the obsolete keys.
bool IsOldSection(std::string_view name) {
  for (const KeyMove& m : kKeyMoves)
    if (m.oldSection == name) return true;
  for (const KeyName& o : kObsoleteKeys)
    if (o.section == name) return true;
  return false;
}

}  // namespace

void MoveConfigKey(IniDocument& ini, std::string_view oldSection, std::string_view oldKey,
                   std::string_view newSection, std::string_view newKey) {
  const std::string value = ini.Get(oldSection, oldKey).value_or("");
  if (value != kObsoleteParameter) ini.Set(newSection, newKey, value);
  MarkConfigKeyObsolete(ini, oldSection, oldKey);
}

void MarkConfigKeyObsolete(IniDocument& ini, std::string_view section, std::string_view key) {
  ini.Set(section, key, kObsoleteParameter);
}

void DropObsoleteKeys(IniDocument& ini) {
  // Each pass drops at least one line, so the passes end; a key of a name given twice, or
  // a section of a name given twice, comes into view when the first one goes.
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (const std::string& section : ini.SectionNames()) {
      bool droppedHere = false;
      for (const auto& [key, value] : ini.Entries(section)) {
        if (value != kObsoleteParameter) continue;
        droppedHere = ini.DeleteKey(section, key) || droppedHere;
      }
      if (droppedHere && ini.Entries(section).empty()) ini.DeleteSection(section);
      dropped = dropped || droppedHere;
    }
  }
}

std::string MigrateIniText(std::string_view bytes) {
  IniDocument ini = IniDocument::Parse(bytes);
  if (!ini.Usable()) return std::string(bytes);
  // The lines are those of the file as it was; every change goes to the document, so a key
  // moved early is read from where it now is by any later row.
  // The document reads and writes the first section of a name, whatever its letter case,
  // while the lines name an old section by its exact spelling. When that spelling heads a
  // later section of the name (the same name given twice, or "[PARAMETRES]" before
  // "[Parametres]"), a move would read the first section and leave the lines it matched
  // for the next run to move again, over the value moved now: such a file is left as it
  // is (found by fuzzing).
  {
    std::set<std::string> seen;  // upper-cased names of the headers read so far
    bool shadowed = false;
    ForEachLine(bytes, [&](std::string_view raw) {
      const auto name = SectionHeaderName(raw);
      if (!name) return;
      const bool first = seen.insert(UpperAscii(*name)).second;
      if (!first && IsOldSection(*name)) shadowed = true;
    });
    if (shadowed) return std::string(bytes);
  }
  bool touched = false;
  std::string section;
  ForEachLine(bytes, [&](std::string_view raw) {
    const std::string_view line = TrimView(raw);
    if (line.empty()) return;
    if (const auto name = SectionHeaderName(raw)) {
      section = std::string(*name);
      return;
    }
    const auto eq = line.find('=');
    if (eq == std::string_view::npos || section.empty()) return;
    const std::string_view key = line.substr(0, eq);
    // Every copy of an old key goes, whatever its letter case: the settings read the first
    // one, which is the value moved; a copy left behind would be moved over it next time.
    auto dropCopies = [&](std::string_view oldSection, std::string_view oldKey) {
      while (ini.DeleteKey(oldSection, oldKey)) {
      }
      MarkConfigKeyObsolete(ini, oldSection, oldKey);
    };
    for (const KeyMove& m : kKeyMoves) {
      if (section != m.oldSection || key != m.oldKey) continue;
      MoveConfigKey(ini, m.oldSection, m.oldKey, m.newSection, m.newKey);
      dropCopies(m.oldSection, m.oldKey);
      touched = true;
    }
    for (const KeyName& o : kObsoleteKeys) {
      if (section != o.section || key != o.key) continue;
      dropCopies(o.section, o.key);
      touched = true;
    }
  });
  if (!touched) return std::string(bytes);
  DropObsoleteKeys(ini);
  return ini.Serialize();
}

bool MigrateIniFile(const std::string& path) {
  const auto bytes = ReadWholeFile(path);
  if (!bytes) return false;
  const std::string migrated = MigrateIniText(*bytes);
  if (migrated == *bytes) return true;
  return WriteFileWhole(path, migrated);
}

void MigrateIniConfig(Korva& k) {
  const std::string store = GetConfigStore(k);
  if (store == "Register") return;
  const std::string path = FindExistingFile(IniFileFor(k, store));
  if (!path.empty()) MigrateIniFile(path);
}

void MigrateRegistryConfig(Korva& k) {
  const std::string programmes = ConfigRegistryKey("Programmes");
  if (Trim(RegistryQueryValue(k, programmes, "HLPEditor").value_or("")).empty()) {
    const std::string editor = Trim(RegistryQueryValue(k, ConfigRegistryKey("Parametres"), "Editeur").value_or(""));
    RegistrySetValue(k, programmes, "HLPEditor", editor);
    DeleteConfigRegistryValue(k, "Parametres", "Editeur");
  }
  for (const RegistrySection& s : kRegistryLeftovers) {
    const std::string section(s.section);
    for (std::string_view value : s.values)
      if (!value.empty()) DeleteConfigRegistryValue(k, section, std::string(value));
    if (s.deleteKey) DeleteConfigRegistryKey(k, section);
  }
}

void MigrateConfigStore(Korva& k) {
  if (GetConfigStore(k) == "Register") {
    MigrateRegistryConfig(k);
  } else {
    MigrateIniConfig(k);
  }
}

}  // namespace korva
