// Drawing numbers on the display model and evaluating chains of pending operations.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>

#include "machine/aos.h"
#include "machine/display.h"
#include "machine/number_entry.h"
#include "machine/number_text.h"
#include "core/korva.h"
#include "support/fake_host.h"

namespace {

using korva::Korva;

// Measures the number side of the calculator: drawing on the display model, rounding to fifteen
// digits and working off chained operators. The display and chain benchmarks keep one calculator
// for all their passes, while the rounding ones work on plain numbers and need none. Where a list
// of values is used, a running index modulo its size mixes the magnitudes within one figure.
void BM_DisplayNumber(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  const std::array<double, 6> values{2.0 / 3, -0.05, 1234567890, 1.5e-9, 123456789012, -2.25e-30};
  size_t i = 0;
  for (auto _ : state) {
    korva::DisplayNumber(k, values[i++ % values.size()]);
    benchmark::DoNotOptimize(k.machine.display);
  }
}
BENCHMARK(BM_DisplayNumber);

void BM_DisplayNumberEng(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  // Both settings are made once, before the timed loop, so that only the drawing is measured.
  korva::ShowEngLamp(k);
  k.machine.EeMode = true;
  for (auto _ : state) {
    korva::DisplayNumber(k, 123456789012.0);
    benchmark::DoNotOptimize(k.machine.display);
  }
}
BENCHMARK(BM_DisplayNumberEng);

void BM_NormalizeResultDigits(benchmark::State& state) {
  double v = 0.1;
  for (auto _ : state) {
    v = korva::NormalizeResultDigits(v + 0.2, false);
    benchmark::DoNotOptimize(v);
    // Back to the start value, else the sums would run on: 0.3, 0.5, 0.7. In doubles 0.1 + 0.2 is
    // 0.30000000000000004, with a tail beyond the fifteenth digit.
    v = 0.1;
  }
}
BENCHMARK(BM_NormalizeResultDigits);

// The 15-digit rounding of results as a run meets them, and the same rounding by the
// library's formatting, which it replaces.
const std::array<double, 8> kResults{2.0 / 3, 0.786151377757423, 12.99999999999, 1234.5,
                                     7,       -0.00123,          1.5e20,         3.0e-7};

void BM_FifteenDigits(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(korva::ToDecimal15(kResults[i++ % kResults.size()]));
}
BENCHMARK(BM_FifteenDigits);

void BM_FifteenDigitsByFormatting(benchmark::State& state) {
  size_t i = 0;
  std::array<char, 48> buf{};
  for (auto _ : state) {
    const double v = kResults[i++ % kResults.size()];
    // Precision 14 counts the digits after the point, so with the one before it there are fifteen:
    // 1234.5 gives 1.23450000000000e+03. The longest finite double in this form takes 22
    // characters, which the buffer holds.
    benchmark::DoNotOptimize(
        std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::scientific, 14).ptr);
  }
}
BENCHMARK(BM_FifteenDigitsByFormatting);

// 1 + 2 * ( 3 - 4 / 5 ) ^ 2 = , keyed and evaluated.
void BM_AosChain(benchmark::State& state) {
  korva::testing::FakeHost host;
  Korva k(host);
  for (auto _ : state) {
    korva::EnterDigit(k, 1);
    korva::AosApplyOperator(k, "+");
    korva::EnterDigit(k, 2);
    korva::AosApplyOperator(k, "*");
    korva::AosApplyOperator(k, "(");
    korva::EnterDigit(k, 3);
    korva::AosApplyOperator(k, "-");
    korva::EnterDigit(k, 4);
    // Division binds tighter than the waiting minus, so 4 / 5 = 0.8 comes first and the bracket
    // gives 2.2. The power then goes before the waiting times: 4.84, 9.68, and with the 1 added
    // 10.68.
    korva::AosApplyOperator(k, "/");
    korva::EnterDigit(k, 5);
    korva::AosApplyOperator(k, ")");
    korva::AosApplyOperator(k, "^");
    korva::EnterDigit(k, 2);
    korva::AosApplyOperator(k, "=");
    benchmark::DoNotOptimize(k.machine.XRegister);
  }
}
BENCHMARK(BM_AosChain);

}  // namespace
