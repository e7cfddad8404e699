// From a mouse click on a key of the face to the display painted with what the key did: a
// digit keyed, and x² shown; and from R/S clicked during a run to the stopped display.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <string>
#include <vector>

#include "machine/ui/display_widget.h"
#include "program/learn_mode.h"
#include "program/program_memory.h"
#include "support/face_clicks.h"
#include "ui/window_bench_main.h"

namespace {

// Notes the paints of the widget it watches.
class Paints : public QObject {
 public:
  int count = 0;
  // Once set, the first paint with no program running notes the time on it.
  const korva::Korva* calculator = nullptr;
  QElapsedTimer stopClicked;
  double stoppedMs = -1;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      ++count;
      if (stopClicked.isValid() && stoppedMs < 0 && !calculator->machine.run.ProgramRunning)
        stoppedMs = static_cast<double>(stopClicked.nsecsElapsed()) / 1e6;
    }
    return QObject::eventFilter(watched, event);
  }
};

// Milliseconds from the click of `key` to the display's next paint (the click's events
// posted as the window system delivers them).
double ClickToPaintMs(korva::KorvaWindow& window, Paints& paints, const std::string& key) {
  const int before = paints.count;
  QElapsedTimer clock;
  clock.start();
  korva::testing::ClickFaceKeys(window, key);
  while (paints.count == before && clock.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 1);
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

struct Shown {
  korva::testing::ShownWindow shown;
  Paints paints;
  bool ok = false;
  Shown() {
    ok = shown.Open();
    shown.window->face()->display()->installEventFilter(&paints);
    // Everything the opening left is painted before the first figure.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100) QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
};

void BM_DigitClickToLed(benchmark::State& state) {
  Shown s;
  int keyed = 0;
  for (auto _ : state) {
    if (++keyed > 8) {
      state.PauseTiming();
      ClickToPaintMs(*s.shown.window, s.paints, "CLR");
      keyed = 1;
      state.ResumeTiming();
    }
    state.SetIterationTime(ClickToPaintMs(*s.shown.window, s.paints, "7") / 1000);
  }
}
BENCHMARK(BM_DigitClickToLed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

void BM_SquareClickToResult(benchmark::State& state) {
  Shown s;
  for (auto _ : state) {
    state.PauseTiming();
    ClickToPaintMs(*s.shown.window, s.paints, "CLR");
    ClickToPaintMs(*s.shown.window, s.paints, "3");
    state.ResumeTiming();
    state.SetIterationTime(ClickToPaintMs(*s.shown.window, s.paints, "x2") / 1000);
  }
}
BENCHMARK(BM_SquareClickToResult)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(60);

// LBL A, 1, SUM 01, GTO A: a run that goes on until R/S.
void BM_RunStopClickToDisplay(benchmark::State& state) {
  Shown s;
  korva::Korva& k = *s.shown.calculator;
  const std::vector<std::string> codes = {"76", "11", "1", "44", "1", "61", "11"};
  for (std::size_t i = 0; i < codes.size(); ++i) korva::SetStepCode(k, static_cast<int>(i), codes[i]);
  k.program.area.UserLastStep = static_cast<int>(codes.size()) - 1;
  korva::RegenerateMnemonics(k, 0);
  s.paints.calculator = &k;
  for (auto _ : state) {
    s.paints.stoppedMs = -1;
    s.paints.stopClicked.invalidate();
    // R/S is clicked 50 ms into the run (after the label shown for TempoMs), from inside it
    // as the run lets events in.
    QTimer::singleShot(k.shell.TempoMs + 50, [&] {
      s.paints.stopClicked.start();
      korva::testing::ClickFaceKeys(*s.shown.window, "R/S");
    });
    korva::testing::ClickFaceKeys(*s.shown.window, "A");
    QElapsedTimer wait;
    wait.start();
    while (s.paints.stoppedMs < 0 && wait.elapsed() < 2000) QApplication::processEvents(QEventLoop::AllEvents, 1);
    if (s.paints.stoppedMs < 0) {
      state.SkipWithError("the stopped display was never painted");
      return;
    }
    state.SetIterationTime(s.paints.stoppedMs / 1000);
  }
}
BENCHMARK(BM_RunStopClickToDisplay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) { return korva::bench::RunWindowBenchmarks(argc, argv); }
