// The .ti5p package: any bytes as a package opened as a program. Nothing may land but the
// program's own companion files beside it, and memory changes only when the package read.
#include <set>

#include "files/program_files.h"
#include "program/program_memory.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  const fs::path folder = box.Data() / "progs";
  const fs::path package = folder / "pack.ti5p";
  korva::testing::WriteFile(package, std::string(AsText(data, size)));
  SetStep(box.k, 0, "91", "");
  box.k.program.area.UserLastStep = 0;

  const bool opened = OpenProgramFile(box.k, package.string());
  if (!opened) Require(box.k.program.memory.StepCodes[0] == "91" && box.k.program.area.UserLastStep == 0);

  const std::set<fs::path> allowed = {package, folder / "pack.png", folder / "pack.htm", folder / "pack.hlp"};
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(box.folders.root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    Require(!it->is_symlink());
    if (it->is_directory()) continue;
    Require(allowed.count(it->path()) != 0);
    if (!opened) Require(it->path() == package);
  }
  return 0;
}
