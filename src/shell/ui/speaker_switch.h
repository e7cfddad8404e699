// The speaker icon `Sound` on the window background: a click (and ALT M) turns every event
// sound on or off; its picture follows the switch.
#pragma once

#include <QLabel>
#include <string>

class QMouseEvent;

namespace korva {

class Korva;

class SpeakerSwitch : public QLabel {
  Q_OBJECT
 public:
  SpeakerSwitch(Korva& k, QWidget* window);
  // Follows the core: the picture of the switch's state, shown while the icon is.
  void Sync();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Toggle();

  Korva& k_;
  bool shownOn_ = false;
  std::string shownPicture_;
  bool synced_ = false;
};

}  // namespace korva
