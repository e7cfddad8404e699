// The AOS conventions window Fconv: a modal window without a frame of its own, its title
// band Cache with the close box Picture25, the fourteen codes NoConv(i) with their verb
// lists CbConv(i), the buttons OK (Cde_Valid), defaults (Picture1) and Cancel (Cde_Annul),
// and the synonym editor Frame1 over them. It shows the model of keyboard/aos_conventions.h
// and hands every action to it.
#pragma once

#include <QDialog>
#include <QPoint>
#include <array>

#include "keyboard/aos_conventions.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace korva {

class Korva;

class AosConventionsDialog : public QDialog {
  Q_OBJECT
 public:
  AosConventionsDialog(Korva& k, QWidget* parent);
  ~AosConventionsDialog() override;

  const AosConventions& model() const { return model_; }
  QComboBox* verbList(int index) const { return combos_[static_cast<std::size_t>(index)]; }
  QLabel* codeLabel(int index) const { return labels_[static_cast<std::size_t>(index)]; }
  QFrame* synonymEditor() const { return editor_; }
  QLineEdit* synonymBox(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* defaultsButton() const { return defaults_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* editorOkButton() const { return editorOk_; }
  QPushButton* editorCancelButton() const { return editorCancel_; }
  QPushButton* closeBox() const { return close_; }
  QFrame* titleBand() const { return cache_; }

  // NoConv(index) clicked: the synonym editor of its code opens.
  void OpenEditor(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildGrid();
  void BuildEditor();
  void ApplyColours();
  // The combos and labels follow the model.
  void Sync();
  void SetLabelBorders(int hovered);
  void StoreEditor();
  void CloseEditor();

  Korva& k_;
  AosConventions model_;
  QFrame* cache_ = nullptr;
  QLabel* title_ = nullptr;
  QPushButton* close_ = nullptr;  // Picture25
  std::array<QLabel*, kConventionCodes.size()> labels_{};
  std::array<QComboBox*, kConventionCodes.size()> combos_{};
  QPushButton* ok_ = nullptr;        // Cde_Valid
  QPushButton* defaults_ = nullptr;  // Picture1
  QPushButton* cancel_ = nullptr;    // Cde_Annul

  QFrame* editor_ = nullptr;  // Frame1
  QLabel* editorTitle_ = nullptr;  // Mng
  std::array<QLineEdit*, kMaxSynonyms> boxes_{};
  QPushButton* editorOk_ = nullptr;      // Picture2
  QPushButton* editorCancel_ = nullptr;  // Picture3
  int editorIndex_ = -1;

  // Dragging the window by its title band.
  QPoint dragOffset_;
  bool dragging_ = false;
};

}  // namespace korva
