// The themes chooser window `themes`: a borderless modal window beside the main window, its
// background panel Picture49 with the path label Label13, the close, OK and reset buttons
// Picture50, Picture51, Picture55, the folder list Dir2, the file list File2 and the
// preview frame Picture52a with its picture Picture52; in the printer mode also the printer's
// buttons over the preview (Picture53, Image5, Image6, Image7, Lang(51)), the paper sample
// Papier and its colour buttons Picture41, Picture42, Picture43; on the theme page the
// sorted list List4 over the file list, the initial-letter button Picture2 (Label1) with its
// list List1, the entry-mode options Qth(0..1), the AutoLoad box Check1 and the small main
// window Picture54 (Image8..Image15, Shape2, Shape3); on the button page List4, the frame
// CadreBt with the kind list Combo1, the picture ImgBt, the undo button Picture1 and ADV's
// sides Frame1 with Option1(0..1), and the box AllBt. It shows the model of
// themes/themes_chooser.h and hands every action to it.
#pragma once

#include <QDialog>

#include "themes/themes_chooser.h"

class QCheckBox;
class QComboBox;
class QFileSystemModel;
class QRadioButton;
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
  QListWidget* sortedList() const { return list4_; }
  QPushButton* letterButton() const { return picture2_; }
  QListWidget* letterList() const { return list1_; }
  QRadioButton* entryOption(int index) const { return qth_[index]; }
  QCheckBox* autoLoadBox() const { return check1_; }
  QFrame* themePreview() const { return picture54_; }
  QComboBox* kindList() const { return combo1_; }
  QLabel* buttonPicture() const { return imgBt_; }
  QPushButton* undoButton() const { return picture1_; }
  QCheckBox* allButtonsBox() const { return allBt_; }
  QRadioButton* sideOption(int index) const { return option1_[index]; }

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
  void SyncSorted();
  void SyncThemePage();
  void SyncButtonPage();
  void BuildThemePage();
  void BuildButtonPage();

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
  bool rootSet_ = false;  // the folder list starts at the looks' folders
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

  QListWidget* list4_ = nullptr;
  QPushButton* picture2_ = nullptr;  // with Label1, the letter chosen
  QListWidget* list1_ = nullptr;
  QRadioButton* qth_[2] = {nullptr, nullptr};
  QCheckBox* check1_ = nullptr;
  QFrame* picture54_ = nullptr;
  QLabel* image8_ = nullptr;
  QLabel* image9_ = nullptr;
  QLabel* image10_ = nullptr;
  QFrame* shape2_ = nullptr;
  QFrame* shape3_ = nullptr;
  QLabel* image11_ = nullptr;
  QLabel* image12_ = nullptr;
  QLabel* image13_ = nullptr;
  QLabel* image14_ = nullptr;
  QLabel* image15_ = nullptr;
  QFrame* cadreBt_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QLabel* imgBt_ = nullptr;
  QPushButton* picture1_ = nullptr;
  QFrame* frame1_ = nullptr;
  QRadioButton* option1_[2] = {nullptr, nullptr};
  QCheckBox* allBt_ = nullptr;
};

}  // namespace korva
