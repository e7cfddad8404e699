// The settings store and every other ini-format file: one read and one write routine.
#pragma once

#include <string>
#include <vector>
#include <string_view>

#include "config/config_state.h"
#include "config/ini_file.h"

namespace korva {

class Korva;

// Where the settings live: the full path of <data folder>/korva.ini, the bare name
// "korva.ini" (the per-user config folder's korva.ini), or "Register" (the key store).
std::string GetConfigStore(Korva& k);

// A stretch of reads in which nothing but this calculator changes the settings files: the
// start, which reads a hundred settings in a row. While one lives, GetConfigStore looks for
// the ini files once and the key store is read from its file once; a settings write, a
// key-store edit or a file kept aside through this calculator drops what was held, so the
// next read looks again. Scopes nest; what is held goes with the outermost.
class SettingsReadScope {
 public:
  explicit SettingsReadScope(const Korva& k);
  ~SettingsReadScope();
  SettingsReadScope(const SettingsReadScope&) = delete;
  SettingsReadScope& operator=(const SettingsReadScope&) = delete;

 private:
  const Korva& k_;
};
// Forgets what a SettingsReadScope holds: a settings file may have changed.
void DropHeldSettings(const Korva& k);
// The value, trimmed; "" when absent. Note the argument orders: file first here ...
std::string ReadConfigValue(Korva& k, const std::string& file, const std::string& section,
                            const std::string& key);
// The values of many keys of one section, each as ReadConfigValue gives it, with the store
// found and its file read once.
std::vector<std::string> ReadConfigValues(Korva& k, const std::string& file, const std::string& section,
                                          const std::vector<std::string>& keys);
// ... file last here. Returns "1"/"0" after a file write, "" after a key-store write. The
// first write of a run that fails, to a file or to the key store, is reported to the user
// (FailedWriteText), unless k.config.HoldWriteReports holds the report for the exit.
std::string WriteConfigValue(Korva& k, const std::string& section, const std::string& key,
                             const std::string& value, const std::string& file);
// What the user is told when the settings could not be written to `path`.
std::string FailedWriteText(const Korva& k, const std::string& path);
// Many writes, as WriteConfigValue makes each, with the store found and its file read and
// written once. False when the store could not be written (reported as WriteConfigValue does).
bool WriteConfigValues(Korva& k, const std::vector<IniWrite>& writes, const std::string& file);
// The mode a stored [Special] TempDir names: "Local" or "Temporary" in any letter case,
// blanks around it ignored; anything else is Private.
TempFolderMode TempFolderModeFromStored(std::string_view stored);
// Sets TempDirMode from [Special] TempDir, then TempFolder from it (PlaceTempFolder).
void ResolveTempFolder(Korva& k);
// TempFolder := <DataFolder>/TempDir in the modes Local and Temporary, the private folder
// (PrivateTempFolder) in mode Private.
void PlaceTempFolder(Korva& k);

// True when a file argument names the settings store itself: "Register", the bare name
// "korva.ini", <DataFolder>/korva.ini or IniFilePath (paths compared after normalising,
// the file name in any letter case). Any other file, whatever its name, is just that file.
bool IsSettingsStoreFile(const Korva& k, const std::string& file);
// The native path of an ini file argument: a bare file name (no folder) lies in the
// per-user config folder, as private-profile names without a folder lie in the Windows
// folder; stored forms ("\", "C:\") are converted.
std::string IniFileFor(const Korva& k, const std::string& file);

// The key-store key of a section: "Software\Korva\Emulateur\Language\<section>" for the
// sections "Verbs" and "Synonyms" (exact case), else "Software\Korva\Emulateur\Config\<section>".
std::string ConfigRegistryKey(const std::string& section);

// Mode "1": the text followed by one NUL character, or a single NUL when the value or key
// is missing. Any other mode: the text, or "NotFound". Values of any length are read whole.
// Under "Software\Microsoft\Windows\CurrentVersion\Explorer\Shell Folders" the values
// "Fonts" and "Personal" answer with the user's fonts and documents folders unless the
// store holds them.
std::string ReadRegistryString(Korva& k, const std::string& mode, const std::string& subKey,
                               const std::string& valueName);
// Writes one value of the section's key, creating the key when missing.
void WriteConfigRegistryValue(Korva& k, const std::string& section, const std::string& key,
                              const std::string& value);
// Many values, each as WriteConfigRegistryValue writes it, in one reading and at most one
// writing of the key store. False when the store could not be written (reported once).
bool WriteConfigRegistryValues(Korva& k, const std::vector<IniWrite>& writes);
// Deletes the section's key (when it has no sub-keys) / one value of it; nothing when absent.
void DeleteConfigRegistryKey(Korva& k, const std::string& section);
void DeleteConfigRegistryValue(Korva& k, const std::string& section, const std::string& key);

// The private temporary folder of mode Private: $XDG_RUNTIME_DIR/korva when that is a
// folder of ours that no one else can enter, else <system temp>/korva-<user id> on the
// same terms (both kept from run to run), else a fresh folder made with mkdtemp under the
// system temp folder (mode 0700; removed at exit). Made once per calculator and reused; "" when none
// can be made. Also what %TEMP% stands for in work files.
std::string PrivateTempFolder(Korva& k);
// Removes the private temporary folder when this run made it with mkdtemp (call at exit).
void RemovePrivateTempFolder(Korva& k);

}  // namespace korva
