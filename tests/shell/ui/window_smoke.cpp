// The main window opens offscreen with its title and design size, and closes cleanly.
#include <QtTest>

#include "platform/qt_host.h"
#include "platform/twips.h"
#include "core/korva.h"
#include "shell/ui/korva_window.h"

class WindowSmoke : public QObject {
  Q_OBJECT
 private slots:
  void opensAndCloses() {
    korva::QtHost host;
    korva::Korva calculator(host);
    korva::KorvaWindow window(calculator, host);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), QStringLiteral("Korva"));
    QCOMPARE(window.objectName(), QStringLiteral("Korva"));
    // The design size, on a screen that holds it; on a smaller one (the offscreen screen is
    // 800 pixels wide) no larger than the screen, frame included.
    QTRY_VERIFY(window.screen()->availableGeometry().contains(window.frameGeometry()));
    const QSize room = window.screen()->availableGeometry().size() - (window.frameGeometry().size() - window.size());
    QCOMPARE(window.size(), korva::TwipsSize(13380, 9000).boundedTo(room));
    QVERIFY(window.close());
  }

  // /I minimises the window at start, never hides it: with no tray there would be no way
  // back to it.
  void startMinimisedStaysReachable() {
    korva::QtHost host;
    korva::Korva calculator(host);
    calculator.shell.StartMinimised = true;
    korva::KorvaWindow window(calculator, host);
    window.ShowAtStart();
    QVERIFY(window.isVisible());
    QVERIFY(window.isMinimized());
    QVERIFY(window.close());
  }
};

QTEST_MAIN(WindowSmoke)
#include "window_smoke.moc"
