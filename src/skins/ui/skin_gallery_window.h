// The skin gallery window `Skins`: a borderless modal window over the main window, its body
// Picture1 with the title strip Picture35 (Lang(37), the letter button Picture2 with Label1
// and the letter list List1, the mode options Qsk(0) and Qsk(1), the theme skins box Check1,
// the favourites button Picture3, the title Titre, reset and the close button Picture50),
// the page dots RondPage(k) in their strip CadrePages, the thumbnails ti_top(j), ti_btm(j)
// and NomSK(j), the markers Cadresel, showsk and Cadre, the large preview ti58t, ti58b and
// Shape1 with its buttons Picture5, Picture8, Picture4, Picture6 and Picture7, and the
// favourites list controls Combo1, Text2, Image2, Image3 and Image4. It shows the model of
// skins/skin_gallery.h and hands every action to it.
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "skins/skin_gallery.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;

namespace korva {

class Korva;

class SkinGalleryWindow : public QDialog {
  Q_OBJECT
 public:
  SkinGalleryWindow(Korva& k, QWidget* parent);

  const SkinGallery& model() const { return model_; }
  // The skin chosen (choose or reset), nullopt when closed without one.
  std::optional<std::string> choice() const { return model_.choice; }

  QLabel* title() const { return titre_; }
  QCheckBox* themeSkinsBox() const { return check1_; }
  QRadioButton* modeOption(int index) const { return qsk_[index]; }
  QPushButton* favouritesButton() const { return picture3_; }
  QComboBox* listChooser() const { return combo1_; }
  QLineEdit* nameBox() const { return text2_; }
  QLabel* upperThumbnail(int j) const;
  QLabel* lowerThumbnail(int j) const;
  QLabel* thumbnailName(int j) const;
  int thumbnailCount() const { return static_cast<int>(tops_.size()); }
  QWidget* pageDot(int page) const;  // 1..PageCount
  QFrame* selectedFrame() const { return cadre_; }
  QFrame* currentFrame() const { return cadresel_; }
  QLabel* previewUpper() const { return ti58t_; }
  QPushButton* chooseButton() const { return picture5_; }
  QPushButton* nextButton() const { return picture7_; }
  QPushButton* previousButton() const { return picture6_; }

  // The favourites menu mnFav for the view, as a right press pops it up.
  QMenu* favouritesMenu();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Sync();
  void SyncThumbnails();
  void SyncDots();
  void SyncPreview();
  // After an action: shows the model, and ends the window when the model closed it.
  void Done();
  void PopUpFavouritesMenu();
  // Index of a thumbnail's picture, -1 for any other widget.
  int ThumbnailOf(QObject* watched) const;

  Korva& k_;
  SkinGallery model_;
  bool syncing_ = false;
  QFrame* picture1_ = nullptr;
  QFrame* picture35_ = nullptr;
  QLabel* lang37_ = nullptr;
  QPushButton* picture2_ = nullptr;
  QLabel* label1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QRadioButton* qsk_[2] = {nullptr, nullptr};
  QCheckBox* check1_ = nullptr;
  QPushButton* picture3_ = nullptr;
  QLabel* titre_ = nullptr;
  QPushButton* reset_ = nullptr;
  QPushButton* picture50_ = nullptr;
  QFrame* cadrePages_ = nullptr;
  std::vector<QWidget*> dots_;
  std::vector<QLabel*> tops_, bottoms_, names_;
  // What the thumbnails show, so that a page is read only when it changed.
  std::vector<std::string> shownPage_;
  QFrame* cadre_ = nullptr;
  QFrame* cadresel_ = nullptr;
  QLabel* showsk_ = nullptr;
  QFrame* shape1_ = nullptr;
  QLabel* ti58t_ = nullptr;
  QLabel* ti58b_ = nullptr;
  std::string shownUpper_, shownLower_;
  QPushButton* picture5_ = nullptr;
  QPushButton* picture8_ = nullptr;
  QPushButton* picture4_ = nullptr;
  QPushButton* picture6_ = nullptr;
  QPushButton* picture7_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QLineEdit* text2_ = nullptr;
  QPushButton* image2_ = nullptr;
  QPushButton* image3_ = nullptr;
  QPushButton* image4_ = nullptr;
  QMenu* mnFav_ = nullptr;
};

}  // namespace korva
