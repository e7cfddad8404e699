// The AOS conventions window on screen: Cancel and the close box write nothing, OK writes
// the verb chosen in a list, a click on a code opens its synonym editor, and the three
// codes locked in RPN mode cannot be changed.
#include <QtTest>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <memory>

#include "core/korva.h"
#include "keyboard/ui/aos_conventions_dialog.h"
#include "support/fake_host.h"
#include "support/test_files.h"
#include "support/queued_commands.h"

namespace {

using korva::AosConventionsDialog;
using korva::ConventionIndex;

// Code 32 and code 67 each have two verbs, and their order is the order of the list items: for 32,
// item 0 is X/T and item 1 is X:T. The CRLF line ends matter because the tests compare the file's
// exact text.
constexpr const char* kFixture = "[Synonyms]\r\nV32=X/T,X:T\r\nV67=EQ,X=T\r\n";

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it, so every
// test has its own folder, files and calculator. Helpers must stay out of the slots section or
// they would be taken for tests.
class AosConventionsDialogTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    folder_ = std::make_unique<korva::testing::TempFolder>();
    korva::testing::WriteFile(folder_->path() / "korva.ini", "[Parametres]\r\nMode=AOS\r\n");
    korva::testing::WriteFile(Conventions(), kFixture);
    calculator_ = std::make_unique<korva::Korva>(host_);
    // The folder is set before any test builds its dialog, so that the dialog finds the fixture's
    // verbs.
    calculator_->config.DataFolder = folder_->path().string();
  }
  void cleanup() {
    // The calculator goes first, while the folder it was pointed at still exists.
    calculator_.reset();
    folder_.reset();
  }

  void cancelAndTheCloseBoxWriteNothing() {
    for (bool closeBox : {false, true}) {
      AosConventionsDialog dialog(*calculator_, nullptr);
      Choose(dialog, 32, 1);
      // The choice has reached the dialog's model at this point. Without this check, an unchanged
      // file could just mean that nothing had been chosen.
      QCOMPARE(dialog.model().entries[static_cast<std::size_t>(ConventionIndex(32))].verb, std::string("X:T"));
      QTest::mouseClick(closeBox ? dialog.closeBox() : dialog.cancelButton(), Qt::LeftButton);
      korva::testing::RunQueuedCommands();
      QCOMPARE(dialog.result(), int(QDialog::Rejected));
      QCOMPARE(korva::testing::ReadFile(Conventions()), std::string(kFixture));
    }
  }

  void okWritesTheVerbChosenInTheList() {
    AosConventionsDialog dialog(*calculator_, nullptr);
    Choose(dialog, 32, 1);
    QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const std::string written = korva::testing::ReadFile(Conventions());
    // Two V32 lines must be present after OK: the chosen verb alone, and the synonym list with
    // both verbs still in their old order. The line end in the search text makes sure the whole
    // value is matched.
    QVERIFY(written.find("V32=X:T\r\n") != std::string::npos);
    QVERIFY(written.find("V32=X/T,X:T\r\n") != std::string::npos);
    // OK also changes the running calculator's table, not just the file.
    QCOMPARE(calculator_->instructions.mnemonics.MnemonicTable[32], std::string("X:T"));
  }

  void aClickOnACodeOpensItsEditor() {
    AosConventionsDialog dialog(*calculator_, nullptr);
    dialog.show();
    // A child widget counts as visible only when its window is shown, so the editor checks below
    // need the dialog on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const int i = ConventionIndex(67);
    QTest::mouseClick(dialog.codeLabel(i), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(dialog.synonymEditor()->isVisible());
    QCOMPARE(dialog.synonymBox(0)->text(), QStringLiteral("EQ"));
    QCOMPARE(dialog.synonymBox(1)->text(), QStringLiteral("X=T"));
    // Emptying the first box removes EQ. X=T then becomes the only item and the current one, and
    // the editor's own OK writes it to the file without the dialog's OK being pressed.
    dialog.synonymBox(0)->clear();
    QTest::mouseClick(dialog.editorOkButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(!dialog.synonymEditor()->isVisible());
    QCOMPARE(dialog.verbList(i)->currentText(), QStringLiteral("X=T"));
    QCOMPARE(dialog.verbList(i)->count(), 1);
    QVERIFY(korva::testing::ReadFile(Conventions()).find("V67=X=T\r\n") != std::string::npos);
  }

  // The title band moves the window while the left button is held; the band's other events
  // (leave, enter, paint) are no mouse events and move nothing.
  void theTitleBandMovesTheWindow() {
    AosConventionsDialog dialog(*calculator_, nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QFrame* band = dialog.titleBand();
    const QPoint at = band->mapToGlobal(QPoint(5, 5));
    const QPoint before = dialog.pos();
    // The position is given as a global point and mapped to the band at the time of sending,
    // because the band's own coordinates shift once the window has moved.
    auto send = [band](QEvent::Type type, QPoint global, Qt::MouseButtons held) {
      QMouseEvent e(type, band->mapFromGlobal(global), global, Qt::LeftButton, held, Qt::NoModifier);
      QCoreApplication::sendEvent(band, &e);
    };
    send(QEvent::MouseButtonPress, at, Qt::LeftButton);
    // Leave and enter arrive between the press and the move. They must neither shift the window
    // nor end the drag, since the next move still has to carry it by the full 30, 20.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(band, &leave);
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(at));
    QCoreApplication::sendEvent(band, &enter);
    QCOMPARE(dialog.pos(), before);
    send(QEvent::MouseMove, at + QPoint(30, 20), Qt::LeftButton);
    QCOMPARE(dialog.pos(), before + QPoint(30, 20));
    send(QEvent::MouseButtonRelease, at + QPoint(30, 20), Qt::NoButton);
    // With the button released, a pointer 60, 60 away from the press must leave the window at the
    // 30, 20 it had reached.
    send(QEvent::MouseMove, at + QPoint(60, 60), Qt::NoButton);
    QCOMPARE(dialog.pos(), before + QPoint(30, 20));
  }

  void rpnModeDisablesTheLockedCodes() {
    // The mode is set before the dialog is built, so the dialog starts out in RPN.
    calculator_->machine.CalcMode = korva::EntryMode::Rpn;
    AosConventionsDialog dialog(*calculator_, nullptr);
    for (int code : {32, 67, 77}) {
      QVERIFY(!dialog.verbList(ConventionIndex(code))->isEnabled());
      QVERIFY(!dialog.codeLabel(ConventionIndex(code))->isEnabled());
    }
    // In RPN the locked code shows X=Y, although the fixture lists only EQ and X=T for it. Code 33
    // stays enabled, so the lock covers single codes and not the whole window.
    QCOMPARE(dialog.verbList(ConventionIndex(67))->currentText(), QStringLiteral("X=Y"));
    QVERIFY(dialog.verbList(ConventionIndex(33))->isEnabled());
  }

 private:
  std::filesystem::path Conventions() const { return folder_->path() / "RAVuvo.ini"; }
  // Picks item `item` of a code's list as a click in its drop-down does.
  static void Choose(AosConventionsDialog& dialog, int code, int item) {
    QComboBox* combo = dialog.verbList(ConventionIndex(code));
    combo->setCurrentIndex(item);
    // QComboBox does not emit textActivated when the index is set by code, so the signal a user's
    // click would cause is emitted here by hand.
    emit combo->textActivated(combo->itemText(item));
  }

  // The host is declared before the calculator built on it, so it is destroyed after it.
  korva::testing::FakeHost host_;
  std::unique_ptr<korva::testing::TempFolder> folder_;
  std::unique_ptr<korva::Korva> calculator_;
};

// This supplies main with a QApplication. The moc include after it is needed because the Q_OBJECT
// class is defined in a .cpp file.
QTEST_MAIN(AosConventionsDialogTest)
#include "aos_conventions_dialog.moc"
