// Saving and opening "with data" in the window: the data box on the card drawer follows the
// AvecDatas setting and ticks the core's box, and the save button with the box ticked
// brings up the register-blocks panel, whose boxes and close button reach the core.
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <string>

#include "base/file_io.h"
#include "config/load_configuration.h"
#include "core/korva.h"
#include "files/ui/register_blocks_panel_widget.h"
#include "platform/twips.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

class RegisterBlocksPanelTest : public QObject {
  Q_OBJECT
 private slots:
  // The temporary directory comes first because the callback reads its path. Inside the callback
  // DataFolder is set before LoadSettings, which writes korva.ini there.
  void init() {
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(shown_.Open([&](korva::Korva& k) {
      k.config.DataFolder = data_->path().toStdString();
      k.config.env.UserConfigFolder = data_->path().toStdString();
      LoadSettings(k, "Oui");
    }));
  }

  // The window and its calculator close while their data folder still exists.
  void cleanup() {
    shown_.Close();
    data_.reset();
  }

  void dataBoxFollowsTheSettingAndTicksTheCore() {
    korva::Korva& k = *shown_.calculator;
    QCheckBox* check1 = shown_.window->face()->dataBox();
    auto* frame3 = shown_.window->face()->cardDrawer()->findChild<QWidget*>(QStringLiteral("Frame3"));
    auto* save = shown_.window->face()->cardDrawer()->findChild<QWidget*>(QStringLiteral("Cde_Enreg"));
    // findChild gives null when no child has the name, so both pointers are checked before use.
    QVERIFY(frame3 && save);
    struct Case {
      const char* stored;
      bool shown;
      // In twips, converted for the comparison: the buttons sit at 660 without the data box and
      // 110 higher, at 550, with it.
      int buttonsTop;
    };
    // "Oui" comes last so that the box is left showing for the clicks below. Starting with "Non"
    // also moves away from the "Oui" loaded in init, so both changes are seen.
    for (const Case& c : {Case{"Non", false, 660}, Case{"Oui", true, 550}}) {
      LoadSettings(k, c.stored);
      shown_.window->Frame();
      QCOMPARE(!check1->isHidden(), c.shown);
      QCOMPARE(!frame3->isHidden(), c.shown);
      QCOMPARE(save->y(), korva::TwipsPoint(0, c.buttonsTop).y());
    }
    QCOMPARE(check1->text(), QStringLiteral("avec les données"));

    QTest::mouseClick(check1, Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    // The core's flag is read before Frame and the widget after it: the click goes to the core
    // through the queue, and Frame then brings the window into line.
    QVERIFY(k.skins.Check1.Selected);
    shown_.window->Frame();
    QVERIFY(check1->isChecked());
    // The frame around the box: a click beside the box unticks it.
    QTest::mouseClick(frame3, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    korva::testing::RunQueuedCommands();
    QVERIFY(!k.skins.Check1.Selected);
    shown_.window->Frame();
    QVERIFY(!check1->isChecked());
  }

  void saveWithDataShowsThePanel() {
    korva::Korva& k = *shown_.calculator;
    korva::RegisterBlocksPanelWidget* panel = shown_.window->registerBlocks();
    QVERIFY(!panel->panel()->isVisible());
    QTest::mouseClick(shown_.window->face()->dataBox(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    // The card pulled out; its save button clicked where the window shows it.
    k.skins.carte.Left = korva::kCardDrawerOutLeft;
    // Left was set directly in the core's state, so everything is marked as changed before Frame
    // redraws.
    k.changes.TouchAll();
    shown_.window->Frame();
    auto* save = shown_.window->face()->cardDrawer()->findChild<QWidget*>(QStringLiteral("Cde_Enreg"));
    QVERIFY(save);
    const QPoint at = save->mapTo(shown_.window.get(), save->rect().center());
    // Checks that the save button is the topmost child at that point. The click then goes to the
    // window itself, and Qt finds the widget under it as it would for a real mouse.
    QCOMPARE(shown_.window->childAt(at), save);
    QTest::mouseClick(shown_.window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    QVERIFY(panel->panel()->isVisible());
    QVERIFY(shown_.host.IsPanelShown("PanReg"));
    // The text fits blocks of 25 registers counted from 0: block 2 starts at 2 x 25 = 50 and ends
    // at 74.
    QCOMPARE(panel->block(2)->text(), QStringLiteral("050 / 074"));

    QTest::mouseClick(panel->block(2), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QVERIFY(k.files.registerBlocks.Ticked[2]);
    // The neighbouring block must stay unticked, which would catch an index off by one.
    QVERIFY(!k.files.registerBlocks.Ticked[1]);
    // Picture40: the panel closes and nothing is saved.
    QTest::mouseClick(panel->closeButton(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    QVERIFY(!panel->panel()->isVisible());
    QVERIFY(!shown_.host.IsPanelShown("PanReg"));
    // Closing the panel leaves the data box ticked.
    QVERIFY(k.skins.Check1.Selected);
  }

 private:
  // Replaces the whole korva.ini, so AvecDatas is its only setting, then loads it into the core.
  // DataFolder must already be set, and the window shows the result only after the next Frame.
  static void LoadSettings(korva::Korva& k, const char* avecDatas) {
    korva::WriteFileWhole(k.config.DataFolder + "/korva.ini", std::string("[Parametres]\r\nAvecDatas=") + avecDatas + "\r\n");
    korva::LoadConfiguration(k);
  }

  // Declared before shown_, so it is destroyed after it.
  std::unique_ptr<QTemporaryDir> data_;
  korva::testing::ShownWindow shown_;
};

QTEST_MAIN(RegisterBlocksPanelTest)
#include "register_blocks_panel.moc"
