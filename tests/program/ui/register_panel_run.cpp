// The register panel opened by the calculator button follows a running program: a register
// that the program counts up shows its new values on the panel while the run goes on. Set
// KORVA_GRAB_PANEL to a file name to keep a picture of the window with the panel open.
#include <QComboBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <memory>
#include <string>

#include "machine/registers.h"
#include "platform/qt_host.h"
#include "program/ui/register_panel_widget.h"
#include "core/korva.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

class RegisterPanelRun : public QObject {
  Q_OBJECT
 private slots:
  void init() { QVERIFY(shown_.Open()); }
  void cleanup() { shown_.Close(); }

  void panelFollowsARegisterCountedByARunningProgram() {
    Clicks("LRN R:SBR B 1 SUM 0 7 GTO B LRN");
    korva::RegisterPanelWidget* panel = window_->registers();
    QTest::mouseClick(panel->openButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(QTest::qWaitFor([&] { return panel->panel()->isVisible(); }, 1000));
    QVERIFY(host_.IsPanelShown("TraceReg"));
    QCOMPARE(panel->ranges()->currentText(), QStringLiteral("00-09"));
    QCOMPARE(panel->name(7)->text(), QStringLiteral("07"));
    QCOMPARE(panel->value(7)->text(), QStringLiteral("0"));
    if (const char* keep = std::getenv("KORVA_GRAB_PANEL")) {
      window_->face()->Sync();
      window_->grab().save(QString::fromLocal8Bit(keep));
    }

    // Looked at while the loop runs, through the events the run lets in; then R/S.
    QString seenDuringRun;
    bool runningWhenSeen = false;
    QTimer::singleShot(6 * calculator_->shell.TempoMs, this, [&] {
      runningWhenSeen = calculator_->machine.run.ProgramRunning;
      seenDuringRun = panel->value(7)->text();
      Clicks("R/S");
    });
    Clicks("B");
    QVERIFY(runningWhenSeen);
    bool ok = false;
    const double seen = seenDuringRun.toDouble(&ok);
    QVERIFY2(ok && seen > 0, qPrintable(seenDuringRun));

    // After the run the panel shows the register as the run left it.
    QVERIFY(!calculator_->machine.run.ProgramRunning);
    const double counted = korva::ReadDataRegister(*calculator_, 7);
    QVERIFY(counted >= seen);
    window_->Frame();
    QTest::qWait(2 * korva::KorvaWindow::kFrameMs);
    QCOMPARE(panel->value(7)->text(), QString::number(counted, 'g', 15));

    // A click on the row's name recalls it into x; the close button hides the panel.
    QTest::mouseClick(panel->name(7), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(calculator_->machine.XRegister, counted);
    auto* close = panel->panel()->findChild<QPushButton*>(QStringLiteral("Picture27"));
    QVERIFY(close);
    window_->Frame();
    QTest::mouseClick(close, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    window_->Frame();
    QVERIFY(!panel->panel()->isVisible());
  }

 private:
  void Clicks(const std::string& keys) { korva::testing::ClickFaceKeys(*window_, keys); }

  korva::testing::ShownWindow shown_;
  korva::QtHost& host_ = shown_.host;
  std::unique_ptr<korva::Korva>& calculator_ = shown_.calculator;
  std::unique_ptr<korva::KorvaWindow>& window_ = shown_.window;
};

QTEST_MAIN(RegisterPanelRun)
#include "register_panel_run.moc"
