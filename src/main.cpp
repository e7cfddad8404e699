// Korva: a desktop emulator of the TI-58, TI-58C and TI-59 programmable calculators.
#include <QApplication>
#include <QDir>
#include <QStringList>
#include <string>

#include "config/environment.h"
#include "platform/qt_host.h"
#include "core/korva.h"
#include "shell/startup.h"
#include "shell/ui/korva_window.h"

namespace {

// The text after the program's name, as one command line: arguments with blanks are quoted
// so that a program path with blanks stays one path.
std::string CommandLineText(const QStringList& args) {
  std::string text;
  for (qsizetype i = 1; i < args.size(); ++i) {
    if (!text.empty()) text += ' ';
    const std::string a = args[i].toStdString();
    text += a.find(' ') != std::string::npos ? '"' + a + '"' : a;
  }
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korva"));

  korva::QtHost host;
  korva::Korva calculator(host);
  calculator.config.env =
      korva::EnvironmentFromProcess(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString());
  korva::FormLoad(calculator, CommandLineText(QCoreApplication::arguments()));

  int rc = 0;
  {
    korva::KorvaWindow window(calculator, host);
    if (!calculator.shell.StartMinimised) window.show();
    rc = QApplication::exec();
  }
  korva::FormUnload(calculator);
  return rc;
}
