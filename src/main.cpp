// Korva: a desktop emulator of the TI-58, TI-58C and TI-59 programmable calculators.
#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStringList>
#include <string>
#include <vector>

#include "base/time_zone.h"
#include "config/environment.h"
#include "platform/font_config_warm_up.h"
#include "platform/qt_host.h"
#include "platform/quit_signals.h"
#include "platform/session_bus.h"
#include "core/korva.h"
#include "shell/startup.h"
#include "shell/ui/korva_window.h"

namespace {

// The arguments after the program's name, each whole.
std::vector<std::string> Arguments(const QStringList& args) {
  std::vector<std::string> out;
  for (qsizetype i = 1; i < args.size(); ++i) out.push_back(args[i].toStdString());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // Read on another core while the QApplication connects to the display.
  korva::FontConfigWarmUp fontConfig;
  korva::ReadLocalTimeZoneOnce();
  korva::KeepSessionBusFromStarting();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korva"));

  // A logout or `kill` ends the program by the same exit as closing the window.
  korva::QuitSignals quitSignals;
  korva::QtHost host;
  korva::Korva calculator(host);
  calculator.config.env =
      korva::EnvironmentFromProcess(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString());
  // The 800 x 600 screen has its own places for the side panel and the listing.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    calculator.config.env.ScreenWidthPx = screen->size().width();
    calculator.config.env.ScreenHeightPx = screen->size().height();
  }
  korva::FormLoad(calculator, Arguments(QCoreApplication::arguments()));
  fontConfig.Wait();

  int rc = 0;
  {
    korva::KorvaWindow window(calculator, host);
    quitSignals.SetWindow(&window);
    // The start-up lets events run (while it unpacks): a signal then has already come.
    QCoreApplication::processEvents();
    if (!quitSignals.Requested()) {
      window.ShowAtStart();
      rc = QApplication::exec();
    }
    quitSignals.SetWindow(nullptr);
  }
  // After a quit signal (a logout, a shutdown) nothing may wait for an answer.
  korva::FormUnload(calculator, quitSignals.Requested() ? korva::ExitCause::QuitSignal : korva::ExitCause::User);
  return rc;
}
