// A session without a message bus is not given one at the start: the D-Bus library is told
// there is none, and the programs Korva starts get the environment as it was. A session with
// a bus keeps it.
#include <QtTest>

#include <QTemporaryDir>

#include "platform/session_bus.h"

class SessionBus : public QObject {
  Q_OBJECT
 private slots:
  void aSessionWithoutABusIsNotGivenOne() {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    korva::KeepSessionBusFromStarting();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("disabled:"));
    QVERIFY(!korva::OutsideProgramEnvironment().contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")));
  }

  void aSessionBusGivenStays() {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/run/user/1000/bus");
    korva::KeepSessionBusFromStarting();
    QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), QByteArray("unix:path=/run/user/1000/bus"));
    QCOMPARE(korva::OutsideProgramEnvironment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")),
             QStringLiteral("unix:path=/run/user/1000/bus"));
  }
};

QTEST_GUILESS_MAIN(SessionBus)
#include "session_bus.moc"
