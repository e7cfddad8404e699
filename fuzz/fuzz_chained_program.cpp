// Chained program files: any bytes as the sibling a program chains to (LDP), in each of the
// types the loader tries (the first byte picks .lst, .t59 or .t58), then run from step 000
// until the host's cap stops it. The chained file replaces user memory only: the module
// area stays as it was, and the chained file becomes the current program.
#include <string>
#include <vector>

#include "files/module_programs.h"
#include "fuzz_support.h"
#include "instructions/step_space.h"
#include "program/run_loop.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kTypes[] = {"lst", "t59", "t58"};
  const char* type = kTypes[data[0] % 3];
  Sandbox box;
  Korva& k = box.k;
  k.shell.ProgramFilePath = (box.Program() / (std::string("game01.") + type)).string();
  const fs::path chained = box.Program() / (std::string("game02.") + type);
  korva::testing::WriteFile(chained, std::string(AsText(data + 1, size - 1)));
  const std::vector<std::string> before = k.program.memory.StepCodes;

  LoadChainedProgramFile(k, "2");
  const std::vector<std::string>& after = k.program.memory.StepCodes;
  for (int s = kModuleFirstStep; s < kProgramSteps; ++s)
    Require(after[static_cast<std::size_t>(s)] == before[static_cast<std::size_t>(s)]);
  Require(!k.machine.run.ProgramRunning);

  k.program.ProgramPointer = 0;
  k.machine.run.ProgramRunning = true;
  RunProgram(k);
  Require(!k.machine.run.ProgramRunning);
  return 0;
}
