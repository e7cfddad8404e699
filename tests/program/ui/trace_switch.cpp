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
#include "support/key_names.h"
#include "program/ui/trace_panels.h"
#include "shell/ui/korva_window.h"

class TraceSwitchTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::ClearKey(*calculator_);
    calculator_->shell.TempoMs = 20;
    // The settings and the log in a folder of the test's own.
    data_ = std::make_unique<QTemporaryDir>();
    calculator_->config.DataFolder = data_->path().toStdString();
    calculator_->config.env.UserConfigFolder = data_->path().toStdString();
    korva::WriteFileWhole(calculator_->config.DataFolder + "/korva.ini", "");
    window_ = std::make_unique<korva::KorvaWindow>(*calculator_, host_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    window_.reset();
    calculator_.reset();
    data_.reset();
  }

  void switchAndShiftAltT() {
    korva::TracePanels* t = window_->trace();
    QVERIFY(t->traceSwitch()->isVisible());
    QTest::mouseClick(t->traceSwitch(), Qt::LeftButton);
    QVERIFY(calculator_->machine.run.TraceOn);
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ShiftModifier | Qt::AltModifier);
    window_->Frame();
    QVERIFY(!calculator_->machine.run.TraceOn);
    QVERIFY(!t->traceSwitch()->isVisible());
    QVERIFY(!t->configButton()->isVisible());
  }

  void parametersPanelOpensWithTheSettingsAndWritesThem() {
    korva::TracePanels* t = window_->trace();
    calculator_->config.trace.TraceStartStepSetting = 12;
    QTest::mouseClick(t->configButton(), Qt::LeftButton);
    window_->Frame();
    QVERIFY(t->params()->isVisible());
    auto* text2 = t->params()->findChild<QLineEdit*>(QStringLiteral("Text2"));
    QCOMPARE(text2->text(), QStringLiteral("12"));
    QCOMPARE(t->params()->findChild<QComboBox*>(QStringLiteral("Combo9"))->count(), 100);
    QVERIFY(t->params()->findChild<QRadioButton*>(QStringLiteral("Option71"))->isChecked());
    text2->clear();
    QTest::keyClicks(text2, QStringLiteral("7"));
    QTest::mouseClick(t->params()->findChild<QRadioButton*>(QStringLiteral("Option70")), Qt::LeftButton);
    QTest::mouseClick(t->okButton(), Qt::LeftButton);
    window_->Frame();
    QVERIFY(!t->params()->isVisible());
    QCOMPARE(calculator_->config.trace.TraceStartStepSetting, 7);
    QVERIFY(calculator_->config.trace.TraceStopOnNop);
    QCOMPARE(korva::ReadConfigValue(*calculator_, calculator_->config.DataFolder + "/korva.ini", "Trace", "NOPstop"),
             std::string("Oui"));
  }

  void singleStepWaitsForTheButtons() {
    korva::Korva& k = *calculator_;
    korva::TracePanels* t = window_->trace();
    k.config.trace.SingleStepSetting = true;
    k.machine.run.TraceOn = true;
    // 1 + 2 =: the first answer executes "1", the second stops at "+".
    Keys("LRN 1 + 2 = R/S LRN RST");
    int clicks = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
      if (!k.program.trace.AnswerAwaited) return;
      window_->Frame();
      if (!t->messTrace()->isVisible()) return;
      QTest::mouseClick(t->answer(++clicks == 1 ? 0 : 2), Qt::LeftButton);
    });
    poll.start(5);
    Keys("R/S");
    poll.stop();
    QCOMPARE(clicks, 2);
    QVERIFY(!k.machine.run.ProgramRunning);
    QCOMPARE(k.program.ProgramPointer, 2);
    window_->Frame();
    QVERIFY(!t->messTrace()->isVisible());
  }

 private:
  void Keys(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      korva::SetKeyPosition(*calculator_, korva::testing::KeyNames().at(key));
      korva::PressKey(*calculator_);
    }
  }

  korva::QtHost host_;
  std::unique_ptr<korva::Korva> calculator_;
  std::unique_ptr<korva::KorvaWindow> window_;
  std::unique_ptr<QTemporaryDir> data_;
};

QTEST_MAIN(TraceSwitchTest)
#include "trace_switch.moc"
