// The LED display: paints the display model of the machine (cells, minus sign, point, run
// indicator, digit-position numbers, indicator labels and the lamps on the keyboard) from
// the pictures of the loaded glyph set, and nothing else.
//
// The core does not tell when the model changes: the widget compares it with the copy it
// painted, often enough for the eye, and repaints only when they differ.
#pragma once

#include <QTimer>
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

  static constexpr int kRefreshMs = 20;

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
  QTimer timer_;
};

}  // namespace korva
