// Runs the benchmark programs in the real main window (Qt host, widgets shown, events let
// run as in any run) and prints the program steps executed per second, to compare with
// the core benchmark bench_run_bench that runs them with the test host. First it times the
// start of the program in this process: the calculator's whole start (FormLoad) on a
// throw-away desktop, the window built and shown, up to its first painted frame.
//   korva_window_bench [passes of the counting loop] [passes of the summation]
// Each figure is the median of several runs of the same number of passes. Without a number
// the passes are chosen so that one run lasts about a quarter of a second, long enough for
// the timer's grain and the odd repaint not to show in the figure.
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/time_zone.h"
#include "bench_desk.h"
#include "bench_programs.h"
#include "machine/registers.h"
#include "platform/qt_host.h"
#include "program/learn_mode.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "core/korva.h"
#include "shell/startup.h"
#include "shell/ui/korva_window.h"
#include "ui/window_bench_support.h"

namespace {

constexpr int kRuns = 5;
constexpr double kRunSeconds = 0.25;
// Calibration doubles the passes until a run lasts this long, then scales to kRunSeconds.
constexpr double kCalibrationSeconds = 0.04;

void LoadProgram(korva::Korva& k, const std::vector<std::string>& codes) {
  korva::ClearProgramSteps(k, 0, 999);
  for (std::size_t i = 0; i < codes.size(); ++i) korva::SetStepCode(k, static_cast<int>(i), codes[i]);
  k.program.area.UserLastStep = static_cast<int>(codes.size()) - 1;
  korva::RegenerateMnemonics(k, 0);
}

// Lets the window catch up between runs (the frame after a run's end is painted here, not
// in the next run).
void Settle() {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 40) QApplication::processEvents(QEventLoop::AllEvents, 5);
}

// One run of the loaded program over `passes` passes, in seconds; a negative value when
// the run stopped before its count reached zero.
double RunSeconds(korva::Korva& k, int passes) {
  korva::WriteDataRegister(k, 0, passes);
  korva::WriteDataRegister(k, 1, 0);
  QElapsedTimer clock;
  clock.start();
  k.program.ProgramPointer = 0;
  k.machine.run.ProgramRunning = true;
  korva::RunProgram(k);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  Settle();
  return korva::ReadDataRegister(k, 0) == 0 ? seconds : -1;
}

// The passes for a run of about kRunSeconds.
int CalibratedPasses(korva::Korva& k) {
  int passes = 500;
  for (;;) {
    const double seconds = RunSeconds(k, passes);
    if (seconds < 0) return passes;  // the measured runs report the failure
    if (seconds >= kCalibrationSeconds || passes > 100000000)
      return std::max(1, static_cast<int>(passes * kRunSeconds / std::max(seconds, 1e-6)));
    passes *= 2;
  }
}

// The median steps per second of kRuns runs, or a negative value when a run failed.
double StepsPerSecond(korva::Korva& k, const std::vector<std::string>& codes, int& passes, int stepsPerPass) {
  LoadProgram(k, codes);
  if (passes <= 0) passes = CalibratedPasses(k);
  std::vector<double> rates;
  for (int i = 0; i < kRuns; ++i) {
    const double seconds = RunSeconds(k, passes);
    if (seconds < 0) return -1;
    rates.push_back(static_cast<double>(passes) * stepsPerPass / seconds);
  }
  std::sort(rates.begin(), rates.end());
  return rates[rates.size() / 2];
}

bool Report(const char* name, const std::vector<std::string>& codes, int passes, int stepsPerPass,
            korva::Korva& k) {
  const double rate = StepsPerSecond(k, codes, passes, stepsPerPass);
  if (rate < 0) {
    std::fprintf(stderr, "%s: the run stopped before its count reached zero\n", name);
    return false;
  }
  std::printf("  %-14s %8d passes  %10.0f steps/s\n", name, passes, rate);
  std::fflush(stdout);
  return true;
}

using korva::bench::FirstPaint;

// Milliseconds from a new calculator to the first painted frame of its window; a later
// start (the archive unpacked and the settings written by the first one, not timed).
double StartToFirstFrameMs(const korva::bench::Desk& desk) {
  QElapsedTimer clock;
  clock.start();
  korva::QtHost host;
  korva::Korva k(host);
  desk.Prepare(k.config.env);
  korva::FormLoad(k, {});
  double ms = -1;
  {
    korva::KorvaWindow window(k, host);
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.show();
    while (!paint.painted && clock.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (paint.painted) ms = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    window.removeEventFilter(&paint);
  }
  korva::FormUnload(k);
  return ms;
}

bool ReportStart() {
  korva::bench::Desk desk;
  if (!desk.ok()) {
    std::fprintf(stderr, "start-up: korva.img not found (set KORVA_PROGRAM_DIR)\n");
    return false;
  }
  (void)StartToFirstFrameMs(desk);  // the first start unpacks the archive
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) times.push_back(StartToFirstFrameMs(desk));
  std::sort(times.begin(), times.end());
  if (times.front() < 0) {
    std::fprintf(stderr, "start-up: the window was never painted\n");
    return false;
  }
  std::printf("Start-up to the first painted frame (%s): %.1f ms (median of %d)\n",
              QApplication::platformName().toUtf8().constData(), times[times.size() / 2], kRuns);
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  korva::ReadLocalTimeZoneOnce();  // as the program does
  QApplication app(argc, argv);
  const int counting = argc > 1 ? std::atoi(argv[1]) : 0;
  const int summation = argc > 2 ? std::atoi(argv[2]) : 0;

  if (!ReportStart()) return 1;

  korva::QtHost host;
  korva::Korva k(host);
  korva::KorvaWindow window(k, host);
  window.show();
  Settle();

  std::printf("Run loop in the window (%s):\n", QApplication::platformName().toUtf8().constData());
  const bool ok =
      Report("counting loop", korva::bench::kCountingLoop, counting, korva::bench::kCountingLoopStepsPerPass, k) &&
      Report("summation", korva::bench::kSummation, summation, korva::bench::kSummationStepsPerPass, k);
  return ok ? 0 : 1;
}
