// The wait window on screen: shown centred on the main window without taking it over,
// each of the eight packed frames loaded as the timer ticks, the plain background for a
// frame that cannot be loaded, and hidden at the close.
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <memory>

#include "core/korva.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "shell/timers.h"
#include "shell/ui/wait_window.h"
#include "shell/wait_window.h"

class WaitWindowTest : public QObject {
  Q_OBJECT
 private slots:
  void theFramesOfTheArchiveAnimate() {
    QTemporaryDir temp;
    korva::QtHost host;
    korva::Korva k(host);
    k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
    k.config.TempFolder = temp.path().toStdString();
    QWidget main;
    main.setGeometry(100, 100, 600, 400);
    host.Attach(&k, &main);
    main.show();

    korva::ShowWaitWindow(k);
    auto* wait = main.findChild<korva::WaitWindow*>(QStringLiteral("EcranWait"));
    QVERIFY(wait);
    QVERIFY(wait->isVisible());
    QVERIFY(wait->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(wait->size(), korva::TwipsSize(570, 570));
    QCOMPARE(wait->geometry().center(), main.frameGeometry().center());
    QVERIFY(host.TimerRunning(korva::TimerId::EcranWait));
    QVERIFY(wait->picture()->pixmap().isNull());  // the plain background until the first tick

    for (int frame = 1; frame <= 8; ++frame) {
      korva::OnTimerTick(k, korva::TimerId::EcranWait);
      QVERIFY2(!wait->picture()->pixmap().isNull(), qPrintable(QStringLiteral("w%1.bmp").arg(frame)));
      // Shown at the window's design size, however dense the picture's pixels.
      QCOMPARE(wait->picture()->pixmap().deviceIndependentSize().toSize(), wait->picture()->size());
    }

    wait->SetFrame((temp.path() + QStringLiteral("/none.bmp")).toStdString());
    QVERIFY(wait->picture()->pixmap().isNull());

    korva::CloseWaitWindow(k);
    QVERIFY(!wait->isVisible());
    QVERIFY(!host.TimerRunning(korva::TimerId::EcranWait));
  }
};

QTEST_MAIN(WaitWindowTest)
#include "wait_window.moc"
