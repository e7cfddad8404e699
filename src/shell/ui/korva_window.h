// The main window `Korva`: assembled from the widgets that each subsystem's ui/ owns.
#pragma once

#include <QWidget>

namespace korva {

class Korva;
class QtHost;
class CalculatorFace;
class ProgramListingPanel;

class KorvaWindow : public QWidget {
  Q_OBJECT
 public:
  KorvaWindow(Korva& calculator, QtHost& host, QWidget* parent = nullptr);

  Korva& calculator() { return calculator_; }
  // The calculator's face: pictures, display, card reader, label strip, printer picture.
  CalculatorFace* face() const { return face_; }
  // The program listing beside the calculator, with its search and comment panels.
  ProgramListingPanel* listing() const { return listing_; }

  // The window's design size and place: 13313 x 9000 twips, at the top of the screen,
  // centred horizontally.
  static constexpr int kDesignWidthTwips = 13313;
  static constexpr int kDesignHeightTwips = 9000;
  void PlaceOnScreen();

 private:
  Korva& calculator_;
  QtHost& host_;
  CalculatorFace* face_ = nullptr;
  ProgramListingPanel* listing_ = nullptr;
};

}  // namespace korva
