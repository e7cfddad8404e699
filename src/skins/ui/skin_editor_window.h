// The skin parameters editor window `Parmsk`: a borderless modal window over the skin
// gallery with its base panel Fenetre(0) (title Lang(0), page caption Label2, close button
// Picture50, OK Cde_Valid, Reload Picture4, Cancel Cde_Annul, arrows ParmAutre(0) and
// ParmAutre(1)) holding page 1 (mode, colours, key frame on Picture1), and the pages
// Fenetre(1) (display preview Picture6 with its pop-ups Picture15 and Picture17),
// Fenetre(2) (reader and help icon previews on Picture9 and Picture10, pop-up Picture19) and
// Fenetre(3) (keyboard cover Image1 with the boxes Check4). It paints the model of
// skins/skin_editor.h and hands every action to it.
#pragma once

#include <QDialog>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "skins/skin_editor.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace korva {

class Korva;

class SkinEditorWindow : public QDialog {
  Q_OBJECT
 public:
  SkinEditorWindow(Korva& k, const std::string& skin, const std::string& upperPicture,
                   const std::string& lowerPicture, QWidget* parent);

  const SkinEditor& model() const { return model_; }
  SkinEditor& model() { return model_; }
  // Shows page p (1..4) as the arrows would, for tests and the tray.
  QWidget* page(int p) const { return pages_[static_cast<std::size_t>(p - 1)]; }
  QPushButton* okButton() const { return cdeValid_; }
  QPushButton* nextButton() const { return parmAutre_[1]; }
  QLabel* pageCaption() const { return label2_; }
  QMenu* readerMenu() const { return mnReader_; }
  // After an action: shows the model, and ends the window when the model closed it.
  void Done();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Combo8's focus, and clicks on the pages, their frames and Text1, which hide the pop-ups.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPage1(QWidget* page);
  void BuildPage2(QWidget* page);
  void BuildPage3(QWidget* page);
  void BuildPage4(QWidget* page);
  void Sync();
  QScrollBar* Scroll(const char* name, Qt::Orientation o, QWidget* parent, const QRect& place,
                     std::function<void(int)> changed);
  QPushButton* Button(const char* name, const QString& text, QWidget* parent, const QRect& place,
                      std::function<void()> action, bool flash = true);
  QFrame* Swatch(const char* name, QWidget* parent, const QRect& place, EditorSwatch swatch);

  Korva& k_;
  SkinEditor model_;
  bool syncing_ = false;
  int shown_ = -1;
  std::array<QWidget*, 4> pages_{};
  QLabel* lang0_ = nullptr;
  QLabel* label2_ = nullptr;
  QPushButton* cdeValid_ = nullptr;
  std::array<QPushButton*, 2> parmAutre_{};
  // Page 1.
  QComboBox* combo7_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QCheckBox* check1_ = nullptr;
  QCheckBox* check3_ = nullptr;
  QWidget* picture1_ = nullptr;
  QScrollBar *chtop_ = nullptr, *chleft_ = nullptr, *chheight_ = nullptr, *chwidth_ = nullptr;
  std::vector<std::pair<QFrame*, EditorSwatch>> swatches_;
  std::vector<QLabel*> captions_;
  // Page 2.
  QWidget* picture6_ = nullptr;
  QFrame* picture15_ = nullptr;
  QFrame* picture17_ = nullptr;
  QScrollBar *chaff_ = nullptr, *chaff2_ = nullptr, *chaff3_ = nullptr, *chaff4_ = nullptr, *chaff5_ = nullptr;
  std::array<QRadioButton*, 4> diod_{};
  QComboBox* combo8_ = nullptr;
  QLabel* lang53_ = nullptr;
  QCheckBox* check2_ = nullptr;
  // Page 3.
  QWidget* picture9_ = nullptr;
  QFrame* picture19_ = nullptr;
  QScrollBar *chcarte_ = nullptr, *chcarte2_ = nullptr, *chHelp_ = nullptr, *chHelp2_ = nullptr;
  QCheckBox* coulAuto_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QLabel* label1_ = nullptr;
  QMenu* mnReader_ = nullptr;
  // Page 4.
  QLabel* image1_ = nullptr;
  std::array<QCheckBox*, kCoverBoxCount> check4_{};
};

}  // namespace korva
