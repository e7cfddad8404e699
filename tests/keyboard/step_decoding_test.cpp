// Step codes to mnemonics: an operand is told from an instruction by the steps before it.
#include "instructions/step_decoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "instructions/mnemonic_table.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace korva {
namespace {

using testing::FakeHost;

// Stores the codes from step `first` on and converts them from the first step upward as
// the listing does: the code column ("5 " reads as "05") through KeyCodeToMnemonic, each
// answer stored as the step's mnemonic before the next step is converted.
std::vector<std::string> Decode(Korva& k, const std::vector<std::string>& codes, int first = 0) {
  // Every code goes in before the first conversion, with blank mnemonics, so a conversion finds
  // real mnemonics only in steps already answered.
  for (std::size_t i = 0; i < codes.size(); ++i) SetStep(k, first + static_cast<int>(i), codes[i], "   ");
  std::vector<std::string> answers;
  for (std::size_t i = 0; i < codes.size(); ++i) {
    const int step = first + static_cast<int>(i);
    // This is a copy, so trimming and padding leave the stored code as it was: "5 " becomes "5"
    // and then "05", while "42" passes through unchanged.
    std::string column = k.program.memory.StepCodes[static_cast<std::size_t>(step)];
    while (!column.empty() && column.back() == ' ') column.pop_back();
    if (column.size() == 1) column = "0" + column;
    answers.push_back(KeyCodeToMnemonic(k, column, step));
    // The stored answer is the context for the next step. For 42, "5 " the STO must stand in step
    // 0 before step 1 can read as the operand "05".
    SetStepMnemonic(k, step, answers.back());
  }
  return answers;
}

// One program: codes and answers run in parallel, one answer for each code, and the two lists are
// compared whole. The name appears only when a case fails.
struct Case {
  const char* name;
  std::vector<std::string> codes;
  std::vector<std::string> answers;
};

TEST(StepCodeToMnemonic, ProgramsDecodeStepByStep) {
  // The same code changes its reading with what precedes it. After 97 03 the 11 is the label that
  // ends the DSZ, while after 97 05 00 the 12 is the rest of the address. In 76 97 42 12 the DSZ
  // is itself a label and takes no operands, so 42 starts a new instruction.
  const Case cases[] = {
      {"LBL A STO 05", {"76", "11", "42", "05"}, {"LBL", "A  ", "STO", "05"}},
      {"GTO 1 23 STO", {"61", "01", "23", "42"}, {"GTO", "01", "23", "STO"}},
      {"GTO A STO 05", {"61", "11", "42", "05"}, {"GTO", "A  ", "STO", "05"}},
      {"DSZ 05 0 12", {"97", "05", "00", "12"}, {"DSZ", "05", "00", "12"}},
      {"DSZ IND 07 A", {"97", "40", "07", "11"}, {"DSZ", "IND", "07", "A  "}},
      {"IFF 3 A", {"87", "03", "11"}, {"IFF", "03", "A  "}},
      {"DSZ 3 A", {"97", "03", "11"}, {"DSZ", "03", "A  "}},
      {"LBL DSZ STO 12", {"76", "97", "42", "12"}, {"LBL", "DSZ", "STO", "12"}},
      {"LBL STO 5 2: digits after a label are no register", {"76", "42", "5 ", "2 "}, {"LBL", "STO", "5  ", "2  "}},
      // As learn mode stores them: one-digit operands are "5 ".
      {"STO 0 5", {"42", "5 "}, {"STO", "05"}},
      {"GTO 1 2 3", {"61", "1 ", "23"}, {"GTO", "01", "23"}},
      {"DSZ 0 5 1 2 3", {"97", "5 ", "1 ", "23"}, {"DSZ", "05", "01", "23"}},
      {"IFF 3 1 2 3", {"87", "3 ", "1 ", "23"}, {"IFF", "03", "01", "23"}},
      {"CAS 0 5 1 2 3", {"1N", "5 ", "1 ", "23"}, {"CAS", "05", "01", "23"}},
      {"DSZ IND 0 5 1 2 3", {"97", "40", "5 ", "1 ", "23"}, {"DSZ", "IND", "05", "01", "23"}},
      {"FIX IND 0 5", {"58", "40", "5 "}, {"FIX", "IND", "05"}},
      {"FIX 2: a one-digit operand reads as its digit", {"58", "2 "}, {"FIX", "2  "}},
      {"STX 1 23", {"1H", "1 ", "23"}, {"STX", "01", "23"}},
      {"merged indirect forms", {"72", "12", "83", "12", "62", "05", "84", "56"},
       {"ST*", "12", "GT*", "12", "PG*", "05", "OP*", "56"}},
      {"OP, HIR and PGM take two digits", {"69", "20", "82", "14", "36", "02"}, {"OP ", "20", "HIR", "14", "PGM", "02"}},
      {"a test through IND", {"91", "67", "40", "12"}, {"R/S", "EQ ", "IND", "12"}},
      {"SBR IND at the start reads as further on", {"71", "40", "12"}, {"SBR", "IND", "12"}},
      {"step 0 is never an operand", {"05", "42"}, {"5  ", "STO"}},
  };
  for (const Case& c : cases) {
    // A new calculator for each case keeps stored steps, mnemonics and pending counters of one
    // program from acting as context for the next.
    FakeHost host;
    Korva k(host);
    EXPECT_EQ(Decode(k, c.codes), c.answers) << c.name;
  }
}

// The first 2B follows STO and is its register, so it comes back as written. The second finds that
// operand already taken and is looked up in the table as ALG.
TEST(StepCodeToMnemonic, LetterCodesAreOperandsAfterARegisterInstruction) {
  FakeHost host;
  Korva k(host);
  const char* codes[] = {"42", "2B", "2B", "3A", "1H"};
  const char* answers[] = {"STO", "2B", "ALG", "A''", "STX"};
  // The bound is the length of both arrays. Unlike Decode, this loop stores each code just before
  // converting it and passes the code unpadded.
  for (int i = 0; i < 5; ++i) {
    SetStepCode(k, i, codes[i]);
    const std::string answer = StepCodeToMnemonic(k, codes[i], i);
    EXPECT_EQ(answer, answers[i]) << i;
    SetStepMnemonic(k, i, answer);
  }
  // KeyCodeToMnemonic answers a letter code from the table whatever stands before it.
  EXPECT_EQ(KeyCodeToMnemonic(k, "2B", 1), "ALG");
}

TEST(StepCodeToMnemonic, ModuleProgramsStartAfresh) {
  FakeHost host;
  Korva k(host);
  SetStep(k, 999, "42", "STO");  // the end of user memory is no context for step 1000
  // If step 999 counted as context, the first 05 would answer "05" as the register of STO. It
  // answers "5  ", a plain digit, while the 05 after the module's own STO is an operand.
  EXPECT_EQ(Decode(k, {"05", "42", "05"}, kModuleFirstStep), (std::vector<std::string>{"5  ", "STO", "05"}));
}

// With GTO renamed to "GO " in the live table, "1 " and "23" must still read as its address. A
// comparison with a fixed "GTO" would miss the stored verb and treat the 1 as a plain digit.
TEST(StepCodeToMnemonic, UserVerbsAreRecognisedInStoredMnemonics) {
  FakeHost host;
  Korva k(host);
  k.instructions.mnemonics.MnemonicTable[61] = "GO ";
  k.instructions.mnemonics.MnemonicTable[67] = "X=T";
  EXPECT_EQ(Decode(k, {"61", "1 ", "23", "67", "11"}), (std::vector<std::string>{"GO ", "01", "23", "X=T", "A  "}));
}

TEST(StepCodeToMnemonic, TableAnswersClearTheCountersUnlessThereIsNoStepContext) {
  FakeHost host;
  Korva k(host);
  // Both counters get values other than zero, so a cleared counter can be told from an untouched
  // one. It has to run again after any call that clears them.
  auto arm = [&] {
    k.instructions.pending.PendingRegisterArg = 2;
    k.instructions.pending.PendingAddressArg = 1;
  };
  arm();
  // kNoStepContext gives a pure table lookup that leaves a prompt's counters alone. The -1 below
  // has no step before it either, yet its table answer sets both counters to zero.
  EXPECT_EQ(StepCodeToMnemonic(k, "42", kNoStepContext), "STO");
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 2);
  EXPECT_EQ(k.instructions.pending.PendingAddressArg, 1);

