// The PC keyboard of the main window: every key event meant for the window or one of its
// controls reaches the calculator first, as the core's key (shell/pc_keys.h), its typed
// character, or Enter.
#pragma once

#include <QObject>

#include <functional>

#include "shell/pc_keys.h"

class QKeyEvent;
class QWidget;

namespace korva {

class Korva;

// The core's key of a Qt key event: the key by what it is on the user's layout (AltGr
// also as Ctrl with Alt; the keypad's keys as the keys they are), and the modifiers held.
PcKeyStroke PcKeyStrokeOf(const QKeyEvent& event);
// The Windows-1252 code of the character the event types, or -1 for none: no character for
// Enter (it is "=" through A_Enter), for the ALT and Ctrl chords, nor for control
// characters other than Backspace and Esc.
int TypedCharacterOf(const QKeyEvent& event);

// Watches the key events of one window and its controls (an application event filter, so
// that the focused control does not keep them). A text box keeps the keys as well; any
// other control gets none of the keys the calculator takes.
class PcKeyEvents : public QObject {
  Q_OBJECT
 public:
  // afterKey runs after each key the calculator saw, so that the views follow.
  PcKeyEvents(Korva& k, QWidget* window, std::function<void()> afterKey);
  ~PcKeyEvents() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Korva& k_;
  QWidget* window_;
  std::function<void()> afterKey_;
};

}  // namespace korva
