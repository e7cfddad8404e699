// The trace's widgets: the TRACE switch I_OnOff with its label Lang(1) and its Config
// button on the printer bar, the single-step panel MessTrace and the trace-parameters
// panel Params. They show the core's model (k.program.trace, k.config.trace) and hand the
// user's clicks and edits to the core's handlers (program/trace.h, program/trace_params.h).
#pragma once

#include <QObject>
#include <array>
#include <memory>

class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace korva {

class Korva;
class StackPlace;
class TraceSwitch;

class TracePanels : public QObject {
  Q_OBJECT
 public:
  // Builds the widgets as children of window; SHIFT ALT T is a shortcut of the window.
  TracePanels(Korva& k, QWidget* window);
  ~TracePanels() override;

  // Follows the core now; the main window's frame calls it when the face or the panels
  // changed.
  void Sync();

  QFrame* messTrace() const { return messTrace_; }
  // The trace-parameters panel, built when it first opens or when asked for here.
  QFrame* params();
  QWidget* traceSwitch() const;
  QPushButton* configButton() const { return config_; }
  QPushButton* answer(int i) const { return answers_[static_cast<std::size_t>(i)]; }
  QPushButton* okButton();

  // The trace-parameters panel is open.
  static bool ParamsShown(const Korva& k);

 signals:
  // The trace-parameters panel has just been built.
  void paramsBuilt(QFrame* params);

 private:
  void BuildMessTrace(QWidget* window);
  void BuildParams();
  void MakeParams(QWidget* window);
  void SyncParams();
  // The captions of the trace settings, from the language lines.
  void SyncCaptions();
  void Told();

  Korva& k_;
  QWidget* window_ = nullptr;
  TraceSwitch* switch_ = nullptr;
  QLabel* lang1_ = nullptr;
  QPushButton* config_ = nullptr;

  QFrame* messTrace_ = nullptr;
  QLabel* lang26_ = nullptr;
  QLabel* label31_ = nullptr;
  QLabel* lang27_ = nullptr;
  std::array<QPushButton*, 3> answers_{};  // Picture28, Picture29, Picture30

  std::unique_ptr<StackPlace> paramsPlace_;
  QFrame* params_ = nullptr;
  QLabel* lang4_ = nullptr;
  // Lang(6), Lang(51) and the labels of the eight yes/no pairs.
  QLabel* startLabel_ = nullptr;
  QLabel* stopLabel_ = nullptr;
  std::array<QLabel*, 8> optionLabels_{};
  QLineEdit* text2_ = nullptr;
  QComboBox* combo9_ = nullptr;
  // The Oui/Non pairs Option1, 2, 4, 5, 6, 7, 8, 9: element (0) is "Oui".
  std::array<std::array<QRadioButton*, 2>, 8> options_{};
  QPushButton* ok_ = nullptr;     // Picture11
  QPushButton* close_ = nullptr;  // Picture10
  bool paramsShown_ = false;
};

}  // namespace korva
