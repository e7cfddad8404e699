// The skin chooser strip Picture35 on the main window: its label Lang(37), the skin list
// Combo6, the options Qsk(0) AOS and Qsk(1) RPN, the favourites button Picture3 and the
// close button Picture5. It shows the strip's model (skins/skin_strip.h) and hands every
// action there.
#pragma once

#include <QFrame>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace korva {

class Korva;

class SkinStripWidget : public QFrame {
  Q_OBJECT
 public:
  SkinStripWidget(Korva& k, QWidget* window);
  // Follows the core: place, shown or not, the skins listed and the one shown, the options,
  // the favourites view, the captions and the panel colours.
  void Sync();

  QComboBox* list() const { return combo6_; }
  QPushButton* favourites() const { return picture3_; }

 private:
  // After a user's action: the views follow, the list keeps the focus.
  void Acted();

  Korva& k_;
  QLabel* caption_ = nullptr;
  QComboBox* combo6_ = nullptr;
  std::array<QRadioButton*, 2> qsk_{};
  QPushButton* picture3_ = nullptr;
  QPushButton* picture5_ = nullptr;
  std::vector<std::string> listed_;
  bool wasShown_ = false;
};

}  // namespace korva
