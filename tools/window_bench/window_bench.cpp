// Runs the benchmark programs in the real main window (Qt host, widgets shown, events let
// run after every step) and prints the program steps executed per second, to compare with
// the core benchmark bench_run_bench that runs them with the test host.
//   korva_window_bench [passes of the counting loop] [passes of the summation]
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_programs.h"
#include "machine/registers.h"
#include "platform/qt_host.h"
#include "program/learn_mode.h"
#include "program/program_memory.h"
#include "program/run_loop.h"
#include "core/korva.h"
#include "shell/ui/korva_window.h"

namespace {

double StepsPerSecond(korva::Korva& k, const std::vector<std::string>& codes, int passes, int stepsPerPass) {
  korva::ClearProgramSteps(k, 0, 999);
  for (std::size_t i = 0; i < codes.size(); ++i) korva::SetStepCode(k, static_cast<int>(i), codes[i]);
  k.program.area.UserLastStep = static_cast<int>(codes.size()) - 1;
  korva::RegenerateMnemonics(k, 0);
  korva::WriteDataRegister(k, 0, passes);
  korva::WriteDataRegister(k, 1, 0);

  QElapsedTimer clock;
  clock.start();
  k.program.ProgramPointer = 0;
  k.machine.run.ProgramRunning = true;
  korva::RunProgram(k);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  return static_cast<double>(passes) * stepsPerPass / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int counting = argc > 1 ? std::atoi(argv[1]) : 20000;
  const int summation = argc > 2 ? std::atoi(argv[2]) : 2000;

  korva::QtHost host;
  korva::Korva k(host);
  korva::KorvaWindow window(k, host);
  window.show();
  QApplication::processEvents();

  std::printf("Run loop in the window (%s):\n", QApplication::platformName().toUtf8().constData());
  std::printf("  counting loop  %8d passes  %10.0f steps/s\n", counting,
              StepsPerSecond(k, korva::bench::kCountingLoop, counting, korva::bench::kCountingLoopStepsPerPass));
  std::printf("  summation      %8d passes  %10.0f steps/s\n", summation,
              StepsPerSecond(k, korva::bench::kSummation, summation, korva::bench::kSummationStepsPerPass));
  return 0;
}
