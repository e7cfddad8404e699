// SIGTERM and SIGHUP end the program through the main window's close, as a user's close
// does, instead of killing it with its temporary folder left behind.
#include <QApplication>
#include <QTimer>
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

  // A modal window open (here a message the core waits on) closes first, and the main
  // window then closes by its normal exit, without the user closing anything.
  void signalClosesAModalWindowThenTheWindow() {
    korva::QuitSignals quitSignals;
    korva::QtHost host;
    korva::Korva calculator(host);
    korva::KorvaWindow window(calculator, host);
    quitSignals.SetWindow(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    bool returned = false;
    QTimer::singleShot(0, &window, [&] {
      QTimer::singleShot(100, [] { ::raise(SIGTERM); });
      host.ShowMessage("A message", "Korva");
      returned = true;
    });
    QTRY_VERIFY_WITH_TIMEOUT(returned, 2000);
    QTRY_VERIFY_WITH_TIMEOUT(!window.isVisible(), 2000);
    QVERIFY(!QApplication::activeModalWidget());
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
