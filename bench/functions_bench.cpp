// Scientific functions, register images and the operand executor.
#include <benchmark/benchmark.h>

#include <array>

#include "machine/function_keys.h"
#include "program/operand_executor.h"
#include "machine/registers.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace {

using korva::Korva;

// Times calculator operations by loading registers directly, calling the function behind a key and
// reading a register back, with no key press involved. Each benchmark makes its calculator once,
// outside the timed loop, and its state carries over between passes, so the inputs are set again
// on every pass.
void BM_SineInDegrees(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  double angle = 0;
  for (auto _ : state) {
    k.machine.XRegister = angle;
    // The angle is not wrapped: the 49th pass takes 360 and later ones go beyond it, so a long run
    // times large angles too.
    angle += 7.5;
    korva::SineKey(k);
    benchmark::DoNotOptimize(k.machine.XRegister);
  }
}
BENCHMARK(BM_SineInDegrees);

void BM_NaturalLog(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  for (auto _ : state) {
    k.machine.XRegister = 123.456;
    korva::NaturalLogKey(k);
    benchmark::DoNotOptimize(k.machine.XRegister);
  }
}
BENCHMARK(BM_NaturalLog);

void BM_PolarToRectangular(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  for (auto _ : state) {
    k.machine.TRegister = 2;
    k.machine.XRegister = 30;
    korva::PolarRectKey(k);
    benchmark::DoNotOptimize(k.machine.TRegister);
  }
}
BENCHMARK(BM_PolarToRectangular);

void BM_RegisterRoundTrip(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  const std::array<double, 6> values{2.0 / 3, -0.00123, 12345.678, 1.5e-5, -9.9999999e99, 7};
  size_t i = 0;
  for (auto _ : state) {
    const int index = static_cast<int>(i % korva::kDataRegisters);
    // i moves on only here, after the index was taken from it: with i = 7, value 1 (-0.00123) goes
    // to register 7 % kDataRegisters.
    korva::WriteDataRegister(k, index, values[i++ % values.size()]);
    benchmark::DoNotOptimize(korva::ReadDataRegister(k, index));
  }
}
BENCHMARK(BM_RegisterRoundTrip);

// STO, SUM and RCL through the executor, as a program step would run them.
void BM_StoreSumRecall(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  auto run = [&](int code, int n) {
    // The executor is passed only the operand, so the instruction must be put in Waiting before
    // each call.
    k.instructions.pending.Waiting = {code, false};
    korva::ExecuteOperandInstruction(k, n);
  };
  for (auto _ : state) {
    // STO overwrites register 5 with 0.2, SUM adds 0.1 and RCL brings 0.3 back to X. Starting with
    // a store keeps the sum from growing from pass to pass.
    k.machine.XRegister = 0.2;
    run(korva::CodeOf("STO"), 5);
    k.machine.XRegister = 0.1;
    run(korva::CodeOf("SUM"), 5);
    run(korva::CodeOf("RCL"), 5);
    benchmark::DoNotOptimize(k.machine.XRegister);
  }
}
BENCHMARK(BM_StoreSumRecall);

}  // namespace
