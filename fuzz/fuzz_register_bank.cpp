// Register bank files: any bytes as a TI-59 bank and as a block file, read by INV WRI on both
// models. Whatever the registers then hold, WRI writes them so that INV WRI reads back the
// same values.
#include <array>

#include "files/files_keys.h"
#include "files/register_banks.h"
#include "fuzz_support.h"
#include "machine/registers.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  Korva& k = box.k;
  k.shell.DecimalSeparator = size % 2 == 0 ? '.' : ',';
  k.shell.ProgramFilePath = (box.Data() / "prog.t59").string();
  korva::testing::WriteFile(box.Data() / "prog_01.w59", std::string(bytes));
  korva::testing::WriteFile(box.Data() / "prog_02.wri", std::string(bytes));
  ReadRegisterBankFile(k, "9", 1);
  ReadRegisterBankFile(k, "9", 2);
  ReadRegisterBankFile(k, "8", 2);

  std::array<double, 120> before{};
  for (int r = 0; r < 120; ++r) before[static_cast<std::size_t>(r)] = ReadDataRegister(k, r);
  WriteRegisterBankFile(k, "9", 1);
  WriteRegisterBankFile(k, "8", 2);
  for (int r = 0; r < 120; ++r) WriteDataRegister(k, r, 0);
  ReadRegisterBankFile(k, "9", 1);
  ReadRegisterBankFile(k, "8", 2);
  for (int r = 25; r < 50; ++r) Require(ReadDataRegister(k, r) == before[static_cast<std::size_t>(r)]);
  for (int r = 90; r < 120; ++r) Require(ReadDataRegister(k, r) == before[static_cast<std::size_t>(r)]);
  return 0;
}
