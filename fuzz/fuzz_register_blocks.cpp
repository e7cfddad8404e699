// Register block files opened "with data": the input is cut at its NUL bytes into the files
// of blocks 1, 2, 3 ... beside the program, and the open reads every block file there. The
// save then writes all forty blocks, and opening them again gives the same registers.
#include <array>
#include <string>
#include <vector>

#include "files/register_banks.h"
#include "files/register_blocks_panel.h"
#include "fuzz_support.h"
#include "machine/registers.h"

using namespace korva;
using namespace korva::fuzzing;

namespace {

std::vector<double> Registers(const Korva& k) {
  std::vector<double> values;
  for (int r = 0; r < 1000; ++r) {
    try {
      values.push_back(ReadDataRegister(k, r));
    } catch (...) {
      values.push_back(-1.0);
    }
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = AsText(data, size);
  Sandbox box;
  Korva& k = box.k;
  const std::string program = (box.Program() / "prog.t59").string();
  std::size_t from = 0;
  for (int block = 1; block <= kRegisterBlocks && from <= bytes.size(); ++block) {
    const std::size_t nul = bytes.find('\0', from);
    const std::string_view text = bytes.substr(from, nul == std::string_view::npos ? std::string_view::npos : nul - from);
    korva::testing::WriteFile(RegisterBankFilePath(k, program, RegisterBankKind::Block, block), std::string(text));
    if (nul == std::string_view::npos) break;
    from = nul + 1;
  }

  k.skins.Check1.Selected = true;
  LoadRegisterBlocksWithProgram(k, program);
  Require(!k.skins.Check1.Selected);
  const std::vector<double> loaded = Registers(k);

  std::array<bool, kRegisterBlocks> all{};
  all.fill(true);
  Require(SaveCheckedRegisterBlocks(k, program, all));
  for (int r = 0; r < 1000; ++r) WriteDataRegister(k, r, 0.0);
  k.skins.Check1.Selected = true;
  LoadRegisterBlocksWithProgram(k, program);
  Require(Registers(k) == loaded);
  return 0;
}
