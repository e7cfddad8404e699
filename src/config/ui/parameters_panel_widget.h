// The parameters panel Panneau of the main window: its two buttons Bouton(0) (Parameters)
// and Bouton(1) (About), the About page Fenetre(0) and the three parameter pages
// Fenetre(1..3) with their arrows ParmAutre(0..5) and OK buttons Picture23(0..2). It shows
// the core's model (k.config.panel, config/parameters_panel.h) and hands the clicks to
// shell/parameters_panel_commands.h.
#pragma once

#include <QObject>
#include <QStackedWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

namespace korva {

class AboutPageView;
class ColourPage;
class Korva;

class ParametersPanelWidget : public QObject {
  Q_OBJECT
 public:
  ParametersPanelWidget(Korva& k, QWidget* window);

  // Follows the core now; the main window's frame calls it when the panels changed.
  void Sync();

  QWidget* panel() const { return panel_; }
  // The pages' area: shown only while a page is open.
  QWidget* pages() const { return pages_; }
  QPushButton* button(int index) const { return bouton_[static_cast<std::size_t>(index)]; }
  QPushButton* okButton(int page) const { return ok_[static_cast<std::size_t>(page)]; }
  QPushButton* arrow(int index) const { return arrows_[static_cast<std::size_t>(index)]; }
  QLineEdit* pauseField() const { return text5_; }
  QComboBox* modeChoice() const { return combo7_; }

 protected:
  // Panneau.MouseDown, Fenetre.MouseDown: a click on the panel's own background.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The user's edits go to the model as they are made (the OK reads the model).
  void TakeEdits();
  void Told();

  Korva& k_;
  QWidget* panel_ = nullptr;
  std::array<QPushButton*, 2> bouton_{};
  QStackedWidget* pages_ = nullptr;
  AboutPageView* about_ = nullptr;
  QPushButton* checkUpd_ = nullptr;
  std::array<QPushButton*, 3> ok_{};
  std::array<QPushButton*, 6> arrows_{};
  // Page 1.
  QLineEdit* text5_ = nullptr;
  QComboBox* combo1_ = nullptr;
  QComboBox* combo2_ = nullptr;
  // OptMaj, OptLst, OptCom, OptAcc, OptEtd, Opt17, OptReg: the "yes" options (the "no"
  // option of each pair is its sibling).
  std::array<QRadioButton*, 7> yes_{};
  std::array<QRadioButton*, 7> no_{};
  QLabel* lang18_ = nullptr;
  // Page 2.
  QCheckBox* check2_ = nullptr;
  QCheckBox* skAper_ = nullptr;
  QComboBox* combo5_ = nullptr;
  QComboBox* combo4_ = nullptr;
  QComboBox* combo7_ = nullptr;
  QCheckBox* modAuto_ = nullptr;
  QCheckBox* labAuto_ = nullptr;
  QScrollBar* vScroll1_ = nullptr;
  QLabel* label5_ = nullptr;
  QLabel* lang15_ = nullptr;  // the slide speed's caption
  std::array<QLabel*, 7> questions_{};  // the questions of the yes/no pairs
  ColourPage* colourPage_ = nullptr;
  // Page 3: the sound slots' captions and files.
  std::array<QLabel*, 6> soundCaptions_{};
  std::array<QLabel*, 6> soundFiles_{};
  bool syncing_ = false;
};

}  // namespace korva
