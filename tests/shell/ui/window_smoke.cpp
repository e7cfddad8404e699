// The main window opens offscreen with its title and design size, and closes cleanly.
#include <QIcon>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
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

  // The window shows the program's own mark, from the archive, in every size a desktop
  // asks for (the tray takes the window's icon, and so do windows without a parent). It
  // comes once the first frame is on the screen; a window started minimised, which paints
  // nothing, has it at once.
  void theWindowShowsTheProgramMark_data() {
    QTest::addColumn<bool>("minimised");
    QTest::newRow("shown") << false;
    QTest::newRow("started minimised") << true;
  }
  void theWindowShowsTheProgramMark() {
    QFETCH(bool, minimised);
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    korva::QtHost host;
    korva::Korva calculator(host);
    calculator.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
    calculator.config.TempFolder = temp.path().toStdString();
    calculator.shell.StartMinimised = minimised;
    korva::KorvaWindow window(calculator, host);
    window.ShowAtStart();
    if (minimised) QVERIFY(!window.windowIcon().isNull());
    QTRY_VERIFY(!window.windowIcon().isNull());
    const QIcon icon = window.windowIcon();
    for (int size : {16, 24, 32, 48, 256}) QVERIFY2(icon.availableSizes().contains(QSize(size, size)), qPrintable(QString::number(size)));
    // The red LED letter on its dark tile.
    const QImage mark = icon.pixmap(QSize(32, 32)).toImage();
    int red = 0;
    for (int y = 0; y < mark.height(); ++y)
      for (int x = 0; x < mark.width(); ++x) {
        const QColor c = mark.pixelColor(x, y);
        red += c.alpha() > 200 && c.red() > 200 && c.green() < 120;
      }
    QVERIFY2(red > 20, qPrintable(QString::number(red)));
    QCOMPARE(QGuiApplication::windowIcon().cacheKey(), icon.cacheKey());
    if (window.tray()) QCOMPARE(window.tray()->icon().cacheKey(), icon.cacheKey());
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
