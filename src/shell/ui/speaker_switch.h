// The speaker icon `Sound` on the window background: a click (and ALT M) turns every event
// sound on or off; its picture follows the switch.
#pragma once

#include <QLabel>

class QMouseEvent;

namespace korva {

class Korva;

class SpeakerSwitch : public QLabel {
  Q_OBJECT
 public:
  // Its place on the window background (twips).
  static constexpr int kLeft = 12720;
  static constexpr int kTop = 8400;
  static constexpr int kSize = 480;

  SpeakerSwitch(Korva& k, QWidget* window);
  // Follows the core: the picture of the switch's state, shown while the icon is.
  void Sync();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Toggle();

  Korva& k_;
  bool shownOn_ = false;
  bool synced_ = false;
};

}  // namespace korva
