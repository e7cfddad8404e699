// Moving the settings between their two forms and keeping copies of them: an ini file read
// into the key store (and set aside as .sav), the key store's two trees written out as ini
// files (as the new store or as dated backups), and the special parameters form's backup
// and view buttons.
#pragma once

#include <string>
#include <string_view>

namespace korva {

class Korva;

// Where the settings live, as the special parameters form offers it: the data folder's
// korva.ini, the per-user config folder's korva.ini, or the key store.
enum class StoreOption : unsigned char { LocalIni, ConfigFolderIni, Register };

// The option of a GetConfigStore answer: a full path, the bare name "korva.ini" or "Register".
StoreOption StoreOptionOf(std::string_view configStore);

// Reads the ini store GetConfigStore names into the key store, then sets the file aside as
// korva.sav. False (the file left where it was) when the file could not be read whole, its
// content could not be written to the key store, or it could not be set aside.
bool ImportIniToRegistry(Korva& k);
// The same for <DataFolder>/RAVuvo.ini, set aside as RAVuvo.sav.
bool ImportConventionsIniToRegistry(Korva& k);
// Writes the key store's Config and Language trees as ini files: mode "1" into the data
// folder, "2" the Config tree into the per-user config folder, any other a dated backup
// (korva<yyyymmdd><hhmmss>.ini, RAVuvo<...>.ini) into the data folder. False when a file
// could not be written.
bool ExportRegistryToIniFiles(Korva& k, std::string_view mode);
// The form's backup button: dated copies of the store in force.
void BackupStore(Korva& k);
// The form's view button beside a store option: the ini file, or the key store's file, in
// the user's text editor.
void ViewStore(Korva& k, StoreOption option);
// The key store's file in the editor that [Programmes] REGEditor names (empty: the text
// editor in force), which is then written back as REGEditor.
void OpenRegistryEditorAtConfig(Korva& k);


}  // namespace korva
