// The PC keys reach the calculator from Qt key events, whichever control has the focus:
// F1 is A, Shift+F1 A'', the arrows step in learn mode, Ctrl is INV and AltGr 2nd.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QtTest>

#include <string>
#include <vector>

#include "machine/display_text.h"
#include "program/ui/program_listing_panel.h"
#include "shell/pc_keys.h"
#include "shell/ui/pc_key_events.h"
#include "support/every_panel.h"
#include "support/face_clicks.h"

using korva::testing::ClickFaceKeys;

class PcKeyEventsTest : public QObject {
  Q_OBJECT
 private:
  korva::testing::ShownWindow shown;
  korva::Korva& k() { return *shown.calculator; }
  korva::KorvaWindow& window() { return *shown.window; }
  std::string Step(int i) {
    std::string code = k().program.memory.StepCodes[static_cast<std::size_t>(i)];
    return code.substr(0, code.find_last_not_of(' ') + 1);
  }

 private slots:
  void init() { QVERIFY(shown.Open()); }
  void cleanup() { shown.Close(); }

  void functionKeysAndArrowsKeyStepsInLearnMode() {
    ClickFaceKeys(window(), "LRN");
    QVERIFY(k().keyboard.LrnMode);
    QTest::keyClick(&window(), Qt::Key_F1);
    QTest::keyClick(&window(), Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(Step(0), std::string("11"));
    QCOMPARE(Step(1), std::string("3A"));
    QCOMPARE(k().program.ProgramPointer, 2);
    QTest::keyClick(&window(), Qt::Key_Up);
    QCOMPARE(k().program.ProgramPointer, 1);
    QTest::keyClick(&window(), Qt::Key_Down);
    QCOMPARE(k().program.ProgramPointer, 2);

    // The focused listing does not keep the keys for itself.
    window().listing()->list()->setFocus();
    QTest::keyClick(window().listing()->list(), Qt::Key_Up);
    QCOMPARE(k().program.ProgramPointer, 1);
    QTest::keyClick(window().listing()->list(), Qt::Key_Escape);
    QVERIFY(!k().keyboard.LrnMode);
  }

  void ctrlIsInvAndAltGrIsSecond() {
    // (QTest presses the modifiers it is given before the key: Ctrl goes alone.)
    QTest::keyClick(&window(), Qt::Key_Control);
    QCOMPARE(k().machine.display.Indicateur2.Caption, std::string("INV"));
    // Holding Ctrl down repeats its event: still one press.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(&window(), &held);
    QCOMPARE(k().machine.display.Indicateur2.Caption, std::string("INV"));
    // QTest has no AltGr key: the window system's event, as it sends it.
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_AltGr, Qt::NoModifier);
    QApplication::sendEvent(&window(), &altGr);
    QCOMPARE(k().machine.display.Indicateur1.Caption, std::string("2nd"));
    // A keyboard without AltGr gives Ctrl with Alt.
    QTest::keyClick(&window(), Qt::Key_Control, Qt::AltModifier);
    QCOMPARE(k().machine.display.Indicateur1.Caption, std::string());
  }

