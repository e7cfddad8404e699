// The program list window progs: a modal window without a frame of its own, its title
// Label1 with the close box Picture50 and the pencil Image1 (edit mode), the list List1,
// the "AutoLoad" box Check1, the edit-mode buttons (separator Picture3, move Bouge(0) and
// Bouge(1), rename or heading Picture7, remove Picture1, browse Picture2), the name edit
// box Picture4 (Text1, OK Picture6, cancel Picture5) and the file browser CadFiles (File1,
// add Picture11, close Picture27). It shows the model of files/program_list.h and hands
// every action to it.
#pragma once

#include <QDialog>
#include <string>

#include "files/program_list.h"

class QCheckBox;
class QFileSystemModel;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace korva {

class Korva;

class ProgramListWindow : public QDialog {
  Q_OBJECT
 public:
  ProgramListWindow(Korva& k, QWidget* parent);

  const ProgramList& model() const { return model_; }
  // The path of the program chosen (a double click on a program entry); "" when the window
  // was closed without a choice.
  const std::string& choice() const { return choice_; }
  QPushButton* closeBox() const { return close_; }
  QListWidget* list() const { return list_; }

  // Every way out writes the list; only a double click chooses.
  void done(int result) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Sync();
  void SetEditMode(bool on);
  void ShowEditBox();
  void ConfirmEditBox();
  void OpenBrowser();
  void CloseBrowser();
  void AddBrowsedFile();
  void EntryClicked(int row);
  void EntryDoubleClicked(int row);
  void ApplyColours();

  Korva& k_;
  ProgramList model_;
  std::string choice_;
  bool choose_ = false;
  // Text1's Tag: confirming renames the selected entry (true) or inserts a heading.
  bool renaming_ = false;

  QLabel* title_ = nullptr;
  QPushButton* close_ = nullptr;
  QPushButton* pencil_ = nullptr;
  QListWidget* list_ = nullptr;
  QCheckBox* autoLoad_ = nullptr;
  QFrame* editButtons_ = nullptr;
  QFrame* editBox_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  QFrame* browser_ = nullptr;
  QTreeView* files_ = nullptr;
  QFileSystemModel* fileModel_ = nullptr;
};

}  // namespace korva
