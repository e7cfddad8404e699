#include "shell/ui/pc_key_events.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

#include <optional>
#include <string>
#include <utility>

#include "base/text_codec.h"
#include "core/korva.h"

namespace korva {

namespace {

PcKey KeyOf(int key, bool alt) {
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return FunctionKey(key - Qt::Key_F1 + 1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return LetterKey(static_cast<char>('A' + (key - Qt::Key_A)));
  switch (key) {
    case Qt::Key_Control: return alt ? PcKey::AltGr : PcKey::Ctrl;
    case Qt::Key_AltGr: return PcKey::AltGr;
    case Qt::Key_Escape: return PcKey::Esc;
    case Qt::Key_PageUp: return PcKey::PageUp;
    case Qt::Key_PageDown: return PcKey::PageDown;
    case Qt::Key_Home: return PcKey::Home;
    case Qt::Key_End: return PcKey::End;
    case Qt::Key_Left: return PcKey::Left;
    case Qt::Key_Up: return PcKey::Up;
    case Qt::Key_Right: return PcKey::Right;
    case Qt::Key_Down: return PcKey::Down;
    case Qt::Key_Insert: return PcKey::Insert;
    case Qt::Key_Delete: return PcKey::Delete;
    // The comma key types "?" with Shift on a French keyboard; with Alt it comes unshifted.
    case Qt::Key_Question:
    case Qt::Key_Comma: return PcKey::Question;
    case Qt::Key_Exclam: return PcKey::Exclamation;
    default: return PcKey::Other;
  }
}

// A text box: a line or text editor, a spin box, or a combo box the user types into; it
// gets the keys it is given.
bool IsTextBox(const QObject* o) {
  if (const auto* combo = qobject_cast<const QComboBox*>(o)) return combo->isEditable();
  return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
         qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

// A text field: a text box that is not read-only. What is typed there is the field's.
bool IsTextField(const QObject* o) {
  if (const auto* line = qobject_cast<const QLineEdit*>(o)) return !line->isReadOnly();
  if (const auto* text = qobject_cast<const QTextEdit*>(o)) return !text->isReadOnly();
  if (const auto* plain = qobject_cast<const QPlainTextEdit*>(o)) return !plain->isReadOnly();
  if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(o)) return !spin->isReadOnly();
  return IsTextBox(o);
}

bool IsEnter(const QKeyEvent& event) { return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter; }

}  // namespace

PcKeyStroke PcKeyStrokeOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  PcKeyModifiers modifiers{.shift = m.testFlag(Qt::ShiftModifier),
                           .ctrl = m.testFlag(Qt::ControlModifier),
                           .alt = m.testFlag(Qt::AltModifier)};
  const PcKey key = KeyOf(event.key(), modifiers.alt);
  if (key == PcKey::Ctrl) modifiers.ctrl = true;
  // AltGr is Ctrl with Alt, whatever the window system reports with it.
  if (key == PcKey::AltGr) modifiers.ctrl = modifiers.alt = true;
  return {key, modifiers};
}

int TypedCharacterOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers m = event.modifiers();
  const bool ctrl = m.testFlag(Qt::ControlModifier);
  const bool alt = m.testFlag(Qt::AltModifier);
  // Ctrl with Alt is AltGr, which types characters; either alone makes a chord.
  if (ctrl != alt) return -1;
  if (IsEnter(event)) return -1;
  const QString text = event.text();
  if (text.size() != 1) return -1;
  const std::optional<std::string> bytes = Utf8ToWindows1252(text.toStdString());
  if (!bytes || bytes->size() != 1) return -1;
  const int code = static_cast<unsigned char>((*bytes)[0]);
  if (code < 32 && code != 8 && code != 27) return -1;
  return code == 127 ? -1 : code;
}

PcKeyEvents::PcKeyEvents(Korva& k, QWidget* window, std::function<void()> afterKey)
    : QObject(window), k_(k), window_(window), afterKey_(std::move(afterKey)) {
  qApp->installEventFilter(this);
}

PcKeyEvents::~PcKeyEvents() { qApp->removeEventFilter(this); }

// Korva.Form.KeyDown and Korva.Form.KeyPress, with the window's KeyPreview: the window
// sees each key before the control that has the focus.
bool PcKeyEvents::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  // A key a text box did not use goes on to the box's parents: it was seen already.
  QWidget* focus = QApplication::focusWidget();
  const bool textBoxHasKey = focus && IsTextBox(focus);
  if (textBoxHasKey && widget != focus && widget->isAncestorOf(focus)) return false;

  const auto& key = static_cast<const QKeyEvent&>(*event);
  const bool inTextBox = IsTextBox(widget);
  const PcKeyStroke stroke = PcKeyStrokeOf(key);
  const int typed = TypedCharacterOf(key);
  const bool enter = IsEnter(key) && !inTextBox;
  if (stroke.key == PcKey::Other && typed < 0 && !enter) return false;
  // A held Ctrl or AltGr is one press: each press switches INV or 2nd.
  if (key.isAutoRepeat() && (stroke.key == PcKey::Ctrl || stroke.key == PcKey::AltGr)) return !inTextBox;

  // In the alphanumeric mode Esc is INV, given on its way down: its character is not typed
  // as well, or it would cancel what the INV left (the branch prompt of GTO).
  const bool alphaKeyDown = k_.keyboard.AlphaMode && stroke.key == PcKey::Esc;
  FormKeyDown(k_, stroke);
  // While a text field has the focus, what is typed is the field's: the calculator takes no
  // character of it.
  if (enter)
    AEnterClick(k_);
  else if (typed >= 0 && !alphaKeyDown && !IsTextField(widget) && !(focus && IsTextField(focus)))
    FormKeyPress(k_, typed);
  if (afterKey_) afterKey_();
  return !inTextBox;
}

}  // namespace korva
