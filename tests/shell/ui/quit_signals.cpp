// SIGTERM and SIGHUP end the program through the main window's close, as a user's close
// does, instead of killing it with its temporary folder left behind.
#include <QtTest>

#include <csignal>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "platform/quit_signals.h"
#include "shell/ui/korva_window.h"

class QuitSignalsTest : public QObject {
  Q_OBJECT
 private slots:
  void signalClosesTheWindow_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
  }

  void signalClosesTheWindow() {
    QFETCH(int, signal);
    korva::QuitSignals quitSignals;
    korva::QtHost host;
    korva::Korva calculator(host);
    korva::KorvaWindow window(calculator, host);
    quitSignals.SetWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(::raise(signal) == 0);
    QTRY_VERIFY(!window.isVisible());
    QVERIFY(quitSignals.Requested());
  }

  // Before the window exists (start-up), a signal is kept for when it does.
  void signalBeforeTheWindowIsKept() {
    korva::QuitSignals quitSignals;
    QVERIFY(!quitSignals.Requested());
    QVERIFY(::raise(SIGTERM) == 0);
    QTRY_VERIFY(quitSignals.Requested());
  }
};

QTEST_MAIN(QuitSignalsTest)
#include "quit_signals.moc"
