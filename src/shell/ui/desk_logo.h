// The program's mark `TIlogo` on the window background: shown or hidden by SHIFT ALT L and
// the [Apparence] VoirLogo setting; a click opens the theme menu.
#pragma once

#include <QLabel>
#include <string>

class QMouseEvent;

namespace korva {

class Korva;

class DeskLogo : public QLabel {
  Q_OBJECT
 public:
  DeskLogo(Korva& k, QWidget* window);
  // Follows the core: its place and whether it shows.
  void Sync();

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Korva& k_;
  std::string shownPicture_;
  bool synced_ = false;
};

}  // namespace korva
