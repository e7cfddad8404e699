// Clicks on the face reach the calculator: keys clicked at their places on the keyboard
// compute, the right button presses a key's 2nd function, and the outline follows the
// mouse over the keys. Set KORVA_GRAB_KEYS to a file name to keep a picture of the window.
#include <QtTest>

#include <cstdlib>
#include <string>

#include "machine/display_text.h"
#include "machine/number_entry.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "core/korva.h"
#include "shell/ui/korva_window.h"
#include "skins/face_design.h"
#include "skins/ui/calculator_face.h"
#include "support/key_names.h"
#include "support/queued_commands.h"

namespace {

// The centre of a key, in pixels of the keyboard picture.
QPoint KeyCentre(const char* name) {
  int x = 0, y = 0;
  if (!korva::testing::FindKeyCentre(name, x, y)) qFatal("no key %s", name);
  return korva::TwipsPoint(x, y);
}

}  // namespace

class FaceKeys : public QObject {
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

  void clickedSumComputes() {
    for (const char* key : {"2", "+", "3", "*", "4", "="}) Click(key);
    QCOMPARE(calculator_->machine.XRegister, 14.0);
    window_->face()->Sync();
    QCOMPARE(QString::fromStdString(korva::DisplayText(*calculator_)), QStringLiteral("14."));
    if (const char* keep = std::getenv("KORVA_GRAB_KEYS")) window_->grab().save(QString::fromLocal8Bit(keep));
  }

  void rightClickGivesTheSecondFunction() {
    for (const char* key : {"1", "0", "0"}) Click(key);
    Click("lnx", Qt::RightButton);
    QCOMPARE(QString::fromStdString(calculator_->keyboard.KeyCode), QStringLiteral("28"));
    QCOMPARE(calculator_->machine.XRegister, 2.0);
    QCOMPARE(QString::fromStdString(calculator_->machine.display.Indicateur1.Caption), QString());
  }

  void outlineFollowsTheMouse() {
    QWidget* keyboard = window_->face()->keyboard();
    QWidget* outline = keyboard->findChild<QWidget*>(QStringLiteral("carre"));
    QVERIFY(outline);

    QTest::mouseMove(keyboard, KeyCentre("5"));
    QTRY_VERIFY(calculator_->skins.carre.Visible);
    QCOMPARE(calculator_->keyboard.KeyRow, 6);
    QCOMPARE(calculator_->keyboard.KeyColumn, 2);
    window_->face()->Sync();
    QVERIFY(outline->isVisible());
    QCOMPARE(outline->geometry(), korva::TwipsRect(600 + 2 * 865, 480 + 6 * 680, 645, 435));
    QCOMPARE(keyboard->cursor().shape(), Qt::PointingHandCursor);

    QTest::mouseMove(keyboard, KeyCentre("-"));
    QTRY_COMPARE(calculator_->keyboard.KeyColumn, 4);
    window_->face()->Sync();
    QCOMPARE(outline->geometry(), korva::TwipsRect(600 + 4 * 865, 480 + 6 * 680, 645, 435));

    // Between two keys there is no outline.
    QTest::mouseMove(keyboard, korva::TwipsPoint(1355, 4700));
    QTRY_VERIFY(!calculator_->skins.carre.Visible);
    window_->face()->Sync();
    QVERIFY(!outline->isVisible());
    QCOMPARE(keyboard->cursor().shape(), Qt::ArrowCursor);
  }

 private:
  void Click(const char* key, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(window_->face()->keyboard(), button, Qt::NoModifier, KeyCentre(key));
    korva::testing::RunQueuedCommands();
  }

  korva::QtHost host_;
  std::unique_ptr<korva::Korva> calculator_;
  std::unique_ptr<korva::KorvaWindow> window_;
};

QTEST_MAIN(FaceKeys)
#include "face_keys.moc"
