// Korva: a desktop emulator of the TI-58, TI-58C and TI-59 programmable calculators.
#include <QApplication>

#include "platform/qt_host.h"
#include "shell/korva.h"
#include "shell/ui/korva_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Korva"));

  korva::QtHost host;
  korva::Korva calculator(host);
  korva::KorvaWindow window(calculator, host);
  window.show();
  return QApplication::exec();
}
