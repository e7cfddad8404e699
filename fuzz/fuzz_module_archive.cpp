// Module installation: any bytes as pgm.zip beside the program, installed into the data
// folder. Nothing may land outside the installed module tree, except the settings the
// installation writes (in the user's settings folder, or korva.ini in the data folder).
#include "files/module_install.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  const fs::path archive = box.Program() / "pgm.zip";
  korva::testing::WriteFile(archive, std::string(AsText(data, size)));
  InstallModulePrograms(box.k);

  const std::string tree = (box.Data() / "PGM").string() + "/";
  const fs::path ini = box.Data() / "korva.ini";
  const std::string settings = (box.folders.root / "config").string() + "/";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(box.folders.root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    Require(!it->is_symlink());
    if (it->is_directory() || it->path() == archive || it->path() == ini) continue;
    if (it->path().string().rfind(settings, 0) == 0) continue;
    Require(it->path().string().rfind(tree, 0) == 0);
  }
  fs::remove(archive, ec);
  return 0;
}
