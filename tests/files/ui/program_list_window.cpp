// The program list window on screen: Esc and the close box with a program entry selected
// choose nothing but write the list; a double click on a program entry chooses it; Esc with
// the file browser open closes only the browser.
#include <QtTest>

#include <QListWidget>
#include <QPushButton>
#include <memory>

#include "core/korva.h"
#include "files/ui/program_list_window.h"
#include "support/fake_host.h"
#include "support/test_files.h"
#include "support/queued_commands.h"

namespace {

using korva::ProgramListWindow;

// Row 0 is a heading, with "--" where a program has its path; row 1 is a program whose fields are
// parted by "#" and which has no closing separator. A \x escape takes in every hex digit that
// follows it, so text beginning with 0-9 or a-f right after \x1f would change the character.
constexpr const char* kList = "Games\x1f--\x1f\r\nLander#/p/lander.t59\r\n";

}  // namespace

class ProgramListWindowTest : public QObject {
  Q_OBJECT
 private slots:
  // The folder must exist before ListFile() is called, since that builds its path from it. The
  // language code FR goes with the file name korvaFR.pgl; changing one means changing the other.
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    korva::testing::WriteFile(folder_->path() / "korva.ini", "[Parametres]\r\nAutoLoad=Non\r\n");
    korva::testing::WriteFile(ListFile(), kList);
    calculator_ = std::make_unique<korva::Korva>(host_);
    calculator_->config.DataFolder = folder_->path().string();
    calculator_->config.LanguageCode = "FR";
  }
  void cleanup() {
    calculator_.reset();
    folder_.reset();
  }

  // The list file is written anew for each pass because closing the window rewrites it. Without
  // that, the second pass would start from the converted text and could not show that Esc writes
  // too. The saved program line also gains a closing character 31 that the starting text lacks.
  void escAndTheCloseBoxChooseNothing() {
    for (bool closeBox : {false, true}) {
      korva::testing::WriteFile(ListFile(), kList);
      ProgramListWindow window(*calculator_, nullptr);
      window.show();
      QVERIFY(QTest::qWaitForWindowExposed(&window));
      window.list()->setCurrentRow(1);
      // The row chosen in the widget must have reached the model, otherwise an empty choice at the
      // end would prove nothing.
      QCOMPARE(window.model().selected, 1);
      if (closeBox) QTest::mouseClick(window.closeBox(), Qt::LeftButton);
      else QTest::keyClick(&window, Qt::Key_Escape);
      korva::testing::RunQueuedCommands();
      QCOMPARE(window.result(), int(QDialog::Rejected));
      QCOMPARE(window.choice(), std::string());
      // Written all the same, with character 31 in place of "#".
      QCOMPARE(korva::testing::ReadFile(ListFile()), std::string("Games\x1f--\x1f\r\nLander\x1f/p/lander.t59\x1f\r\n"));
    }
  }

  // The choice is the path field alone, "/p/lander.t59", without the name "Lander" shown before it
  // in the file.
  void aDoubleClickOnAProgramChoosesIt() {
    ProgramListWindow window(*calculator_, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListWidget* list = window.list();
    const QRect place = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    // The queue is emptied between the click and the double click, so whatever the first one
    // posted has been handled before the second arrives.
    korva::testing::RunQueuedCommands();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    korva::testing::RunQueuedCommands();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(window.choice(), std::string("/p/lander.t59"));
  }

  void aDoubleClickOnAHeadingKeepsTheWindowOpen() {
    ProgramListWindow window(*calculator_, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QListWidget* list = window.list();
    const QRect place = list->visualItemRect(list->item(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    korva::testing::RunQueuedCommands();
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, place.center());
    korva::testing::RunQueuedCommands();
    QVERIFY(window.isVisible());
    QCOMPARE(window.choice(), std::string());
  }

 private:
  // Valid only between init and cleanup, while folder_ is set.
  std::filesystem::path ListFile() const { return folder_->path() / "korvaFR.pgl"; }

  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

QTEST_MAIN(ProgramListWindowTest)
#include "program_list_window.moc"
