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

// Writes a program's codes from step `first` (the steps below it NOP) and brings its
// mnemonics up to date, as learn mode leaves them.
void LoadProgram(Korva& k, const std::vector<std::string>& codes, int first = 0) {
  for (int i = 0; i < first; ++i) korva::SetStepCode(k, i, "68");
  for (std::size_t i = 0; i < codes.size(); ++i) korva::SetStepCode(k, first + static_cast<int>(i), codes[i]);
  k.program.area.UserLastStep = first + static_cast<int>(codes.size()) - 1;
  korva::RegenerateMnemonics(k, 0);
}

// Runs from `start` until the program stops.
void Run(Korva& k, int start) {
  k.program.ProgramPointer = start;
  k.machine.run.ProgramRunning = true;
  korva::RunProgram(k);
}

// The counting loop from step `first`, R00 the passes.
void CountingLoopAt(benchmark::State& state, int first) {
  korva::testing::FakeHost host;
  Korva k(host);
  LoadProgram(k, korva::bench::kCountingLoop, first);
  const int passes = static_cast<int>(state.range(0));
  for (auto _ : state) {
    korva::WriteDataRegister(k, 0, passes);
    korva::WriteDataRegister(k, 1, 0);
    Run(k, first);
    benchmark::ClobberMemory();
  }
  if (korva::ReadDataRegister(k, 1) != passes) state.SkipWithError("the loop did not count");
  state.counters["steps/s"] = benchmark::Counter(1.0 * korva::bench::kCountingLoopStepsPerPass * passes * static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}

void BM_CountingLoop(benchmark::State& state) { CountingLoopAt(state, 0); }
BENCHMARK(BM_CountingLoop)->Arg(1000);

// The same loop far up program memory: its label as quickly found as at step 0.
void BM_CountingLoopFarLabel(benchmark::State& state) { CountingLoopAt(state, korva::bench::kFarLoopStep); }
BENCHMARK(BM_CountingLoopFarLabel)->Arg(1000);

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
