// The program listing beside the calculator: the list box Prog, its wide/narrow button
// PicProg, the search button Chercher with the search panel Fcher, and the comment editor
// ProgCom. The widgets show the core's model (k.program.listing) and hand the user's
// clicks and typing to the core's handlers; they decide nothing themselves.
#pragma once

#include <QObject>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;

namespace korva {

class Korva;

class ProgramListingPanel : public QObject {
  Q_OBJECT
 public:
  // Builds the panel's widgets as children of window.
  ProgramListingPanel(Korva& k, QWidget* window);

  // Some part of the panel shows: the listing, its tab, the search button or panel, or the
  // comment editor. Hidden, the window need not build it.
  static bool Shown(const Korva& k);

  // Follows the core now; the main window's frame calls it when the listing or the panels
  // changed.
  void Sync();

  QListWidget* list() const { return prog_; }
  QPushButton* searchButton() const { return chercher_; }

 protected:
  // Chercher, Fcher and its label Lang(3), right button: the Position pad.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SyncLines();
  void Told();

  Korva& k_;
  QListWidget* prog_ = nullptr;
  QPushButton* picProg_ = nullptr;
  QPushButton* chercher_ = nullptr;
  QFrame* fcher_ = nullptr;
  QLabel* searchLabel_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QFrame* progCom_ = nullptr;
  QLabel* commentLabel_ = nullptr;
  QLineEdit* text6_ = nullptr;
  int shownGeneration_ = -1;
};

}  // namespace korva
