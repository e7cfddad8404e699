// The run loop in the core with the test host (no window, no waits): a tight counting loop
// and the summation benchmark, reported as program steps executed per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "bench_programs.h"
#include "machine/registers.h"
#include "program/learn_mode.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace {

using korva::Korva;

// Writes a program's codes from step 0 and brings its mnemonics up to date, as learn mode
// leaves them.
void LoadProgram(Korva& k, const std::vector<std::string>& codes) {
  for (std::size_t i = 0; i < codes.size(); ++i) korva::SetStepCode(k, static_cast<int>(i), codes[i]);
  k.program.area.UserLastStep = static_cast<int>(codes.size()) - 1;
  korva::RegenerateMnemonics(k, 0);
}

// Runs from `start` until the program stops.
void Run(Korva& k, int start) {
  k.program.ProgramPointer = start;
  k.machine.run.ProgramRunning = true;
  korva::RunProgram(k);
}

void BM_CountingLoop(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  LoadProgram(k, korva::bench::kCountingLoop);
  const int passes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    korva::WriteDataRegister(k, 0, passes);
    korva::WriteDataRegister(k, 1, 0);
    Run(k, 0);
    benchmark::ClobberMemory();
  }
  if (korva::ReadDataRegister(k, 1) != passes) state.SkipWithError("the loop did not count");
  state.counters["steps/s"] = benchmark::Counter(1.0 * korva::bench::kCountingLoopStepsPerPass * passes * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CountingLoop)->Arg(1000);

void BM_SummationBenchmark(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  LoadProgram(k, korva::bench::kSummation);
  const int passes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    korva::WriteDataRegister(k, 0, passes);
    Run(k, 0);
    benchmark::ClobberMemory();
  }
  double expected = 0;
  for (int i = 1; i <= passes; ++i) expected += std::cbrt(std::exp(std::sin(std::atan(i))));
  if (std::fabs(k.machine.XRegister - expected) > 1e-9 * expected) state.SkipWithError("a wrong sum");
  state.counters["steps/s"] = benchmark::Counter(1.0 * korva::bench::kSummationStepsPerPass * passes * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SummationBenchmark)->Arg(100);

}  // namespace
