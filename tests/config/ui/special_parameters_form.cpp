// The special parameters form on screen: opened on page 1, its arrows turning the pages
// round, the chosen store option in bold with the view button beside the store in force,
// and OK writing what the pages show.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <memory>

#include "config/paths.h"
#include "config/settings_store.h"
#include "config/ui/special_parameters_form.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/test_files.h"
#include "support/window_test_folders.h"
#include "support/queued_commands.h"

using korva::SpecialParametersDialog;

// Opens the dialog on a calculator placed in a temporary folder, works its controls and compares
// the widgets, the core and korva.ini. Both cases start from the same known settings, which init()
// rebuilds, and differ in how they end: OK must change the delay and the file, Cancel must leave
// both alone. Clicks are followed by a run of the command queue, since their effects are looked
// for after it.
class SpecialParametersFormTest : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before each test function, so changes made by one case don't reach the next.
  // The host is a plain member and is shared by both.
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    korva::testing::PlaceCalculatorUnder(*calculator_, folder_->path());
    // Overlay and the 400 ms below are the values the dialog must show when it opens.
    korva::testing::WriteFile(folder_->path() / "data" / "korva.ini", "[Parametres]\r\nStartLst=Overlay\r\n");
    korva::InitResourceFolders(*calculator_);
    calculator_->shell.TempoMs = 400;
  }
  void cleanup() {
    // The calculator goes before the folder that holds its files.
    calculator_.reset();
    folder_.reset();
  }

  void openTurnThePagesAndConfirm() {
    SpecialParametersDialog dialog(*calculator_, nullptr);
    QCOMPARE(dialog.objectName(), QStringLiteral("Specini"));
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    QCOMPARE(dialog.delayBox()->text(), QStringLiteral("400"));
    QCOMPARE(dialog.listingChoice()->currentText(), QStringLiteral("Overlay"));

    // Back from page 1 is page 3, forward from page 3 is page 1.
    dialog.arrow(11)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.pages()->currentIndex(), 2);
    QVERIFY(dialog.storeOption(0)->isChecked());
    QVERIFY(dialog.storeOption(0)->font().bold());
    QVERIFY(!dialog.storeOption(2)->font().bold());
    dialog.storeOption(2)->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.storeOption(2)->font().bold());
    QVERIFY(!dialog.storeOption(0)->isChecked());
    // Option 0 is chosen again so that OK is pressed with the store option the form opened on.
    dialog.storeOption(0)->click();
    korva::testing::RunQueuedCommands();
    dialog.arrow(32)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.pages()->currentIndex(), 0);
    dialog.arrow(12)->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.pages()->currentIndex(), 1);
    QCOMPARE(dialog.folderBox(korva::kMusic)->text(), QStringLiteral("Music"));

    // A letter in the delay box is put back; a number stays.
    QTest::keyClicks(dialog.delayBox(), "x");
    QCOMPARE(dialog.delayBox()->text(), QStringLiteral("400"));
    // Selecting 400 first lets 750 take its place. The value is checked in the core and in the
    // store after OK.
    dialog.delayBox()->selectAll();
    QTest::keyClicks(dialog.delayBox(), "750");
    dialog.listingChoice()->setCurrentText(QStringLiteral("Append"));
    // Unticking "If new name :" leaves no mode chosen.
    dialog.ifNewName()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(!dialog.folderMode(0)->isChecked() && !dialog.folderMode(1)->isChecked());
    // The link works in both directions: choosing a mode ticks the box again.
    dialog.folderMode(0)->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.ifNewName()->isChecked());

    dialog.okButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    korva::Korva& k = *calculator_;
    QCOMPARE(k.shell.TempoMs, 750);
    // The values are read back through the store in force, not from the dialog, so they prove the
    // write.
    const std::string store = korva::GetConfigStore(k);
    QCOMPARE(korva::ReadConfigValue(k, store, "Special", "Tempo"), std::string("750"));
    QCOMPARE(korva::ReadConfigValue(k, store, "Parametres", "StartLst"), std::string("Append"));
  }

  void cancelWritesNothing() {
    // Read before the dialog exists, so a write made on opening would show up as well as one made
    // on Cancel.
    const std::string before = korva::testing::ReadFile(folder_->path() / "data" / "korva.ini");
    SpecialParametersDialog dialog(*calculator_, nullptr);
    dialog.delayBox()->selectAll();
    QTest::keyClicks(dialog.delayBox(), "900");
    dialog.cancelButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(korva::testing::ReadFile(folder_->path() / "data" / "korva.ini"), before);
    QCOMPARE(calculator_->shell.TempoMs, 400);
  }

 private:
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(SpecialParametersFormTest)
#include "special_parameters_form.moc"
