// Text program files: any bytes as a .t58, .soa, .rpn, .t59, .prg or .lst file (the first
// byte picks the type, and with its high bit set loads listings in APPEND mode), read,
// written back in the same type and read again.
#include <fstream>
#include <string>
#include <vector>

#include "files/program_formats.h"
#include "fuzz_support.h"
#include "instructions/step_space.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kNames[] = {"p.t58", "p.soa", "p.rpn", "p.t59", "p.prg", "p.lst", "p.abc"};
  const std::string name = kNames[(data[0] & 0x7F) % 7];
  Sandbox box;
  if (data[0] & 0x80) {
    std::ofstream((box.folders.root / "config" / "korva.ini").string()) << "[Parametres]\r\nStartLst=APPEND\r\n";
  }
  const std::string path = (box.Program() / name).string();
  {
    std::ofstream out(path, std::ios::binary);
    out << AsText(data + 1, size - 1);
  }
  const ProgramFileType type = ProgramFileTypeOf(name);
  const std::vector<std::string> codes = box.k.program.memory.StepCodes;

  const auto image = ReadTextProgramFile(box.k, path, type);
  Require(image.has_value());
  Require(image->steps.size() <= static_cast<std::size_t>(kUserSteps));
  // A reader gives an image and leaves program memory alone.
  Require(box.k.program.memory.StepCodes == codes);

  const std::string copy = (box.Program() / ("copy-" + name)).string();
  Require(WriteTextProgramFile(box.k, copy, type, *image));
  const auto again = ReadTextProgramFile(box.k, copy, type);
  Require(again.has_value() && again->steps.size() <= static_cast<std::size_t>(kUserSteps));
  return 0;
}
