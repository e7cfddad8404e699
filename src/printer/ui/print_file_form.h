// The print-file form fichier: a modal window without a frame of its own, its title band
// PanTit (Mng(0)) with the close box Picture50, the name TextFic with the extension list
// Exten and the open button Ouvrir, the folder tree DirFic, the buttons Cde_Cre and Cde_Del,
// the new-folder panel Create, the paper-font button Polices, the paper-theme button Image4
// and OK. It shows the model of printer/print_file_form.h and hands every action to it.
#pragma once

#include <QDialog>

#include "printer/print_file_form.h"

class QComboBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace korva {

class Korva;

// Polices: the font dialog, with fixed-pitch fonts only when the setting asks, starting from
// the paper's font; a chosen font goes to the paper, a cancelled dialog changes nothing.
void ChoosePaperFont(Korva& k, QWidget* parent);

class PrintFileFormDialog : public QDialog {
  Q_OBJECT
 public:
  PrintFileFormDialog(Korva& k, QWidget* parent);

  const PrintFileForm& model() const { return model_; }
  QLineEdit* nameBox() const { return name_; }
  QComboBox* extensionList() const { return extension_; }
  QPushButton* openButton() const { return open_; }
  QTreeView* folderTree() const { return tree_; }
  QPushButton* createButton() const { return create_; }
  QPushButton* deleteButton() const { return delete_; }
  QFrame* createPanel() const { return createPanel_; }
  QLineEdit* newFolderBox() const { return newFolder_; }
  QPushButton* createOkButton() const { return createOk_; }
  QPushButton* fontButton() const { return font_; }
  QPushButton* themeButton() const { return theme_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* closeBox() const { return close_; }

  // The folder highlighted in the tree, "" when none is.
  std::string HighlightedFolder() const;
  // The tree shows and highlights this folder, which becomes the form's folder.
  void ShowFolder(const std::string& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyColours();
  void FollowFolder();
  void RefreshOpenButton();
  void SetCommandsEnabled(bool enabled);
  void OpenCreatePanel();
  void CloseCreatePanel();
  void CreateFolder();
  void DeleteFolder();

  Korva& k_;
  PrintFileForm model_;
  QFrame* band_ = nullptr;         // PanTit
  QLabel* title_ = nullptr;        // Mng(0)
  QPushButton* close_ = nullptr;   // Picture50
  QLineEdit* name_ = nullptr;      // TextFic
  QComboBox* extension_ = nullptr; // Exten
  QPushButton* open_ = nullptr;    // Ouvrir
  QFileSystemModel* folders_ = nullptr;
  QTreeView* tree_ = nullptr;      // DirFic
  QPushButton* create_ = nullptr;  // Cde_Cre
  QPushButton* delete_ = nullptr;  // Cde_Del
  QFrame* createPanel_ = nullptr;  // Create
  QLineEdit* newFolder_ = nullptr; // TextRep
  QPushButton* createOk_ = nullptr;    // OKCre
  QPushButton* createClose_ = nullptr; // ExitNew
  QPushButton* font_ = nullptr;    // Polices
  QPushButton* theme_ = nullptr;   // Image4
  QPushButton* ok_ = nullptr;      // OK
};

}  // namespace korva
