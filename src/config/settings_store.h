// The settings store and every other ini-format file: one read and one write routine.
#pragma once

#include <string>

namespace korva {

class Korva;

// Where the settings live: the full path of <data folder>/korva.ini, the bare name
// "korva.ini" (the per-user config folder's korva.ini), or "Register" (the key store).
std::string GetConfigStore(Korva& k);
// The value, trimmed; "" when absent. Note the argument orders: file first here ...
std::string ReadConfigValue(Korva& k, const std::string& file, const std::string& section,
                            const std::string& key);
// ... file last here. Returns "1"/"0" after a file write, "" after a key-store write.
std::string WriteConfigValue(Korva& k, const std::string& section, const std::string& key,
                             const std::string& value, const std::string& file);
// Sets TempDirMode and TempFolder from [Special] TempDir.
void ResolveTempFolder(Korva& k);

}  // namespace korva
