// Keying a step in learn mode into a full program, with the listing beside the calculator
// (rebuilt for every step) and without it.
#include <benchmark/benchmark.h>

#include "instructions/instruction_table.h"
#include "program/learn_mode.h"
#include "program/program_keys.h"
#include "program/program_memory.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace {

using korva::Korva;

void BM_KeyStepInLearnMode(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  k.program.ExtendedLrn = state.range(0) != 0;
  // Steps 0..989 of the usual mix: STO 05 RCL 12 GTO 1 23 SUM 3 +.
  const char* const pattern[] = {"42", "5 ", "43", "12", "61", "1 ", "23", "44", "3 ", "85"};
  for (int i = 0; i <= k.program.partition.LastProgramStep; ++i) korva::SetStepCode(k, i, pattern[i % 10]);
  korva::FindLastUsedStep(k);
  korva::EnterLearnMode(k);
  for (auto _ : state) {
    k.program.ProgramPointer = 500;
    korva::StoreProgramStep(k, korva::CodeOf("+"));
  }
}
BENCHMARK(BM_KeyStepInLearnMode)->Arg(0)->Arg(1);

}  // namespace
