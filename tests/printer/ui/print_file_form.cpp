// The print-file form on screen: OK makes the shown choice the print file and the close box
// changes nothing, the open button follows the file, the new-folder panel, and Delete acting
// on the highlighted folder only.
#include <QtTest>

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <filesystem>
#include <memory>

#include "core/korva.h"
#include "printer/ui/print_file_form.h"
#include "support/fake_host.h"
#include "support/test_files.h"
#include "support/queued_commands.h"

namespace fs = std::filesystem;
using korva::PrintFileFormDialog;

// Drives the dialog by clicking its widgets and checks the calculator's settings, the fake host's
// records and the disk. Before each test, init() builds a fresh temporary folder and a calculator
// whose print file is out.txt in it; each test then opens its own dialog on that calculator.
// Clicks may only queue their work, so RunQueuedCommands() comes before the checks that depend on
// it.
class PrintFileFormDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    calculator_ = std::make_unique<korva::Korva>(host_);
    // host_ lives through all the tests, so messages and answers left by an earlier one, or by
    // building the calculator, are dropped here.
    host_.messages.clear();
    host_.answers.clear();
    calculator_->printer.paper.PrintFile.PrinterFileFolder = Root().string() + "/";
    calculator_->printer.paper.PrintFile.PrinterFileName = "out.txt";
  }
  void cleanup() {
    // The calculator goes before the folder its print file settings point into.
    calculator_.reset();
    folder_.reset();
  }

  // The inner scope destroys the first dialog before the second opens, so the second starts from
  // the stored out.txt and not from the abandoned "run". Extensions are listed in capitals but
  // stored in small letters: "run" with .PRT becomes run.prt.
  void okTakesTheChoiceAndTheCloseBoxNothing() {
    {
      PrintFileFormDialog dialog(*calculator_, nullptr);
      QCOMPARE(dialog.windowTitle(), QStringLiteral("Management file OUT.TXT"));
      QCOMPARE(dialog.nameBox()->text(), QStringLiteral("out"));
      QCOMPARE(dialog.extensionList()->currentText(), QStringLiteral(".TXT"));
      QVERIFY(dialog.themeButton()->isEnabled());
      // Image4: the themes chooser on the printer picture and the paper colours.
      dialog.themeButton()->click();
      korva::testing::RunQueuedCommands();
      QCOMPARE(host_.themesChoosersShown, 1);
      QVERIFY(calculator_->themes.ChooserMode == korva::ThemesChooserMode::Prt);
      dialog.nameBox()->setText(QStringLiteral("run"));
      dialog.closeBox()->click();
      korva::testing::RunQueuedCommands();
    }
    QCOMPARE(calculator_->printer.paper.PrintFile.PrinterFileName, std::string("out.txt"));

    PrintFileFormDialog dialog(*calculator_, nullptr);
    dialog.nameBox()->setText(QStringLiteral("run"));
    dialog.extensionList()->setCurrentText(QStringLiteral(".PRT"));
    dialog.okButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(calculator_->printer.paper.PrintFile.PrinterFileName, std::string("run.prt"));
    QCOMPARE(calculator_->printer.paper.PrintFile.PrinterFileFolder, Root().string() + "/");
  }

  void theOpenButtonFollowsTheFile() {
    korva::testing::WriteFile(Root() / "out.txt", "x");
    PrintFileFormDialog dialog(*calculator_, nullptr);
    // isHidden() reads the button's own state; isVisible() would also be false whenever the dialog
    // itself is not on screen.
    QVERIFY(!dialog.openButton()->isHidden());
    // No out.lst exists, so choosing the extension is enough to hide the button, without OK.
    dialog.extensionList()->setCurrentText(QStringLiteral(".LST"));
    QVERIFY(dialog.openButton()->isHidden());
  }

  void theNewFolderPanel() {
    PrintFileFormDialog dialog(*calculator_, nullptr);
    dialog.createButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(!dialog.createPanel()->isHidden());
    QVERIFY(!dialog.folderTree()->isEnabled());
    dialog.createOkButton()->click();  // blank: the panel stays
    QVERIFY(!dialog.createPanel()->isHidden());
    // Runs whatever the blank click queued while the box is still empty, before "logs" is entered.
    korva::testing::RunQueuedCommands();
    dialog.newFolderBox()->setText(QStringLiteral("logs"));
    dialog.createOkButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.createPanel()->isHidden());
    QVERIFY(dialog.folderTree()->isEnabled());
    QVERIFY(fs::is_directory(Root() / "logs"));
  }

  void deleteActsOnTheHighlightedFolderOnly() {
    fs::create_directories(Root() / "old");
    korva::testing::WriteFile(Root() / "old" / "a.lst", "a");
    PrintFileFormDialog dialog(*calculator_, nullptr);
    dialog.ShowFolder((Root() / "old").string());
    dialog.folderTree()->clearSelection();
    QCOMPARE(dialog.HighlightedFolder(), std::string());
    // One Yes serves both clicks: the first, with nothing highlighted, must ask nothing and so
    // leaves the answer for the second.
    host_.answers = {korva::Answer::Yes};
    dialog.deleteButton()->click();
    korva::testing::RunQueuedCommands();
    QVERIFY(host_.messages.empty());
    QVERIFY(fs::exists(Root() / "old" / "a.lst"));

    dialog.ShowFolder((Root() / "old").string());
    QCOMPARE(dialog.HighlightedFolder(), (Root() / "old").string());
    dialog.deleteButton()->click();
    korva::testing::RunQueuedCommands();
    QCOMPARE(host_.messages.size(), std::size_t{1});
    // The folder still held a.lst, so deletion takes the contents too.
    QVERIFY(!fs::exists(Root() / "old"));
    // The parent is the form's folder now, and nothing is highlighted.
    QCOMPARE(dialog.model().folder, Root().string());
    QCOMPARE(dialog.HighlightedFolder(), std::string());
  }

 private:
  // Valid only between init() and cleanup(), while folder_ is set.
  fs::path Root() const { return folder_->path(); }

  // Declared first, so it is destroyed last, after the calculator built on it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(PrintFileFormDialogTest)
#include "print_file_form.moc"
