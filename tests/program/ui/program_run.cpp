// A program keyed with mouse clicks on the face runs: learn mode lists it beside the
// calculator, a user key runs it, and R/S clicked while a program loops stops it. Set
// KORVA_GRAB_LISTING to a file name to keep a picture of the window in learn mode.
#include <QListWidget>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "machine/display_text.h"
#include "machine/number_entry.h"
#include "machine/registers.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "program/ui/program_listing_panel.h"
#include "core/korva.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/key_names.h"
#include "support/queued_commands.h"

namespace {

// The centre of a key, in pixels of the keyboard picture.
QPoint KeyCentre(const std::string& name) {
  int x = 0, y = 0;
  if (!korva::testing::FindKeyCentre(name, x, y)) qFatal("no key %s", name.c_str());
  return korva::TwipsPoint(x, y);
}

}  // namespace

class ProgramRun : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::ClearKey(*calculator_);
    window_ = std::make_unique<korva::KorvaWindow>(*calculator_, host_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  void cleanup() {
    window_.reset();
    calculator_.reset();
  }

  void clickedProgramIsListedAndRuns() {
    // The right button presses a key's 2nd function: right on SBR is LBL.
    Clicks("LRN R:SBR A x2 + 1 = R/S");
    window_->listing()->Sync();
    QListWidget* listing = window_->listing()->list();
    QVERIFY(listing->isVisible());
    QCOMPARE(listing->objectName(), QStringLiteral("Prog"));
    QVERIFY(listing->count() > 7);
    QCOMPARE(listing->item(0)->text(), QStringLiteral("000  76  LBL"));
    QCOMPARE(listing->item(2)->text(), QStringLiteral("002  33  X2 "));
    QCOMPARE(listing->currentRow(), 7);
    QCOMPARE(QString::fromStdString(korva::DisplayText(*calculator_)), QStringLiteral("007 00"));
    if (const char* keep = std::getenv("KORVA_GRAB_LISTING")) {
      window_->face()->Sync();
      window_->grab().save(QString::fromLocal8Bit(keep));
    }

    // A click on a line moves the pointer there.
    QTest::mouseClick(listing->viewport(), Qt::LeftButton, Qt::NoModifier,
                      listing->visualItemRect(listing->item(2)).center());
    korva::testing::RunQueuedCommands();
    QCOMPARE(calculator_->program.ProgramPointer, 2);

    Clicks("LRN");
    window_->listing()->Sync();
    QVERIFY(!listing->isVisible());
    Clicks("3 A");
    QCOMPARE(calculator_->machine.XRegister, 10.0);
    QVERIFY(!calculator_->machine.run.ProgramRunning);
    window_->face()->Sync();
    QCOMPARE(QString::fromStdString(korva::DisplayText(*calculator_)), QStringLiteral("10."));
  }

  void runStopClickedDuringARunStopsIt() {
    Clicks("LRN R:SBR B 1 SUM 0 1 GTO B LRN");
    // Clicked while the loop runs: the click comes through the events the run lets run.
    QTimer::singleShot(3 * calculator_->shell.TempoMs, this, [this] { Clicks("R/S"); });
    Clicks("B");
    QVERIFY(!calculator_->machine.run.ProgramRunning);
    const double counted = korva::ReadDataRegister(*calculator_, 1);
    QVERIFY(counted > 0);
    QVERIFY(calculator_->program.ProgramPointer < 8);
  }

 private:
  // Clicks keys separated by blanks; "R:name" with the right button.
  void Clicks(const std::string& keys) {
    std::istringstream in(keys);
    std::string key;
    while (in >> key) {
      const bool right = key.rfind("R:", 0) == 0;
      QTest::mouseClick(window_->face()->keyboard(), right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier,
                        KeyCentre(right ? key.substr(2) : key));
      korva::testing::RunQueuedCommands();
    }
  }

  korva::QtHost host_;
  std::unique_ptr<korva::Korva> calculator_;
  std::unique_ptr<korva::KorvaWindow> window_;
};

QTEST_MAIN(ProgramRun)
#include "program_run.moc"