  EXPECT_EQ(StepCodeToMnemonic(k, "107", -1), "STX");  // a code written as a number
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 0);
  EXPECT_EQ(k.instructions.pending.PendingAddressArg, 0);

  // An operand answer leaves them.
  SetStep(k, 0, "42", "STO");
  // The code is stored with its trailing blank but passed as "5", and the operand answer is that
  // "5", not "05". The leading zero seen in the other tests comes from Decode.
  SetStep(k, 1, "5 ", "   ");
  arm();
  EXPECT_EQ(StepCodeToMnemonic(k, "5", 1), "5");
  EXPECT_EQ(k.instructions.pending.PendingRegisterArg, 2);
}

TEST(StepCodeToMnemonic, CodesWithoutAnEntryComeBackUnchanged) {
  FakeHost host;
  Korva k(host);
  // The codes cover numbers, a letter pair, a single letter and the empty string. Each must come
  // back as the same text, so a caller gets neither an error nor a blank mnemonic.
  for (const char* code : {"140", "999", "2Z", "A", ""}) {
    EXPECT_EQ(StepCodeToMnemonic(k, code, -1), code);
  }
  EXPECT_EQ(StepCodeToMnemonic(k, "42", 5000), "STO");  // no such step: no context
}

}  // namespace
}  // namespace korva
