// The main window built for a calculator after its power-on clear, as at a default start
// (the panels that start hides stay hidden), not shown. The first build in the process pays
// for the font database and is left out: this is what the window's own widgets cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/korva.h"
#include "instructions/handlers.h"
#include "platform/qt_host.h"
#include "shell/ui/korva_window.h"
#include "ui/window_bench_main.h"

namespace {

void BM_MainWindowBuilt(benchmark::State& state) {
  korva::QtHost host;
  korva::Korva k(host);
  korva::ClearKey(k);
  { korva::KorvaWindow warm(k, host); }
  for (auto _ : state) {
    auto window = std::make_unique<korva::KorvaWindow>(k, host);
    benchmark::DoNotOptimize(window.get());
    state.PauseTiming();
    window.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MainWindowBuilt)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RunWindowBenchmarks(argc, argv); }
