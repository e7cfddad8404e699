// A row of picture buttons lying over the window (the background toolbar, the panel colour
// tools): each runs its core command after the press effect, and each is placed and shown
// as its core control says.
#pragma once

#include <QObject>
#include <QString>
#include <array>

class QPushButton;
class QWidget;

namespace korva {

class Korva;
struct Control;

class ToolButtonRow : public QObject {
  Q_OBJECT
 public:
  struct Tool {
    const char* name;
    QString text;
    void (*action)(Korva&);
    const Control* control;  // in the calculator's state: its place and visibility
  };
  ToolButtonRow(Korva& k, QWidget* window, const std::array<Tool, 3>& tools);
  void Sync();
  QPushButton* button(int index) const { return buttons_[static_cast<std::size_t>(index)]; }

 private:
  Korva& k_;
  std::array<QPushButton*, 3> buttons_{};
  std::array<const Control*, 3> controls_{};
};

}  // namespace korva
