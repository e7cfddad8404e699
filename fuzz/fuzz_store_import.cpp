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

  RequireFilesOnlyIn(box.folders.root, {box.Data(), box.folders.root / "config"});
  return 0;
}
