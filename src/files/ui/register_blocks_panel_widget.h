// The register-blocks panel PanReg beside the calculator: forty boxes ChReg(0..39), one per
// block of 25 registers, under the title Lang(46), with the OK button OKreg, which saves
// the program and the ticked blocks, and the close button Picture40. It shows the core's
// model (k.files.registerBlocks) and hands the clicks to files/register_blocks_panel.h.
#pragma once

#include <QObject>
#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace korva {

class Korva;

class RegisterBlocksPanelWidget : public QObject {
  Q_OBJECT
 public:
  // Builds the panel, hidden, as a child of window.
  RegisterBlocksPanelWidget(Korva& k, QWidget* window);

  // The panel shows; hidden, the window need not build it.
  static bool Shown(const Korva& k);

  // Follows the core now; the main window's frame calls it when the panels changed.
  void Sync();

  QFrame* panel() const { return panel_; }
  QCheckBox* block(int index) const { return blocks_[static_cast<std::size_t>(index)]; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* closeButton() const { return close_; }

 private:
  void Told();

  Korva& k_;
  QFrame* panel_ = nullptr;
  QLabel* title_ = nullptr;  // Lang46
  std::array<QCheckBox*, 40> blocks_{};
  QPushButton* ok_ = nullptr;
  QPushButton* close_ = nullptr;
};

}  // namespace korva
