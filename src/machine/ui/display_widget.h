// The LED display: paints the display model of the machine (cells, minus sign, point, run
// indicator, digit-position numbers, indicator labels and the lamps on the keyboard) from
// the pictures of the loaded glyph set, and nothing else.
//
// The main window's frame tells it when the core changed the display; it then repaints,
// unless the model is still the one it painted.
#pragma once

#include <QWidget>

#include "machine/display_controls.h"
#include "skins/ui/face_paint.h"

namespace korva {

class Korva;

class DisplayWidget : public QWidget {
  Q_OBJECT
 public:
  // Lies over the upper body of the face (its parent), which holds the keyboard picture.
  DisplayWidget(Korva& k, QWidget* parent);

  // Follows the model now: repaints when it changed since the last paint.
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Shown {
    DisplayControls display;
    int glyphGeneration = -1;
    int width = 0, height = 0;           // the upper body, twips
    int keyboardLeft = 0, keyboardTop = 0;  // the keyboard inside it, twips

    bool operator==(const Shown&) const = default;
  };
  Shown Current() const;

  Korva& k_;
  Shown shown_;
  bool synced_ = false;
  PictureStore pictures_;
};

}  // namespace korva
