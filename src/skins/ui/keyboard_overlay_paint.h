// The text over the keyboard picture Picture1c: the key codes, the third-layer labels or the
// characters of the alphanumeric mode, painted from the core's overlay model
// (keyboard/keyboard_overlays.h). It lies over the keyboard, under the user-key covers and
// the 3rd key, and lets the pointer through to the keyboard.
#pragma once

#include <QFont>
#include <QWidget>

#include "keyboard/keyboard_overlays.h"

namespace korva {

class Korva;

// The installed family closest to an overlay's face (fontconfig chooses among them).
QFont OverlayQFont(const OverlayFont& font);

class KeyboardOverlayView : public QWidget {
  Q_OBJECT
 public:
  KeyboardOverlayView(const Korva& k, QWidget* keyboard);

  // Follows the core: fills the keyboard, and repaints when the overlay changed.
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Korva& k_;
  KeyboardOverlayModel shown_;
};

}  // namespace korva
