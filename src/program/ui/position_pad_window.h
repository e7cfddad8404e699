// The Position pad on screen: a borderless modal pad with the frame Frame4, its caption
// Lang(8), the horizontal bar chpleft, the vertical bar chptop, the reset button Picture8
// where the bars cross and the close box Picture25. It shows k.program.listing.positionPad
// (opened by program/position_pad.h) and hands each action to the core.
#pragma once

#include <QDialog>

class QAbstractButton;
class QFrame;
class QLabel;
class QScrollBar;

namespace korva {

class Korva;

class PositionPadWindow : public QDialog {
  Q_OBJECT
 public:
  // Placed 500 twips below and 8000 right of the main window's top left corner.
  PositionPadWindow(Korva& k, QWidget* mainWindow);

  QLabel* caption() const { return caption_; }
  QScrollBar* leftBar() const { return chpleft_; }
  QScrollBar* topBar() const { return chptop_; }
  QAbstractButton* resetButton() const { return reset_; }
  QAbstractButton* closeBox() const { return close_; }

 private:
  // Follows the bars' ranges and values of the pad's state.
  void Sync();

  Korva& k_;
  QFrame* frame_ = nullptr;        // Frame4
  QLabel* caption_ = nullptr;      // Lang(8)
  QScrollBar* chpleft_ = nullptr;
  QScrollBar* chptop_ = nullptr;
  QAbstractButton* reset_ = nullptr;  // Picture8
  QAbstractButton* close_ = nullptr;  // Picture25
};

}  // namespace korva
