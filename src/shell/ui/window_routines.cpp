#include "shell/ui/window_routines.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "core/host.h"

namespace korva {

namespace {

constexpr const char* kPictureButton = "korvaPictureButton";
constexpr int kPressedMs = 500;
constexpr int kReleasedMs = 200;

// The pressed look: a sunken frame for a picture box, the down state for a push button.
void LookPressed(QWidget* w, bool pressed) {
  if (auto* frame = qobject_cast<QFrame*>(w)) {
    frame->setFrameShape(pressed ? QFrame::Box : QFrame::NoFrame);
  } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
    button->setDown(pressed);
  }
  w->update();
}

class SelectAllFilter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::FocusIn) {
      // The focus event's own selection comes after the filter: select once it is done.
      QPointer<QObject> box = watched;
      QTimer::singleShot(0, this, [box] {
        if (box && qobject_cast<QLineEdit*>(box.data()) == QApplication::focusWidget()) SelectActiveTextBoxText();
      });
    }
    return false;
  }
};

}  // namespace

void MarkPictureButton(QWidget* button) {
  if (button) button->setProperty(kPictureButton, true);
}

void FlashPressedPictureButton(Host& host) {
  QPointer<QWidget> w = QApplication::focusWidget();
  if (!w || !w->property(kPictureButton).toBool()) return;
  LookPressed(w, true);
  host.ProcessEvents();
  host.SleepMs(kPressedMs);
  // The events run meanwhile may have closed the button's window.
  if (w) LookPressed(w, false);
  host.ProcessEvents();
  host.SleepMs(kReleasedMs);
}

void SelectActiveTextBoxText() {
  auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!box) return;
  box->setText(box->text().trimmed());
  box->selectAll();
}

void SelectAllOnFocus(QLineEdit* box) {
  if (box) box->installEventFilter(new SelectAllFilter(box));
}

bool TakeEnterKey(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) return false;
  event->accept();
  return true;
}

}  // namespace korva
