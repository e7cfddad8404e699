// Decoding a whole program's mnemonics from its codes, as the listing does after every
// change, and reading a program's text back into codes, as the text readers do.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "instructions/mnemonic_table.h"
#include "instructions/mnemonic_to_code.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace {

using korva::Korva;

// A program of the usual mix, repeated to fill steps 0..999: labels, register operands,
// addresses, counters, flag tests, an RPN switch and plain keys.
const std::vector<std::string>& ProgramCodes() {
  static const std::vector<std::string> codes = [] {
    const std::vector<std::string> pattern = {
        "76", "11", "42", "5 ", "43", "12", "61", "1 ", "23", "97", "5 ", "0 ",
        "12", "44", "3 ", "85", "5 ", "95", "87", "3 ", "11", "72", "12", "67",
        "16", "2A", "32", "95", "2B", "71", "40", "12", "1H", "1 ", "23", "99", "92"};
    std::vector<std::string> all;
    while (all.size() < korva::kUserSteps) all.push_back(pattern[all.size() % pattern.size()]);
    return all;
  }();
  return codes;
}

void BM_DecodeFullProgram(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  const auto& codes = ProgramCodes();
  for (int i = 0; i < korva::kUserSteps; ++i) korva::SetStepCode(k, i, codes[static_cast<std::size_t>(i)]);
  for (auto _ : state) {
    korva::MnemonicWalk walk(k);
    for (int i = 0; i < korva::kUserSteps; ++i) {
      walk.EnterStep(i);
      std::string column = k.program.memory.StepCodes[static_cast<std::size_t>(i)];
      if (column[1] == ' ') column = std::string("0") + column[0];
      korva::SetStepMnemonic(k, i, korva::KeyCodeToMnemonic(k, column, i));
    }
    benchmark::DoNotOptimize(k.program.memory.StepMnemonics.data());
  }
  state.SetItemsProcessed(state.iterations() * korva::kUserSteps);
}
BENCHMARK(BM_DecodeFullProgram);

void BM_TextToCodes(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  const std::vector<std::string> tokens = {"LBL", "A", "STO", "05", "X<->T", "INV SBR", "E''",
                                           "CUT", "42", "5", "DSZ", "[E]", "GTO", "=", "FOO"};
  for (auto _ : state) {
    for (const auto& token : tokens) benchmark::DoNotOptimize(korva::MnemonicToKeyCode(k, token));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(tokens.size()));
}
BENCHMARK(BM_TextToCodes);

}  // namespace
