// editeur, the text editor chooser (ALT T): a modal window without a frame of its own, its
// title panel PanTit with the label Mng, the close box Picture50, the path box TextFic, the
// folder tree DirFic, the program list File1 and the button OK. It shows the model of
// files/outside_programs.h and hands every action to it.
#pragma once

#include <QDialog>

#include "files/outside_programs.h"

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace korva {

class Korva;

class EditorChooserWindow : public QDialog {
  Q_OBJECT
 public:
  EditorChooserWindow(Korva& k, QWidget* parent);

  const EditorChoice& model() const { return model_; }
  QLabel* title() const { return title_; }
  QLineEdit* pathBox() const { return path_; }
  QTreeView* folders() const { return folders_; }
  QListWidget* files() const { return files_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* closeBox() const { return close_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowFolder();
  void Confirm();
  void ApplyColours();

  Korva& k_;
  EditorChoice model_;
  QLabel* title_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* ok_ = nullptr;
  QLineEdit* path_ = nullptr;
  QTreeView* folders_ = nullptr;
  QFileSystemModel* folderModel_ = nullptr;
  QListWidget* files_ = nullptr;
};

}  // namespace korva
