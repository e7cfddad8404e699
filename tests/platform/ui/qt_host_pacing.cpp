// The Qt host lets events run on a pace of its own while the core asks: a busy core that
// asks all the time, a core whose steps wait between asks, and the run loop's poll all
// see timer events go on running; the poll lets in at once the input that a step's own
// ask held; and a host ends whatever its pacing is doing.
#include <QDeadlineTimer>
#include <QTimer>
#include <QtTest>

#include <chrono>

#include "platform/event_pace.h"
#include "platform/qt_host.h"

class QtHostPacing : public QObject {
  Q_OBJECT
 private slots:
  void eventsKeepRunningWhileTheCoreAsks_data() {
    QTest::addColumn<int>("waitMs");
    QTest::addColumn<bool>("runPoll");
    QTest::newRow("asks without a pause") << 0 << false;
    QTest::newRow("asks between waits") << 3 << false;
    QTest::newRow("the run's poll") << 0 << true;
    QTest::newRow("the run's poll between waits") << 3 << true;
  }

  void eventsKeepRunningWhileTheCoreAsks() {
    QFETCH(int, waitMs);
    QFETCH(bool, runPoll);
    korva::QtHost host;
    korva::Host& core = host;
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(0);

    // Events run more than once: the pace starts again each time they have run. The
    // deadline only ends a broken pace; it says nothing of how fast events come.
    const QDeadlineTimer deadline(10000);
    while (ticks < 5 && !deadline.hasExpired()) {
      if (waitMs > 0) core.SleepMs(waitMs);
      if (runPoll)
        core.PollRunInput();
      else
        core.ProcessEvents();
    }
    QVERIFY(ticks >= 5);
  }

  // Asks in turn, 'R' for a repaint (input held), 'I' for the run's poll, and whether each
  // ran events. The pace is an hour long: after the events due at the start, nothing comes
  // due again during the test, so only held input makes a poll run events.
  void heldInputIsLetInByTheNextPoll_data() {
    QTest::addColumn<QString>("asks");
    QTest::addColumn<QString>("ran");
    QTest::newRow("the poll first") << "IRI" << "100";
    QTest::newRow("a repaint first") << "RRII" << "1010";
    QTest::newRow("repaints, then polls") << "RRRII" << "10010";
  }

  void heldInputIsLetInByTheNextPoll() {
    QFETCH(QString, asks);
    QFETCH(QString, ran);
    korva::EventPace pace(std::chrono::hours(1));
    QString got;
    for (const QChar ask : asks) got += (ask == 'R' ? pace.RepaintDue() : pace.InputDue()) ? '1' : '0';
    QCOMPARE(got, ran);
  }

  void aHostEndsWhateverItsPaceIsDoing() {
    // Right after start (events due, the pace asleep until they run) and right after
    // events ran (the pace timing the next run).
    for (int i = 0; i < 20; ++i) {
      korva::QtHost host;
      if (i % 2 == 1) static_cast<korva::Host&>(host).ProcessEvents();
    }
  }
};

QTEST_MAIN(QtHostPacing)
#include "qt_host_pacing.moc"
