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
  // Builds the panel and its two buttons as children of window.
  ParametersPanelWidget(Korva& k, QWidget* window);

  // A page is open.
  static bool PagesShown(const Korva& k);

  // Follows the core now; the main window's frame calls it when the panels changed.
  void Sync();

  QWidget* panel() const { return panel_; }
  // The pages' area: shown only while a page is open, built when one first opens or when
  // one of its widgets is asked for.
  QWidget* pages();
  QPushButton* button(int index) const { return bouton_[static_cast<std::size_t>(index)]; }
  QPushButton* okButton(int page);
  QPushButton* arrow(int index);
  QLineEdit* pauseField();
  QComboBox* modeChoice();

 signals:
  // The pages' area has just been built.
  void pagesBuilt(QWidget* pages);

 protected:
  // Panneau.MouseDown, Fenetre.MouseDown: a click on the panel's own background.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages();
  // Built when asked for: the pages then follow the core as those built at start.
  void ReadyPages();
  // The user's edits go to the model as they are made (the OK reads the model).
  void TakeEdits();
  void Told();
  // Every caption from its language line, or its built-in text.
  void ShowCaptions();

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
  // The questions of the seven pairs (OptLst's is Lang(18)).
  std::array<QLabel*, 7> questions_{};
  // The labels Lang(n): the page titles Lang(11), Lang(0), Lang(55), and the captions of
  // the fields.
  std::array<QLabel*, 3> pageTitles_{};
  QLabel* pauseLabel_ = nullptr;
  QLabel* lineWidthLabel_ = nullptr;
  QLabel* languageLabel_ = nullptr;
  QLabel* skinLabel_ = nullptr;
  QLabel* screenLabel_ = nullptr;
  QLabel* modeLabel_ = nullptr;
  QLabel* speedLabel_ = nullptr;
  QLabel* coloursLabel_ = nullptr;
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
  ColourPage* colourPage_ = nullptr;
  // Page 3: the sound slots' captions and files.
  std::array<QLabel*, 6> soundCaptions_{};
  std::array<QLabel*, 6> soundFiles_{};
  bool syncing_ = false;
};

}  // namespace korva
