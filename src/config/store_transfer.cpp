#include "config/store_transfer.h"
#include "config/language.h"
#include "config/text_editor.h"

#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/ini_file.h"
#include "config/key_store.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

constexpr char kStoreIni[] = "korva.ini";
constexpr char kConventionsIni[] = "RAVuvo.ini";
constexpr char kTreesRoot[] = "Software\\Korva\\Emulateur\\";
constexpr char kConfigTree[] = "Software\\Korva\\Emulateur\\Config";

// The file a name means: the one on disk when only the letter case differs, so that an
// export never puts a second korva.ini beside a KORVA.INI.
std::string ExistingOr(const std::string& path) {
  const std::string found = ExistingFilePath(path);
  return found.empty() ? path : found;
}

std::string InDataFolder(const Korva& k, const std::string& name) {
  return k.config.DataFolder.empty() ? std::string() : JoinPath(k.config.DataFolder, name);
}

// <DataFolder>/<stem><yyyymmdd><hhmmss>.ini at the host's clock now: each copy takes the
// moment it is made, so two copies in one second share a name and the later one wins.
std::string DatedCopyPath(Korva& k, const std::string& stem) {
  if (k.config.DataFolder.empty()) return {};
  const LocalDateTime t = k.host.LocalNow();
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return JoinPath(k.config.DataFolder, stem + stamp + ".ini");
}

// Reads an ini file line by line into the key store: "[name]" opens a section, "key=value"
// is written under it (the value whole, as it stands after the first "="), anything else
// is passed over. The file is set aside as <name less "ini">sav only once everything it
// holds is in the key store, so a failure never leaves settings that live nowhere.
bool ImportIniFile(Korva& k, const std::string& path) {
  if (path.empty()) return false;
  const std::string found = ExistingFilePath(path);
  if (found.empty()) return false;
  const auto bytes = ReadWholeFile(found);
  // A file holding NUL bytes (a picture, a UTF-16 file) is no ini file: left for the user.
  if (!bytes || bytes->find('\0') != std::string::npos) return false;

  const std::string text = DecodeText(*bytes);
  std::vector<IniWrite> writes;
  std::string section;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    const std::string_view line = std::string_view(text).substr(pos, end - pos);
    pos = end + ((end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ? 2 : 1);

    if (!line.empty() && line.front() == '[') {
      // Blanks after the "]" are no part of the name.
      const std::string header = TrimRight(line);
      section = header.size() >= 2 ? header.substr(1, header.size() - 2) : std::string();
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || section.empty()) continue;
    // The key as the ini store reads it ("Pause = 500" is Pause); the value whole.
    std::string key = Trim(line.substr(0, eq));
    if (key.empty()) continue;
    writes.push_back({section, std::move(key), std::string(line.substr(eq + 1))});
  }
  if (!writes.empty() && !WriteConfigRegistryValues(k, writes)) return false;

  // The rename replaces an older set-aside file.
  const std::string setAside = found.substr(0, found.size() - 3) + "sav";
  if (std::rename(found.c_str(), setAside.c_str()) != 0) return false;
  k.host.ProcessEvents();
  return true;
}

// The ini text of one tree of the key store, in the store's own order: "[key]", its
// "name=text" lines, and a line of one space after each key. Every value is written whole;
// a line break or control character in a name or value (possible in a hand-edited store)
// becomes what an ini write makes of it, so that no value adds lines to the file.
std::string TreeIniText(const KeyStore& store, std::string_view tree) {
  const std::string root = kTreesRoot + std::string(tree);
  std::string out;
  for (const std::string& key : store.SubKeys(root)) {
    out += "[" + IniValueOnOneLine(key) + "]\r\n";
    for (const auto& [name, data] : store.Values(root + "\\" + key))
      out += IniValueOnOneLine(name) + "=" + IniValueOnOneLine(data) + "\r\n";
    out += " \r\n";
  }
  return out;
}

bool WriteTreeFile(const std::string& target, const std::string& text) {
  if (target.empty()) return false;
  return WriteFileWhole(ExistingOr(target), TextFileBytes(text));
}

bool CopyIfThere(const std::string& from, const std::string& to) {
  const std::string found = ExistingFilePath(from);
  if (found.empty() || to.empty()) return false;
  return CopyFileWhole(found, to);
}

