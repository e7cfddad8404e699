// Actu, the question after the program file was handed to the text editor: whether to read
// it again. The label Label1 with the question, Yes Picture28 and No Picture29 in a frame
// Shape1, centred on the main window. Esc answers No.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace korva {

class Korva;

class ReloadQuestionWindow : public QDialog {
  Q_OBJECT
 public:
  ReloadQuestionWindow(Korva& k, const std::string& question, QWidget* parent);
  // Accepted for Yes.
  QPushButton* yesButton() const { return yes_; }
  QPushButton* noButton() const { return no_; }

 private:
  QLabel* label_ = nullptr;
  QPushButton* yes_ = nullptr;
  QPushButton* no_ = nullptr;
};

}  // namespace korva
