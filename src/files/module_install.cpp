#include "files/module_install.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/language.h"
#include "config/paths.h"
#include "config/settings_store.h"
#include "core/korva.h"

namespace korva {
namespace {

// The modules the archive may hold, with the catalogue entry each gets, in catalogue order.
struct InstalledModule {
  const char* code;
  const char* entry;
};
constexpr std::array<InstalledModule, 8> kInstalledModules = {{
    {"ML", "01 ML Master Library"},
    {"ST", "02 ST Applied statistics"},
    {"SY", "04 SY Module Survey"},
    {"AV", "06 AV Aviation"},
    {"LE", "07 LE Leisure Module"},
    {"MU", "10 MU Math Utilities"},
    {"EE", "11 EE Electric Engeneering"},
    {"QM", "14 QM QM Messages"},
}};
constexpr int kCatalogueEntries = 16;
constexpr int kLastProgramNumber = 30;
constexpr const char* kArchiveName = "pgm.zip";
constexpr const char* kInstalledFolder = "PGM";

std::optional<std::string> ModuleCode(std::string_view folderName) {
  const std::string code = UpperAscii(folderName);
  for (const InstalledModule& m : kInstalledModules)
    if (code == m.code) return code;
  return std::nullopt;
}

// Where a member of the archive goes under the data folder: PGM/<code>/<code>-<NN>.<ext>
// for PGM/<code>/<code>-<NN>.{HLP,T59,BMP} in any letter case, NN 01..30; nothing for the
// rest. The code is written in capitals and the extension in small letters, as the module
// loaders and the companion files name them, so that two spellings of one file in the
// archive land on one name.
std::optional<std::string> InstalledName(const std::string& member) {
  const std::size_t first = member.find('/');
  if (first == std::string::npos) return std::nullopt;
  const std::size_t second = member.find('/', first + 1);
  if (second == std::string::npos || member.find('/', second + 1) != std::string::npos) return std::nullopt;
  if (UpperAscii(std::string_view(member).substr(0, first)) != kInstalledFolder) return std::nullopt;
  const std::optional<std::string> code = ModuleCode(std::string_view(member).substr(first + 1, second - first - 1));
  if (!code) return std::nullopt;

  // <code>-NN.ext: two letters, a dash, two digits, a dot and three letters.
  const std::string file = UpperAscii(std::string_view(member).substr(second + 1));
  if (file.size() != 9 || file.compare(0, 2, *code) != 0 || file[2] != '-' || file[5] != '.') return std::nullopt;
  if (!IsAsciiDigit(file[3]) || !IsAsciiDigit(file[4])) return std::nullopt;
  const int number = (file[3] - '0') * 10 + (file[4] - '0');
  if (number < 1 || number > kLastProgramNumber) return std::nullopt;
  const std::string extension = file.substr(6);
  if (extension != "HLP" && extension != "T59" && extension != "BMP") return std::nullopt;
  return std::string(kInstalledFolder) + "/" + *code + "/" + file.substr(0, 6) + LowerCase(extension);
}

void WarnNothingInstalled(Korva& k) {
  const bool french = LanguageIsFrench(k);
  k.host.ShowWarning(french ? "Les modules n'ont pas pu être installés : pgm.zip manque ou est illisible."
                            : "The library modules could not be installed: pgm.zip is missing or unreadable.",
                     "Korva");
}

}  // namespace

void InstallModulePrograms(Korva& k) {
  const std::string& data = k.config.DataFolder;
  if (data.empty()) return;
  const std::string moduleFolder = Trim(k.files.ModuleFolder);
  const std::string defaultFolder = JoinPath(data, "pgm");
  // Another letter case counts: the default folder is written "pgm", installed as "PGM".
  if (!FindExistingFolder(moduleFolder.empty() ? defaultFolder : moduleFolder).empty()) return;

  // The archive ships beside the program: never looked for in the current folder.
  const std::string& program = k.config.env.ProgramFolder;
  std::vector<std::string> written;
  if (!program.empty()) written = UnpackArchiveMembers(JoinPath(program, kArchiveName), data, InstalledName);

  // A module is installed when one of its programs arrived; the catalogue lists those only.
  std::vector<const InstalledModule*> arrived;
  for (const InstalledModule& m : kInstalledModules) {
    for (const std::string& name : written) {
      if (name.size() > 4 && name.compare(name.size() - 4, 4, ".t59") == 0 &&
          name.compare(0, 7, std::string(kInstalledFolder) + "/" + m.code + "/") == 0) {
        arrived.push_back(&m);
        break;
      }
    }
  }
  if (arrived.empty()) {
    WarnNothingInstalled(k);
    return;
  }

  // ML heads the table: plugged when it arrived, else the first module that did.
  const InstalledModule* plugged = arrived.front();

  std::vector<IniWrite> writes = {
      {"Modules", "Sous-Repertoire", "Non"},
      // The folder the files were unpacked into, as it is spelled on disk.
      {"Modules", "Repertoire", JoinPath(data, kInstalledFolder)},
      {"Modules", "Chargé", plugged->code},
  };
  for (int i = 0; i < kCatalogueEntries; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    writes.push_back({"Modules", "Module" + std::to_string(i + 1), n < arrived.size() ? arrived[n]->entry : ""});
  }
  k.files.ModuleSubfolders = false;
  WriteConfigValues(k, writes, GetConfigStore(k));
}

}  // namespace korva
