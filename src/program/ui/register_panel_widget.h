// The register and flag panel TraceReg beside the listing, and the calculator button Image2
// that opens it. The widgets show the core's model (k.program.registerPanel) and hand every
// click and key to the core (program/register_panel.h); they decide nothing themselves.
#pragma once

#include <QObject>
#include <QPoint>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace korva {

class Korva;
class StackPlace;

class RegisterPanelWidget : public QObject {
  Q_OBJECT
 public:
  // Builds the button as a child of window; the panel is built when it first shows, or
  // when one of its widgets is asked for.
  RegisterPanelWidget(Korva& k, QWidget* window);
  ~RegisterPanelWidget() override;

  // The panel shows.
  static bool Shown(const Korva& k);

  // Follows the core now: fills the rows from the calculator when the core asked for it or
  // a program runs. The main window's frame calls it, at most once a frame.
  void Sync();

  QFrame* panel();
  QPushButton* openButton() const { return image2_; }
  // The value of row i (AffReg(i)) and its name (NumReg(i)).
  QPushButton* value(int row);
  QPushButton* name(int row);
  QComboBox* ranges();
  QLineEdit* editBox();

 signals:
  // The panel has just been built.
  void panelBuilt(QFrame* panel);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ready();
  void BuildPanel();
  void MakePanel(QWidget* window);
  void Told();
  void SyncLists();
  bool EditKey(QEvent* event);
  void Drop(QPoint windowPx);

  Korva& k_;
  QWidget* window_ = nullptr;
  QPushButton* image2_ = nullptr;
  std::unique_ptr<StackPlace> place_;
  QFrame* traceReg_ = nullptr;
  QLabel* lang28_ = nullptr;
  QLabel* lang29_ = nullptr;
  QLabel* label8_ = nullptr;
  QComboBox* comboReg_ = nullptr;
  QComboBox* combo3_ = nullptr;
  QPushButton* picture27_ = nullptr;
  std::array<QPushButton*, 12> numReg_{};
  std::array<QPushButton*, 12> affReg_{};
  std::array<QPushButton*, 12> regCE_{};
  std::array<QPushButton*, 2> chgRPN_{};
  std::array<QPushButton*, 2> copCol_{};
  std::array<QCheckBox*, 10> flags_{};
  QLineEdit* regSai_ = nullptr;
  QPushButton* regVal_ = nullptr;
  bool dragging_ = false;
  // The last paint followed a running program.
  bool followedRun_ = false;
};

}  // namespace korva
