// Closing the main window while a program runs stops the run; the window closes once the
// run has returned (and the program then ends by its normal exit, as after any close).
#include <QTimer>
#include <QtTest>

#include <sstream>
#include <string>

#include "core/korva.h"
#include "machine/number_entry.h"
#include "machine/registers.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/key_names.h"
#include "support/queued_commands.h"

class CloseDuringRun : public QObject {
  Q_OBJECT
 private slots:
  void closeStopsTheRunAndClosesOnceIdle() {
    korva::QtHost host;
    korva::Korva calculator(host);
    korva::ClearKey(calculator);
    korva::KorvaWindow window(calculator, host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    Clicks(window, "LRN R:SBR B 1 SUM 0 1 GTO B LRN");
    bool closedAtOnce = true;
    bool runningWhenAsked = false;
    QTimer::singleShot(3 * calculator.shell.TempoMs, &window, [&] {
      runningWhenAsked = calculator.machine.run.ProgramRunning;
      window.close();
      closedAtOnce = !window.isVisible();
    });
    Clicks(window, "B");  // returns when the run has ended

    QVERIFY(runningWhenAsked);
    QVERIFY(!closedAtOnce);
    QVERIFY(!calculator.machine.run.ProgramRunning);
    QVERIFY(korva::ReadDataRegister(calculator, 1) > 0);
    QTRY_VERIFY(!window.isVisible());
  }

 private:
  static void Clicks(korva::KorvaWindow& window, const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      const bool right = key.rfind("R:", 0) == 0;
      int x = 0, y = 0;
      if (!korva::testing::FindKeyCentre(right ? key.substr(2) : key, x, y)) qFatal("no key %s", key.c_str());
      QTest::mouseClick(window.face()->keyboard(), right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                        korva::TwipsPoint(x, y));
      korva::testing::RunQueuedCommands();
    }
  }
};

QTEST_MAIN(CloseDuringRun)
#include "close_during_run.moc"
