// The background toolbar that a left click on the window background shows: the default
// background Picture44, the background colour Picture45 and the wallpaper Picture48, placed
// and shown as the core's controls say (k.shell.menus).
#pragma once

#include <QObject>
#include <array>

class QPushButton;
class QWidget;

namespace korva {

class Korva;

class BackgroundToolbar : public QObject {
  Q_OBJECT
 public:
  BackgroundToolbar(Korva& k, QWidget* window);
  void Sync();

  QPushButton* wallpaperButton() const { return buttons_[2]; }

 private:
  Korva& k_;
  std::array<QPushButton*, 3> buttons_{};  // Picture44, Picture45, Picture48
};

}  // namespace korva
