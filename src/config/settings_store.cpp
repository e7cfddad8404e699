/*
 * Decides where the settings live, an ini file or the key store, and sends reads and writes there.
 * GetConfigStore gives the ini file's name or "Register"; the read and write functions ask
 * IsSettingsStoreFile whether a name means the store, and treat any other name as an ini file of
 * its own. While a SettingsReadScope is open the answer is held in ConfigState, and writes to an
 * ini file drop it. The last part chooses the temporary folder from the stored mode, for which
 * DataFolder must already be set.
 */
#include "config/settings_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/file_io.h"
#include "config/ini_file.h"
#include "config/key_store.h"
#include "config/language.h"
#include "config/paths.h"
#include "base/text_codec.h"
#include "core/korva.h"

namespace korva {
namespace {

// Marks the key store wherever a store or file name is expected. It is compared exactly, letter
// case included.
constexpr char kRegister[] = "Register";
constexpr char kBareIni[] = "korva.ini";
constexpr char kConfigRoot[] = "Software\\Korva\\Emulateur\\Config\\";
constexpr char kLanguageRoot[] = "Software\\Korva\\Emulateur\\Language\\";
constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Both separators count, since names may come in Windows form. An empty name is bare too, so
// IniFileFor tests for it separately.
bool IsBareName(const std::string& file) { return file.find_first_of("/\\") == std::string::npos; }

// Works on the text alone: links are not followed and the file need not exist. "/a/./b/../c/"
// gives "/a/c".
std::string Normalised(const std::string& nativePath) {
  std::string p = std::filesystem::path(nativePath).lexically_normal().string();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

// Folders must match exactly but the file name in any letter case: "/a/Korva.ini" equals
// "/a/korva.ini", "/A/korva.ini" does not. Without a slash, npos + 1 wraps to 0 and the whole name
// is compared.
bool SameFile(const std::string& a, const std::string& b) {
  if (a.empty() || b.empty()) return false;
  const auto sa = a.find_last_of('/');
  const auto sb = b.find_last_of('/');
  const std::string folderA = sa == std::string::npos ? "" : a.substr(0, sa);
  const std::string folderB = sb == std::string::npos ? "" : b.substr(0, sb);
  return folderA == folderB && EqualsNoCase(a.substr(sa + 1), b.substr(sb + 1));
}

// Deleting a key takes the parent and the section apart, so the root loses its final backslash
// here.
std::string LanguageOrConfigParent(const std::string& section) {
  std::string root = (section == "Verbs" || section == "Synonyms") ? kLanguageRoot : kConfigRoot;
  root.pop_back();
  return root;
}

// A folder of ours, not a link, that no one else can write into; a folder of ours that
// others can only read is closed to them.
bool IsPrivateFolder(const std::string& path) {
  struct stat st {};
  // lstat looks at the link itself, so a link to a folder fails the directory test.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) return false;
  // Tested before the chmod, because others may already have put files into a folder they can
  // write: 0775 is refused, while 0755 is narrowed to 0700.
  if ((st.st_mode & 022) != 0) return false;
  if ((st.st_mode & 077) != 0 && ::chmod(path.c_str(), 0700) != 0) return false;
  return true;
}

}  // namespace

namespace {

// Looks in the data folder first, then in the user's configuration folder, then settles for the
// key store. It also sets IniFilePath, which holds the bare name whenever the data folder has no
// ini file, even when the result is the key store.
std::string FindConfigStore(ConfigState& c) {
  if (!c.DataFolder.empty()) {
    c.IniFilePath = JoinPath(c.DataFolder, kBareIni);
    if (FileExists(c.IniFilePath)) return c.IniFilePath;
  }
  c.IniFilePath = kBareIni;
  if (!c.env.UserConfigFolder.empty() && FileExists(JoinPath(c.env.UserConfigFolder, kBareIni))) return kBareIni;
  return kRegister;
}

}  // namespace

std::string GetConfigStore(Korva& k) {
  ConfigState& c = k.config;
  ConfigState::HeldSettings& held = c.held;
  if (held.depth == 0) return FindConfigStore(c);
  // The held answer is good only for the two folders it was found with; a change of either makes
  // the search run again, even inside a scope.
  if (!held.storeKnown || held.dataFolder != c.DataFolder || held.userConfigFolder != c.env.UserConfigFolder) {
    held.store = FindConfigStore(c);
    held.iniFilePath = c.IniFilePath;
    held.dataFolder = c.DataFolder;
    held.userConfigFolder = c.env.UserConfigFolder;
    held.storeKnown = true;
  }
  // Repeats the search's side effect, so callers find the same IniFilePath whether or not the
  // answer was held.
  c.IniFilePath = held.iniFilePath;
  return held.store;
}

// Scopes may nest: only the end of the outermost one discards what is held.
SettingsReadScope::SettingsReadScope(const Korva& k) : k_(k) { ++k_.config.held.depth; }

SettingsReadScope::~SettingsReadScope() {
  if (--k_.config.held.depth == 0) DropHeldSettings(k_);
}

// Leaves depth alone, so an open scope goes on and its next reading fills the held data again.
void DropHeldSettings(const Korva& k) {
  ConfigState::HeldSettings& held = k.config.held;
  held.storeKnown = false;
  held.keyStore.reset();
  held.keyStorePath.clear();
}

// An empty result means there is no place for the file; readers then give empty values and writers
// report failure to their caller.
std::string IniFileFor(const Korva& k, const std::string& file) {
  if (!file.empty() && IsBareName(file)) {
    if (k.config.env.UserConfigFolder.empty()) return "";
    return JoinPath(k.config.env.UserConfigFolder, file);
  }
  return ToNativePath(file);
}

// Names the store's place, not an existing file: the data folder's korva.ini counts even when it
// is absent, and its reads and writes then go to the key store.
bool IsSettingsStoreFile(const Korva& k, const std::string& file) {
  if (file == kRegister) return true;
  if (IsBareName(file)) return EqualsNoCase(file, kBareIni);
  const std::string p = Normalised(ToNativePath(file));
  const ConfigState& c = k.config;
  if (!c.DataFolder.empty() && SameFile(p, Normalised(JoinPath(c.DataFolder, kBareIni)))) return true;
  if (!c.IniFilePath.empty() && c.IniFilePath != kBareIni && SameFile(p, Normalised(IniFileFor(k, c.IniFilePath))))
    return true;
  return false;
}

std::string ConfigRegistryKey(const std::string& section) {
  return ((section == "Verbs" || section == "Synonyms") ? kLanguageRoot : kConfigRoot) + section;
}

std::string ReadConfigValue(Korva& k, const std::string& file, const std::string& section, const std::string& key) {
  return ReadConfigValues(k, file, section, {key}).front();
}

// Values come back in the order of keys, with an empty text for a missing one, so absent and empty
// look alike to the caller.
std::vector<std::string> ReadConfigValues(Korva& k, const std::string& file, const std::string& section,
                                          const std::vector<std::string>& keys) {
  std::string path = file;
  std::vector<std::optional<std::string>> found;
  if (IsSettingsStoreFile(k, file)) {
    const std::string store = GetConfigStore(k);
    if (store == kRegister) {
      found = RegistryQueryValues(k, ConfigRegistryKey(section), keys);
      std::vector<std::string> values;
      values.reserve(keys.size());
      for (const auto& text : found) values.push_back(text ? Trim(*text) : std::string());
      return values;
    }
    if (file == kRegister) path = store;  // no file is named "Register": the store's own file
  }
  const std::string native = IniFileFor(k, path);
  if (!native.empty()) found = ReadIniValues(native, section, keys);
  // Sized before filling, so that even without a file each key gets its empty text;
  // ReadConfigValue relies on this when it calls front().
  std::vector<std::string> values(keys.size());
  for (std::size_t i = 0; i < found.size(); ++i) values[i] = found[i].value_or("");
  return values;
}

namespace {

// A settings write that fails (a read-only folder, a full disk) would lose the user's
// changes unseen: say so, once a run, rather than at every change.
void ReportFailedWrite(Korva& k, const std::string& path) {
  // Recorded before the early return, so the path is known even while messages are held back or
  // after the one message was shown.
  k.config.FailedWritePath = path;
  if (k.config.WriteFailureReported || k.config.HoldWriteReports) return;
  k.config.WriteFailureReported = true;
  k.host.ShowMessage(FailedWriteText(k, path), "Korva");
}

}  // namespace

std::string FailedWriteText(const Korva& k, const std::string& path) {
  return OurText(k, "Écriture impossible dans ", "Cannot write to ") + path +
         OurText(k, " : les réglages changés ne seront pas gardés !", ": the changed settings will not be kept!");
}

// Gives "1" or "0" for an ini file, but an empty text for the key store whether or not that write
// worked.
std::string WriteConfigValue(Korva& k, const std::string& section, const std::string& key, const std::string& value,
                             const std::string& file) {
  std::string path = file;
  if (IsSettingsStoreFile(k, file)) {
    const std::string store = GetConfigStore(k);
    if (store == kRegister) {
      WriteConfigRegistryValue(k, section, key, value);
      return "";
    }
    if (file == kRegister) path = store;
  }
  const std::string native = IniFileFor(k, path);
  if (native.empty()) return "0";
  // Dropped before the write, so the next reading searches again even if the write fails.
  DropHeldSettings(k);
  if (WriteIniValue(native, section, key, value)) return "1";
  ReportFailedWrite(k, native);
  return "0";
}

// Unlike WriteConfigValue, passes on the key store's result as well.
bool WriteConfigValues(Korva& k, const std::vector<IniWrite>& writes, const std::string& file) {
  std::string path = file;
  if (IsSettingsStoreFile(k, file)) {
    const std::string store = GetConfigStore(k);
    if (store == kRegister) {
      return WriteConfigRegistryValues(k, writes);
    }
    if (file == kRegister) path = store;
  }
  const std::string native = IniFileFor(k, path);
  if (native.empty()) return false;
  DropHeldSettings(k);
  if (WriteIniValues(native, writes)) return true;
  ReportFailedWrite(k, native);
  return false;
}

std::string ReadRegistryString(Korva& k, const std::string& mode, const std::string& subKey,
                               const std::string& valueName) {
  std::optional<std::string> text = RegistryQueryValue(k, subKey, valueName);
  // The environment's folders only fill a gap: a value present in the key store wins.
  if (!text && EqualsNoCase(Trim(subKey), kShellFolders)) {
    const ConfigEnvironment& env = k.config.env;
    if (EqualsNoCase(valueName, "Fonts") && !env.FontsFolder.empty()) text = env.FontsFolder;
    if (EqualsNoCase(valueName, "Personal") && !env.DocumentsFolder.empty()) text = env.DocumentsFolder;
  }
  // Mode "1" ends the text with a NUL that counts in its length: "abc" gives four characters, a
  // missing value the NUL alone.
  if (mode == "1") return text ? *text + '\0' : std::string(1, '\0');
  return text ? *text : std::string("NotFound");
}

void WriteConfigRegistryValue(Korva& k, const std::string& section, const std::string& key, const std::string& value) {
  if (!RegistrySetValue(k, ConfigRegistryKey(section), key, value)) ReportFailedWrite(k, KeyStorePath(k));
}

// The whole batch goes in one call, so a failure is reported once and not per value.
bool WriteConfigRegistryValues(Korva& k, const std::vector<IniWrite>& writes) {
  std::vector<RegistryValueWrite> values;
  values.reserve(writes.size());
  for (const IniWrite& w : writes) values.push_back({ConfigRegistryKey(w.section), w.key, w.value});
  if (RegistrySetValues(k, values)) return true;
  ReportFailedWrite(k, KeyStorePath(k));
  return false;
}

void DeleteConfigRegistryKey(Korva& k, const std::string& section) {
  RegistryDeleteKey(k, LanguageOrConfigParent(section), section);
}

void DeleteConfigRegistryValue(Korva& k, const std::string& section, const std::string& key) {
  RegistryDeleteValue(k, ConfigRegistryKey(section), key);
}

std::string PrivateTempFolder(Korva& k) {
  ConfigState& c = k.config;
  // Checked again at each call, since the folder may have been removed or opened to others since
  // the last one.
  if (!c.PrivateTempFolder.empty() && IsPrivateFolder(c.PrivateTempFolder)) return c.PrivateTempFolder;
  c.PrivateTempFolder.clear();
  c.PrivateTempFolderIsOwn = false;

  if (!c.env.RuntimeFolder.empty()) {
    const std::string p = JoinPath(c.env.RuntimeFolder, "korva");
    // An existing folder is accepted here and judged by IsPrivateFolder next; if it fails, the
    // system's temporary folder is tried.
    if (::mkdir(p.c_str(), 0700) == 0 || errno == EEXIST) {
      if (IsPrivateFolder(p)) {
        c.PrivateTempFolder = p;
        return p;
      }
    }
  }
  if (!c.env.SystemTempFolder.empty()) {
    // One folder per user, kept from run to run, so that what was unpacked once is there
    // at the next start. Another user (or a link) may hold the name in a shared folder:
    // then a throw-away folder of this run.
    const std::string p = JoinPath(c.env.SystemTempFolder, "korva-" + std::to_string(::geteuid()));
    if ((::mkdir(p.c_str(), 0700) == 0 || errno == EEXIST) && IsPrivateFolder(p)) {
      c.PrivateTempFolder = p;
      return p;
    }
    std::string templ = JoinPath(c.env.SystemTempFolder, "korva-XXXXXX");
    // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in NUL.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (::mkdtemp(buf.data())) {
      c.PrivateTempFolder = buf.data();
      c.PrivateTempFolderIsOwn = true;
    }
  }
  return c.PrivateTempFolder;
}

// Deletes only a throw-away folder; the fixed-name ones stay for the next run. Errors while
// deleting are ignored.
void RemovePrivateTempFolder(Korva& k) {
  ConfigState& c = k.config;
  if (c.PrivateTempFolderIsOwn && !c.PrivateTempFolder.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(c.PrivateTempFolder, ec);
  }
  c.PrivateTempFolder.clear();
  c.PrivateTempFolderIsOwn = false;
}

// Any other text, including an absent one, means Private.
TempFolderMode TempFolderModeFromStored(std::string_view stored) {
  const std::string upper = UpperCase(Trim(stored));
  if (upper == "LOCAL") return TempFolderMode::Local;
  if (upper == "TEMPORARY") return TempFolderMode::Temporary;
  return TempFolderMode::Private;
}

void ResolveTempFolder(Korva& k) {
  k.config.TempDirMode = TempFolderModeFromStored(ReadConfigValue(k, GetConfigStore(k), "Special", "TempDir"));
  PlaceTempFolder(k);
}

// Uses the mode already held, so it can run again without reading the setting. The TempDir path is
// only put together here, while PrivateTempFolder creates its folder and may return an empty text.
void PlaceTempFolder(Korva& k) {
  ConfigState& c = k.config;
  c.TempFolder = InDataFolder(c.TempDirMode) ? JoinPath(c.DataFolder, "TempDir") : PrivateTempFolder(k);
}

}  // namespace korva
