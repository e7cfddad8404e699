// The special parameters form Specini: a modal window without a frame of its own, its
// three pages Fenetre(1..3) turned by the arrows ParmAutre(11..32), the OK button Cde_Valid,
// the Cancel button Cde_Annul and the progress strip Picture1. It shows the model of
// config/special_parameters.h and hands every action to it.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>
#include <cstdint>

#include "config/special_parameters.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace korva {

class Korva;

// Picture1: the strip painted from the relocation's progress, its caption LblMess over the
// moving picture Picture4.
class RelocationStrip : public QWidget {
  Q_OBJECT
 public:
  RelocationStrip(const RelocationProgress& progress, QWidget* parent);
  // Shows the progress as it is now.
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const RelocationProgress& progress_;
};

class SpecialParametersDialog : public QDialog {
  Q_OBJECT
 public:
  SpecialParametersDialog(Korva& k, QWidget* parent);

  const SpecialParametersForm& model() const { return model_; }
  QStackedWidget* pages() const { return pages_; }
  QPushButton* arrow(int index) const;  // ParmAutre(11, 12, 21, 22, 31, 32)
  QComboBox* tempDirChoice() const { return dirTemp_; }
  QLineEdit* delayBox() const { return text1_; }
  QComboBox* listingChoice() const { return combo1_; }
  QLineEdit* folderBox(int n) const { return texte_[static_cast<std::size_t>(n)]; }
  QPushButton* folderDefault(int n) const { return btnFld_[static_cast<std::size_t>(n)]; }
  QCheckBox* ifNewName() const { return lblChx_; }
  QRadioButton* folderMode(int index) const { return chx_[static_cast<std::size_t>(index)]; }
  QRadioButton* storeOption(int index) const { return option1_[static_cast<std::size_t>(index)]; }
  QPushButton* viewButton() const { return btVoir_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  RelocationStrip* strip() const { return strip_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Text1.GotFocus, Texte.GotFocus: the box is trimmed and its whole text selected.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* BuildPage1();
  QWidget* BuildPage2();
  QWidget* BuildPage3();
  QWidget* PageFrame(int page, QWidget* body);
  void ApplyColours();
  // Shows the model now.
  void Sync();
  void Confirm();
  // During OK: the strip follows the relocation once a frame while it moves.
  void FollowProgress();

  Korva& k_;
  SpecialParametersForm model_;
  bool syncing_ = false;
  QStackedWidget* pages_ = nullptr;
  std::array<QPushButton*, 6> arrows_{};
  // Page 1.
  QComboBox* dirTemp_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QComboBox* combo1_ = nullptr;
  std::array<QRadioButton*, 2> option2_{};
  std::array<QRadioButton*, 2> option3_{};
  // Page 2.
  std::array<QLineEdit*, 11> texte_{};
  std::array<QPushButton*, 11> btnFld_{};
  QCheckBox* lblChx_ = nullptr;
  std::array<QRadioButton*, 2> chx_{};
  // Page 3.
  std::array<QRadioButton*, 3> option1_{};
  QPushButton* btVoir_ = nullptr;
  QPushButton* backup_ = nullptr;  // Picture5

  QPushButton* ok_ = nullptr;      // Cde_Valid
  QPushButton* cancel_ = nullptr;  // Cde_Annul
  RelocationStrip* strip_ = nullptr;
  QTimer frame_;
  std::uint32_t paintedProgress_ = 0;
  int paintedLeft_ = 0;
  bool paintedVisible_ = false;
};

}  // namespace korva
