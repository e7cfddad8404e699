// The verbs file: any bytes as RAVuvo.ini in the data folder, read into the mnemonic table
// (with its migrations).
#include "base/text_codec.h"
#include "fuzz_support.h"
#include "instructions/mnemonic_table.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  korva::testing::WriteFile(box.Data() / "RAVuvo.ini", std::string(AsText(data, size)));
  LoadMnemonicTable(box.k);
  // Entries are held three characters long, whatever the file said.
  for (const std::string& entry : box.k.instructions.mnemonics.MnemonicTable) Require(CharCount(entry) == 3);
  for (int code = 0; code < kInstructionCodes; code += 7) (void)ReadMnemonicSynonyms(box.k, code);
  return 0;
}
