// Programs, the one-line chooser of the help generator or of a picture's editor: the type
// label TypImg, the path ImgFic, the browse button Chem and OK, its only way out, on the
// panel Picture1 in a frame Shape1. It shows the model of shell/outside_choosers.h and hands
// every action to it.
#pragma once

#include <QDialog>
#include <optional>

#include "shell/outside_choosers.h"

class QLabel;
class QPushButton;

namespace korva {

class Korva;

class ToolChooserWindow : public QDialog {
  Q_OBJECT
 public:
  // Takes its mode as it opens (OpenToolChoice); without a model it is not to be shown.
  ToolChooserWindow(Korva& k, QWidget* parent);

  bool opens() const { return model_.has_value(); }
  const std::optional<ToolChoice>& model() const { return model_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* browseButton() const { return browse_; }

  // There is no close box and Esc does nothing: OK is the way out.
  void reject() override {}

 private:
  void ShowPath();

  Korva& k_;
  std::optional<ToolChoice> model_;
  QLabel* type_ = nullptr;
  QLabel* path_ = nullptr;
  QPushButton* browse_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace korva
