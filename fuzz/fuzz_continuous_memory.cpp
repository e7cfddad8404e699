// Continuous memory: any bytes as the file read at start-up. The restore never leaves a
// value outside its range, and what it restored is written and read back unchanged.
#include "base/text_codec.h"
#include "fuzz_support.h"
#include "shell/continuous_memory.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // As the start-up reads the file: its bytes decoded to text.
  const std::string text = DecodeText(AsText(data, size));
  // The restore opens no file: a calculator of its own, without the shared folders.
  korva::testing::FakeHost host;
  Korva k(host);
  RestoreContinuousMemory(k, text);
  Require(k.program.ProgramPointer >= 0 && k.program.ProgramPointer < kUserSteps);
  Require(k.program.area.UserLastStep >= -1 && k.program.area.UserLastStep <= k.program.partition.LastProgramStep);
  Require(k.program.partition.LastProgramStep >= 0 && k.program.partition.LastProgramStep < kUserSteps);
  Require(k.program.partition.LastDataRegister >= 0 && k.program.partition.LastDataRegister < kDataRegisters);
  Require(k.machine.FixDigits == 99 || (k.machine.FixDigits >= 0 && k.machine.FixDigits <= 8));
  Require(k.program.PauseMs >= 0);

  const std::string written = ContinuousMemoryText(k);
  Korva again(host);
  RestoreContinuousMemory(again, written);
  Require(ContinuousMemoryText(again) == written);
  return 0;
}
