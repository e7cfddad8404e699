// Library program files: any bytes as a program of the plugged module (the first byte's
// low bits: plugged .t59, or a sibling .t59, .t58, .rpn or .lst; its high bit: RPN entry),
// loaded into the module area. Only the module area may change, never past its last step.
#include <fstream>
#include <string>
#include <vector>

#include "core/korva.h"
#include "files/module_programs.h"
#include "fuzz_support.h"
#include "instructions/mnemonic_table.h"
#include "instructions/step_space.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kSiblings[] = {"game01.t59", "game01.t58", "game01.rpn", "game01.lst"};
  const int kind = (data[0] & 0x7F) % 5;
  Sandbox box;
  Korva& k = box.k;
  if (data[0] & 0x80) {
    k.machine.CalcMode = EntryMode::Rpn;
    LoadMnemonicTable(k);
  }
  fs::path file;
  if (kind == 0) {
    k.files.ModuleFolder = (box.Program() / "modules").string();
    k.program.call.LoadedModuleCode = "FZ";
    file = box.Program() / "modules" / "FZ" / "FZ-01.t59";
  } else {
    file = box.Program() / kSiblings[kind - 1];
    k.shell.ProgramFilePath = (box.Program() / ("game." + file.extension().string().substr(1))).string();
  }
  fs::create_directories(file.parent_path());
  {
    std::ofstream out(file.string(), std::ios::binary);
    out << AsText(data + 1, size - 1);
  }
  const std::vector<std::string> before = k.program.memory.StepCodes;

  if (kind == 0) {
    LoadPluggedModuleProgram(k, "1");
  } else {
    LoadSiblingProgramAsLibrary(k, "1");
  }
  // The file was there: the load went through, within the module area.
  Require(k.machine.run.InModuleProgram);
  const int last = k.program.area.ModuleLastStep;
  Require(last >= kModuleFirstStep - 1 && last <= kModuleLastStep);
  const std::vector<std::string>& after = k.program.memory.StepCodes;
  for (int s = 0; s < kModuleFirstStep; ++s) Require(after[static_cast<std::size_t>(s)] == before[static_cast<std::size_t>(s)]);
  for (int s = kModuleLastStep + 1; s < kProgramSteps; ++s) {
    Require(after[static_cast<std::size_t>(s)] == before[static_cast<std::size_t>(s)]);
  }
  return 0;
}
