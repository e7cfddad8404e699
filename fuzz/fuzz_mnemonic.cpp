// Mnemonic text: any text as a written mnemonic of a text program and of typed entry, and
// as a key code to show.
#include "fuzz_support.h"
#include "instructions/mnemonic_table.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int step = static_cast<int>(data[0]) * 4 - 1000;  // past both ends of memory too
  const std::string_view text = AsText(data + 1, size - 1);
  Sandbox box;
  box.k.instructions.mnemonics.textReport.ReportOpen = (data[0] & 1) != 0;
  // A key code is two characters, "00" for text no code accepts.
  Require(MnemonicToKeyCode(box.k, text).size() == 2);
  (void)MnemonicToKeyPosition(box.k, text);
  (void)KeyCodeToMnemonic(box.k, text, step);
  if (auto code = LetterCodeToInstruction(text)) Require(LetterCodeToInstruction(InstructionToLetterCode(*code)) == code);
  return 0;
}
