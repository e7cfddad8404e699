// Dossier, the documentation window: a modal window without a frame of its own. The choices
// panel Picture1 (the kinds Option1(0..2) in Frame1 with the information icon Image1, the
// outputs Impr(1..n) in Imprimantes, the print button Command1, the close icon Picture50)
// and the information panel Picture2 laid over it (Text1..Text4, Check1, OK Cde_Valid,
// Cancel Cde_Annul, the close icon Picture3). It shows the model of docs/dossier.h and
// hands every action to it; closing it in any way keeps the kind and the output.
#pragma once

#include <QDialog>
#include <array>
#include <vector>

#include "docs/dossier.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace korva {

class Korva;

class DossierWindow : public QDialog {
  Q_OBJECT
 public:
  DossierWindow(Korva& k, QWidget* parent);

  const DossierForm& model() const { return model_; }
  QRadioButton* kindOption(int index) const { return option1_[static_cast<std::size_t>(index)]; }
  // Impr(n), n from 1.
  QRadioButton* output(int n) const { return impr_[static_cast<std::size_t>(n - 1)]; }
  int outputCount() const { return static_cast<int>(impr_.size()); }
  QPushButton* infoIcon() const { return image1_; }
  QWidget* choicesPanel() const { return picture1_; }
  QWidget* infoPanel() const { return picture2_; }
  QLineEdit* infoBox(int n) const { return text_[static_cast<std::size_t>(n - 1)]; }  // Text1..Text4
  QCheckBox* pc100Box() const { return check1_; }
  QPushButton* printButton() const { return command1_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* closeIcon() const { return picture50_; }

  // The window's unload: whatever closes it (a close icon, Esc, the print button) keeps the
  // kind and the output in the settings.
  void done(int result) override;

 protected:
  // Text1..Text4 GotFocus: the whole text is selected.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildChoices();
  QWidget* BuildInfoPanel();
  void ApplyColours();
  // Shows the model now.
  void Sync();

  Korva& k_;
  DossierForm model_;
  bool syncing_ = false;
  bool closed_ = false;
  QWidget* picture1_ = nullptr;
  QWidget* picture2_ = nullptr;
  std::array<QWidget*, 2> titleBars_{};  // PanTit, PanTit2
  QGroupBox* frame1_ = nullptr;
  QGroupBox* imprimantes_ = nullptr;
  std::array<QRadioButton*, 3> option1_{};
  std::vector<QRadioButton*> impr_;
  QPushButton* image1_ = nullptr;
  QPushButton* command1_ = nullptr;
  QPushButton* picture50_ = nullptr;
  std::array<QLineEdit*, 4> text_{};
  std::array<QLabel*, 5> labels_{};  // Label2..Label6
  QCheckBox* check1_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace korva
