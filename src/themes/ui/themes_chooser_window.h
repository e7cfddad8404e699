// The themes chooser window `themes`: a borderless modal window beside the main window, its
// background panel Picture49 with the path label Label13, the close, OK and reset buttons
// Picture50, Picture51, Picture55, the folder list Dir2, the file list File2 and the
// preview frame Picture52a with its picture Picture52; in the printer mode also the printer's
// buttons over the preview (Picture53, Image5, Image6, Image7, Lang(51)), the paper sample
// Papier and its colour buttons Picture41, Picture42, Picture43. It shows the model of
// themes/themes_chooser.h and hands every action to it.
#pragma once

#include <QDialog>

#include "themes/themes_chooser.h"

class QFileSystemModel;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeView;

namespace korva {

class Korva;

class ThemesChooserWindow : public QDialog {
  Q_OBJECT
 public:
  ThemesChooserWindow(Korva& k, QWidget* parent);

  const ThemesChooser& model() const { return model_; }
  QLabel* pathLabel() const { return label13_; }
  QTreeView* folderList() const { return dir2_; }
  QListWidget* fileList() const { return file2_; }
  QLabel* preview() const { return picture52_; }
  QFrame* previewFrame() const { return picture52a_; }
  QLabel* paperSample() const { return papier_; }
  QPushButton* closeButton() const { return picture50_; }
  QPushButton* okButton() const { return picture51_; }
  QPushButton* resetButton() const { return picture55_; }
  QPushButton* inkButton() const { return picture41_; }
  QPushButton* paperButton() const { return picture42_; }
  QPushButton* sampleResetButton() const { return picture43_; }

  // Dir2: the folder list and the file list show this folder.
  void ShowFolder(const std::string& folder);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Sync();
  void SyncFolderList();
  void SyncFiles();
  void SyncPreview();
  void SyncSample();

  Korva& k_;
  ThemesChooser model_;
  bool syncing_ = false;
  QFrame* picture49_ = nullptr;
  QLabel* label13_ = nullptr;
  QPushButton* picture50_ = nullptr;
  QPushButton* picture51_ = nullptr;
  QPushButton* picture55_ = nullptr;
  QFileSystemModel* folders_ = nullptr;
  QTreeView* dir2_ = nullptr;
  QListWidget* file2_ = nullptr;
  QFrame* picture52a_ = nullptr;
  QLabel* picture52_ = nullptr;
  QLabel* picture53_ = nullptr;  // the trace switch, off
  QLabel* image5_ = nullptr;     // the trace-settings button
  QLabel* image6_ = nullptr;     // STOP
  QLabel* image7_ = nullptr;     // CUT
  QLabel* lang51_ = nullptr;     // "Trace"
  QLabel* papier_ = nullptr;
  QPushButton* picture41_ = nullptr;
  QPushButton* picture42_ = nullptr;
  QPushButton* picture43_ = nullptr;
  std::string shownPreview_;
};

}  // namespace korva
