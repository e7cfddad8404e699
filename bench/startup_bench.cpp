// The whole start of the core (FormLoad) on a fake host, in a throw-away desktop with the
// real resource archive beside the program: a first start, which unpacks the archive, and
// a later start, which finds it unpacked and the settings written.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_desk.h"
#include "core/korva.h"
#include "shell/startup.h"
#include "support/fake_host.h"

namespace {

using korva::bench::Desk;

// One start of a new calculator on the desk; its exit writes the settings (and the memory).
void Start(const Desk& desk, bool exit) {
  korva::testing::FakeHost host;
  auto k = std::make_unique<korva::Korva>(host);
  desk.Prepare(k->config.env);
  korva::FormLoad(*k, {});
  benchmark::DoNotOptimize(k->shell.WindowTitle);
  if (exit) korva::FormUnload(*k);
}

void BM_FirstStart(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto desk = std::make_unique<Desk>();
    if (!desk->ok()) {
      state.SkipWithError("korva.img not found (set KORVA_PROGRAM_DIR)");
      return;
    }
    state.ResumeTiming();
    Start(*desk, false);
    state.PauseTiming();
    desk.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

void BM_LaterStart(benchmark::State& state) {
  Desk desk;
  if (!desk.ok()) {
    state.SkipWithError("korva.img not found (set KORVA_PROGRAM_DIR)");
    return;
  }
  Start(desk, true);
  for (auto _ : state) Start(desk, false);
}
BENCHMARK(BM_LaterStart)->Unit(benchmark::kMillisecond);

}  // namespace
