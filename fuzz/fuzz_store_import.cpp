// The import of an ini store into the key store, and the export back: any bytes as
// korva.ini. Nothing is written outside the data and config folders, and the exported file
// is ini text again.
#include <filesystem>
#include <string>

#include "base/file_io.h"
#include "config/settings_store.h"
#include "config/store_transfer.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  const fs::path ini = box.Data() / "korva.ini";
  WriteFileWhole(ini.string(), AsText(data, size), Durability::Cache);
  ImportIniToRegistry(box.k);
  ExportRegistryToIniFiles(box.k, "1");
  ExportRegistryToIniFiles(box.k, "2");

  if (const auto exported = ReadWholeFile(ini.string())) Require(exported->find('\0') == std::string::npos);
  // A second import of what was exported takes it whole again.
  if (fs::exists(ini)) Require(ImportIniToRegistry(box.k));

  const fs::path dataFolder = box.Data();
  const fs::path configFolder = box.folders.root / "config";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(box.folders.root, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (ec) break;
    if (it->is_directory()) continue;
    const fs::path p = it->path();
    const auto under = [&](const fs::path& folder) {
      const auto rel = p.lexically_relative(folder);
      return !rel.empty() && *rel.begin() != "..";
    };
    Require(under(dataFolder) || under(configFolder));
  }
  return 0;
}