void StartEditorOn(Korva& k, const std::string& program, const std::string& file) {
  if (file.empty()) return;
  if (!k.host.StartProgram(program, {file}))
    k.host.ShowWarning(OurText(k, "L'éditeur ne peut pas être lancé : ", "The editor cannot be started: ") + program,
                       "Korva");
}

}  // namespace

StoreOption StoreOptionOf(std::string_view configStore) {
  if (configStore == "Register") return StoreOption::Register;
  if (configStore == "korva.ini") return StoreOption::ConfigFolderIni;
  return StoreOption::LocalIni;
}

bool ImportIniToRegistry(Korva& k) {
  const std::string store = GetConfigStore(k);
  switch (StoreOptionOf(store)) {
    case StoreOption::LocalIni: return ImportIniFile(k, store);
    case StoreOption::ConfigFolderIni: return ImportIniFile(k, IniFileFor(k, kStoreIni));
    case StoreOption::Register: break;
  }
  return false;  // no ini file is the store
}

bool ImportConventionsIniToRegistry(Korva& k) { return ImportIniFile(k, InDataFolder(k, kConventionsIni)); }

bool ExportRegistryToIniFiles(Korva& k, std::string_view mode) {
  const KeyStore store = LoadKeyStore(k);
  const bool dated = mode != "1" && mode != "2";
  std::string configTarget;
  if (mode == "1") {
    configTarget = InDataFolder(k, kStoreIni);
  } else if (mode == "2") {
    configTarget = IniFileFor(k, kStoreIni);
    std::error_code ec;
    if (!configTarget.empty()) std::filesystem::create_directories(k.config.env.UserConfigFolder, ec);
  } else {
    configTarget = DatedCopyPath(k, "korva");
  }
  bool written = WriteTreeFile(configTarget, TreeIniText(store, "Config"));
  const std::string languageTarget = dated ? DatedCopyPath(k, "RAVuvo") : InDataFolder(k, kConventionsIni);
  written = WriteTreeFile(languageTarget, TreeIniText(store, "Language")) && written;
  return written;
}

void BackupStore(Korva& k) {
  k.host.SetHourglassPointer(true);
  const std::string store = GetConfigStore(k);
  switch (StoreOptionOf(store)) {
    case StoreOption::LocalIni:
      // A missing conventions file (no verbs chosen yet) is simply not copied.
      CopyIfThere(store, DatedCopyPath(k, "korva"));
      CopyIfThere(InDataFolder(k, kConventionsIni), DatedCopyPath(k, "RAVuvo"));
      break;
    case StoreOption::ConfigFolderIni:
      CopyIfThere(IniFileFor(k, kStoreIni), DatedCopyPath(k, "korva"));
      break;
    case StoreOption::Register:
      ExportRegistryToIniFiles(k, "3");
      break;
  }
  k.host.SetHourglassPointer(false);
  k.host.ProcessEvents();
}

void ViewStore(Korva& k, StoreOption option) {
  switch (option) {
    case StoreOption::LocalIni: {
      const std::string path = InDataFolder(k, kStoreIni);
      if (!path.empty()) StartEditorOn(k, TextEditorInForce(k), ExistingOr(path));
      break;
    }
    case StoreOption::ConfigFolderIni:
      StartEditorOn(k, TextEditorInForce(k), ExistingOr(IniFileFor(k, kStoreIni)));
      break;
    case StoreOption::Register:
      OpenRegistryEditorAtConfig(k);
      break;
  }
}

void OpenRegistryEditorAtConfig(Korva& k) {
  std::string editor = Trim(ReadConfigValue(k, GetConfigStore(k), "Programmes", "REGEditor"));
  if (editor.empty()) editor = TextEditorInForce(k);
  // An editor cannot open a file that is not there: a store never written yet gets the
  // Config key, where the editor is meant to show the settings.
  const std::string path = KeyStorePath(k);
  if (!path.empty() && !PathExists(path)) RegistryCreateKey(k, kConfigTree);
  StartEditorOn(k, editor, path);
  WriteConfigValue(k, "Programmes", "REGEditor", editor, GetConfigStore(k));
}


}  // namespace korva
