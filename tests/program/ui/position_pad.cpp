// The Position pad on screen: a right click on the search button, the search panel or its
// label opens it for the right control; its bars move that control in the listing panel,
// the reset button puts it back and the close box closes it.
#include <QAbstractButton>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

#include "core/korva.h"
#include "platform/twips.h"
#include "program/ui/position_pad_window.h"
#include "program/ui/program_listing_panel.h"
#include "support/fake_host.h"
#include "support/queued_commands.h"

using korva::PositionPadWindow;

class PositionPadTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    host_ = std::make_unique<korva::testing::FakeHost>();
    k_ = std::make_unique<korva::Korva>(*host_);
    window_ = std::make_unique<QWidget>();
    window_->resize(900, 600);
    panel_ = new korva::ProgramListingPanel(*k_, window_.get());
    korva::ProgramListing& listing = k_->program.listing;
    listing.Chercher.Visible = true;
    listing.Fcher.Visible = true;
    listing.Chercher.Left = 5120;
    listing.Chercher.Top = 180;
    listing.Fcher.Left = 5480;
    listing.Fcher.Top = 600;
    panel_->Sync();
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }
  void cleanup() {
    window_.reset();
    k_.reset();
    host_.reset();
  }

  // The pad built as the host builds it, driven as the user would, while the core waits.
  void rightClickOnEachTargetMovesItsControl() {
    QWidget* fcher = window_->findChild<QFrame*>(QStringLiteral("Fcher"));
    QWidget* label = window_->findChild<QLabel*>(QStringLiteral("Lang3"));
    QLineEdit* text1 = window_->findChild<QLineEdit*>(QStringLiteral("Text1"));
    QVERIFY(fcher && label && text1);

    int shown = 0;
    host_->onShowPositionPad = [&] {
      ++shown;
      PositionPadWindow pad(*k_, window_.get());
      QCOMPARE(pad.caption()->text(), QStringLiteral("Position"));
      QCOMPARE(pad.size(), korva::TwipsSize(1460, 1600));
      QCOMPARE(pad.leftBar()->minimum(), 10);
      QCOMPARE(pad.leftBar()->maximum(), 9000);
      pad.leftBar()->setValue(pad.leftBar()->minimum());
      pad.topBar()->setValue(3000);
    };

    // The button.
    QTest::mousePress(panel_->searchButton(), Qt::RightButton);
    QCOMPARE(shown, 1);
    QCOMPARE(k_->program.listing.Chercher.Left, 10);
    QCOMPARE(k_->program.listing.Chercher.Top, 3000);
    QCOMPARE(k_->program.listing.Fcher.Left, 5480);
    panel_->Sync();
    QCOMPARE(panel_->searchButton()->geometry().topLeft(), korva::TwipsPoint(10, 3000));

    // The panel.
    QTest::mousePress(fcher, Qt::RightButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(shown, 2);
    QCOMPARE(k_->program.listing.Fcher.Left, 10);
    QCOMPARE(k_->program.listing.Fcher.Top, 3000);

    // The label while the search text has the focus: the whole panel moves.
    k_->program.listing.Fcher.Left = 5480;
    text1->setFocus();
    QTRY_VERIFY(text1->hasFocus());
    QTest::mousePress(label, Qt::RightButton);
    QCOMPARE(shown, 3);
    QCOMPARE(k_->program.listing.Fcher.Left, 10);

    // A left click on the button still opens the search panel's way, not the pad.
    QTest::mouseClick(panel_->searchButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(shown, 3);
  }

  void resetAndCloseBox() {
    host_->onShowPositionPad = [&] {
      PositionPadWindow pad(*k_, window_.get());
      QCOMPARE(pad.leftBar()->value(), 5120);
      QCOMPARE(pad.topBar()->value(), 180);
      pad.leftBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
      QCOMPARE(k_->program.listing.Chercher.Left, 5135);
      pad.topBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
      QCOMPARE(k_->program.listing.Chercher.Top, 230);
      QTest::mouseClick(pad.resetButton(), Qt::LeftButton);
      korva::testing::RunQueuedCommands();
      QCOMPARE(k_->program.listing.Chercher.Left, 5120);
      QCOMPARE(k_->program.listing.Chercher.Top, 180);
      QCOMPARE(pad.leftBar()->value(), 5120);
      QCOMPARE(pad.topBar()->value(), 180);
      pad.show();
      QTest::mouseClick(pad.closeBox(), Qt::LeftButton);
      korva::testing::RunQueuedCommands();
      QVERIFY(!pad.isVisible());
      QVERIFY(!k_->program.listing.positionPad.Open);
    };
    QTest::mousePress(panel_->searchButton(), Qt::RightButton);
  }

 private:
  std::unique_ptr<korva::testing::FakeHost> host_;
  std::unique_ptr<korva::Korva> k_;
  std::unique_ptr<QWidget> window_;
  korva::ProgramListingPanel* panel_ = nullptr;
};

QTEST_MAIN(PositionPadTest)
#include "position_pad.moc"
