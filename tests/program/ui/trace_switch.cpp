// The TRACE switch on the printer bar, SHIFT ALT T, the trace-parameters panel and the
// single-step panel in the window: clicks reach the core, and a single-stepped run waits
// for the panel's buttons.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <memory>
#include <sstream>
#include <string>

#include "base/file_io.h"
#include "config/settings_store.h"
#include "core/korva.h"
#include "machine/number_entry.h"
#include "platform/qt_host.h"
#include "keyboard/key_path.h"
#include "keyboard/key_position.h"
#include "support/face_clicks.h"
#include "support/key_names.h"
#include "program/ui/trace_panels.h"
#include "shell/ui/korva_window.h"
#include "support/queued_commands.h"

// Drives the trace controls of a shown window with simulated clicks and keys, and compares what
// the widgets display with the state of the calculator core behind them. Qt Test runs init and
// cleanup around each test slot, so every test gets a fresh window and settings folder. After a
// click, RunQueuedCommands carries the command to the core and Frame brings the core's state back
// to the widgets, so the tests keep that order before they look at the result.
class TraceSwitchTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // The folder must exist before Open, whose setup callback reads its path.
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(shown_.Open([&](korva::Korva& k) {
      k.shell.TempoMs = 20;
      // The settings and the log in a folder of the test's own.
      k.config.DataFolder = data_->path().toStdString();
      k.config.env.UserConfigFolder = data_->path().toStdString();
      // Starts empty, so the NOPstop value that the parameters test reads back from here was
      // written during that test.
      korva::WriteFileWhole(k.config.DataFolder + "/korva.ini", "");
    }));
  }

  void cleanup() {
    // The window closes first, while the folder its settings point to still exists; resetting
    // data_ then deletes the folder and its contents.
    shown_.Close();
    data_.reset();
  }

  void switchAndShiftAltT() {
    korva::TracePanels* t = shown_.window->trace();
    QVERIFY(t->traceSwitch()->isVisible());
    QTest::mouseClick(t->traceSwitch(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(shown_.calculator->machine.run.TraceOn);
    // The shortcut does more than turn tracing off: it also takes the switch and the configuration
    // button off the window, which is why a Frame comes before the visibility checks.
    QTest::keyClick(shown_.window.get(), Qt::Key_T, Qt::ShiftModifier | Qt::AltModifier);
    shown_.window->Frame();
    QVERIFY(!shown_.calculator->machine.run.TraceOn);
    QVERIFY(!t->traceSwitch()->isVisible());
    QVERIFY(!t->configButton()->isVisible());
  }

  void parametersPanelOpensWithTheSettingsAndWritesThem() {
    korva::TracePanels* t = shown_.window->trace();
    // Changed in the core before the panel opens, so the 12 expected in Text2 shows that opening
    // loads the current setting.
    shown_.calculator->config.trace.TraceStartStepSetting = 12;
    QTest::mouseClick(t->configButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    QVERIFY(t->params()->isVisible());
    auto* text2 = t->params()->findChild<QLineEdit*>(QStringLiteral("Text2"));
    QCOMPARE(text2->text(), QStringLiteral("12"));
    QCOMPARE(t->params()->findChild<QComboBox*>(QStringLiteral("Combo9"))->count(), 100);
    QVERIFY(t->params()->findChild<QRadioButton*>(QStringLiteral("Option71"))->isChecked());
    // Without the clear, the typed 7 would join the 12 already in the field.
    text2->clear();
    QTest::keyClicks(text2, QStringLiteral("7"));
    QTest::mouseClick(t->params()->findChild<QRadioButton*>(QStringLiteral("Option70")), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QTest::mouseClick(t->okButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    QVERIFY(!t->params()->isVisible());
    QCOMPARE(shown_.calculator->config.trace.TraceStartStepSetting, 7);
    QVERIFY(shown_.calculator->config.trace.TraceStopOnNop);
    // The choice is checked in memory and on disk, where a true TraceStopOnNop is stored as the
    // word "Oui".
    QCOMPARE(korva::ReadConfigValue(*shown_.calculator, shown_.calculator->config.DataFolder + "/korva.ini", "Trace", "NOPstop"),
             std::string("Oui"));
  }

  void singleStepWaitsForTheButtons() {
    korva::Korva& k = *shown_.calculator;
    korva::TracePanels* t = shown_.window->trace();
    k.config.trace.SingleStepSetting = true;
    k.machine.run.TraceOn = true;
    // 1 + 2 =: the first answer executes "1", the second stops at "+".
    Keys("LRN 1 + 2 = R/S LRN RST");
    int clicks = 0;
    QTimer poll;
    // The R/S press below returns only when the run is over, so the answers come from a timer that
    // fires through the events the run lets in. A tick with no answer awaited, or with the panel
    // still hidden after Frame, does nothing and leaves the work to a later tick.
    connect(&poll, &QTimer::timeout, this, [&] {
      if (!k.program.trace.AnswerAwaited) return;
      shown_.window->Frame();
      if (!t->messTrace()->isVisible()) return;
      // The first click presses answer 0 and any later one answer 2.
      QTest::mouseClick(t->answer(++clicks == 1 ? 0 : 2), Qt::LeftButton);
      korva::testing::RunQueuedCommands();
    });
    poll.start(5);
    Keys("R/S");
    poll.stop();
    QCOMPARE(clicks, 2);
    QVERIFY(!k.machine.run.ProgramRunning);
    // With 1 at step 0 and + at step 1, a pointer of 2 stands just past the +.
    QCOMPARE(k.program.ProgramPointer, 2);
    shown_.window->Frame();
    QVERIFY(!t->messTrace()->isVisible());
  }

 private:
  // Presses each blank-separated key name directly in the core, bypassing the window's face.
  void Keys(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      korva::SetKeyPosition(*shown_.calculator, korva::testing::KeyNames().at(key));
      korva::PressKey(*shown_.calculator);
    }
  }

  korva::testing::ShownWindow shown_;
  std::unique_ptr<QTemporaryDir> data_;
};

// Supplies a main that creates the QApplication the widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TraceSwitchTest)
#include "trace_switch.moc"