  void eventsBecomeTheCoresKeysAndCharacters() {
    using korva::PcKey;
    const auto stroke = [](int key, Qt::KeyboardModifiers m, const QString& text = {}) {
      return korva::PcKeyStrokeOf(QKeyEvent(QEvent::KeyPress, key, m, text));
    };
    QCOMPARE(stroke(Qt::Key_F12, Qt::NoModifier).key, PcKey::F12);
    QCOMPARE(stroke(Qt::Key_Home, Qt::KeypadModifier).key, PcKey::Home);
    QCOMPARE(stroke(Qt::Key_Comma, Qt::AltModifier).key, PcKey::Question);
    QCOMPARE(stroke(Qt::Key_Exclam, Qt::AltModifier).key, PcKey::Exclamation);
    QVERIFY((stroke(Qt::Key_AltGr, Qt::NoModifier).modifiers == korva::PcKeyModifiers{.ctrl = true, .alt = true}));
    QCOMPARE(stroke(Qt::Key_X, Qt::ShiftModifier | Qt::AltModifier).key, PcKey::X);

    const auto typed = [](int key, Qt::KeyboardModifiers m, const QString& text) {
      return korva::TypedCharacterOf(QKeyEvent(QEvent::KeyPress, key, m, text));
    };
    QCOMPARE(typed(Qt::Key_S, Qt::NoModifier, QStringLiteral("s")), int('s'));
    QCOMPARE(typed(Qt::Key_twosuperior, Qt::NoModifier, QStringLiteral("²")), 178);
    QCOMPARE(typed(Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")), 8);
    QCOMPARE(typed(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")), 27);
    // AltGr on a keyboard that gives it as Ctrl with Alt types its character.
    QCOMPARE(typed(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@")), int('@'));
    QCOMPARE(typed(Qt::Key_S, Qt::AltModifier, QStringLiteral("s")), -1);
    QCOMPARE(typed(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")), -1);
    QCOMPARE(typed(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")), -1);
    QCOMPARE(typed(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€")), 0x80);
    QCOMPARE(typed(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("Ж")), -1);
  }

  // Every text field of the panels the window holds: what is typed there is the field's, in
  // calculator mode and in learn mode; the calculator keys nothing from it.
  void everyTextFieldOfTheWindowKeepsItsCharacters() {
    const auto editable = [](QWidget* w) {
      if (auto* combo = qobject_cast<QComboBox*>(w)) return combo->isEditable();
      if (auto* line = qobject_cast<QLineEdit*>(w)) return !line->isReadOnly();
      if (auto* text = qobject_cast<QTextEdit*>(w)) return !text->isReadOnly();
      if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) return !plain->isReadOnly();
      if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) return !spin->isReadOnly();
      return false;
    };
    std::vector<QWidget*> fields;
    korva::testing::BuildEveryPanel(window());
    for (QWidget* w : window().findChildren<QWidget*>()) {
      // An editable combo box's line is typed into through the box.
      if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
      if (editable(w) && w->focusPolicy() != Qt::NoFocus) fields.push_back(w);
    }
    QVERIFY(fields.size() >= 4);  // the module parameters' folder, number, code and title at least
    for (const bool learn : {false, true}) {
      if (learn) ClickFaceKeys(window(), "LRN");
      QCOMPARE(k().keyboard.LrnMode, learn);
      for (QWidget* field : fields) {
        const QString name = field->objectName();
        // The field's panel shown, on its page.
        std::vector<QWidget*> opened;
        for (QWidget* w = field; w && w != &window(); w = w->parentWidget()) {
          if (auto* pages = qobject_cast<QStackedWidget*>(w->parentWidget())) pages->setCurrentWidget(w);
          if (w->isHidden()) {
            w->show();
            opened.push_back(w);
          }
        }
        field->setFocus();
        const double x = k().machine.XRegister;
        const std::string prompt = k().machine.display.Indicateur3.Caption;
        const int pointer = k().program.ProgramPointer;
        const std::string step = k().program.memory.StepCodes[0];
        QTest::keyClick(field, Qt::Key_9, Qt::NoModifier);
        QTest::keyClick(field, Qt::Key_S, Qt::NoModifier);
        QVERIFY2(k().machine.XRegister == x, qPrintable(name));
        QVERIFY2(k().machine.display.Indicateur3.Caption == prompt, qPrintable(name));
        QVERIFY2(k().program.ProgramPointer == pointer, qPrintable(name));
        QVERIFY2(k().program.memory.StepCodes[0] == step, qPrintable(name));
        for (auto it = opened.rbegin(); it != opened.rend(); ++it) (*it)->hide();
      }
    }
  }

  // A text box the user cannot type into, the help page, is no text field: the digits key
  // the calculator.
  void aReadOnlyTextBoxLetsTheCharactersThrough() {
    auto* page = new QTextEdit(&window());
    page->setReadOnly(true);
    page->show();
    page->setFocus();
    QTest::keyClick(page, Qt::Key_7, Qt::NoModifier);
    QCOMPARE(k().machine.XRegister, 7.0);
  }

  // In the alphanumeric mode one Esc is one INV: after GTO it ends the mode and leaves the
  // branch waiting for its address.
  void escInTheAlphaModeIsOneInv() {
    ClickFaceKeys(window(), "LRN 1 2 3 4 5 6 LRN GTO 2nd 2nd INV");
    QVERIFY(k().keyboard.AlphaMode);
    QTest::keyClick(&window(), Qt::Key_Escape);
    QVERIFY(!k().keyboard.AlphaMode);
    QCOMPARE(k().machine.display.Indicateur3.Caption, std::string("GTO ___"));
    ClickFaceKeys(window(), "0 0 3 LRN");
    QVERIFY(k().keyboard.LrnMode);
    QCOMPARE(k().program.ProgramPointer, 3);
    QCOMPARE(QString::fromStdString(korva::DisplayText(k())), QStringLiteral("003 04"));
  }

  void aTextBoxKeepsItsCharacters() {
    auto* box = new QLineEdit(&window());
    box->show();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("ab"));
    QCOMPARE(box->text(), QStringLiteral("ab"));
    // The calculator still saw the keys without characters.
    QTest::keyClick(box, Qt::Key_Control);
    QCOMPARE(k().machine.display.Indicateur2.Caption, std::string("INV"));
  }
};

QTEST_MAIN(PcKeyEventsTest)
#include "pc_key_events.moc"
