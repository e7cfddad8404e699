// The printer's paper and buttons in the main window: the paper PC100 rising out of the
// printer picture line by line, the ADV, STOP and CUT buttons on the printer, and the
// paper-theme and font buttons that a click on the printer shows. They show the core's
// paper (k.printer.paper) and hand the clicks to the core (printer/paper.h).
#pragma once

#include <QFont>
#include <QObject>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "printer/printer_state.h"

class QPushButton;

namespace korva {

class Korva;
struct WindowLayout;

// The paper's font as the window draws it.
QFont PaperQFont(const PaperFont& f);

// How much smaller than its picture (pictureWidth twips wide) the printer is shown, so that
// it stands whole between its place in the window's layout and the window's right edge: 1
// when it fits, or when the layout puts it outside the window.
double PrinterPictureScale(const WindowLayout& l, double pictureWidth);

// PC100: the strip of paper, drawn in the paper's font and colours; the printer picture
// stands in front of it.
class PaperLabel : public QWidget {
 public:
  PaperLabel(Korva& k, QWidget* parent);
  // The paper is drawn at the printer's scale.
  void SetScale(double scale);
  // The lines as painted last.
  const QStringList& lines() const { return lines_; }
  void Follow();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Korva& k_;
  QStringList lines_;
  double scale_ = 1.0;
};

class PaperView : public QObject {
  Q_OBJECT
 public:
  // printer is the printer picture (Picture2): the paper is stacked behind it and placed
  // by it, the buttons on it, all at the printer's scale (printerScale, 1 when not given).
  PaperView(Korva& k, QWidget* window, QWidget* printer, std::function<double()> printerScale = {});

  // Follows the core now; the main window's frame calls it when the paper or the face
  // changed.
  void Sync();
  // The height of a line of the paper's font into the paper's LineHeight, where the core
  // grows the paper by it; measured again only when the font changed. Measuring loads the
  // font, so it waits until a line is printed or the paper shows.
  void MeasureLine();

  PaperLabel* paper() const { return paper_; }
  QPushButton* advance() const { return adv_; }
  QPushButton* stop() const { return stop_; }
  QPushButton* cut() const { return cut_; }
  QPushButton* paperTheme() const { return theme_; }
  QPushButton* paperFont() const { return font_; }

 private:
  void Told();

  Korva& k_;
  QWidget* printer_;
  std::function<double()> printerScale_;
  PaperLabel* paper_ = nullptr;
  QPushButton* adv_ = nullptr;   // I_Adv
  QPushButton* stop_ = nullptr;  // I_Stop
  QPushButton* cut_ = nullptr;   // I_Cut
  QPushButton* theme_ = nullptr;  // Image4
  QPushButton* font_ = nullptr;   // Polices
  PaperFont measured_;  // the font LineHeight was measured in, when measuredOnce_
  bool measuredOnce_ = false;
  double buttonScale_ = 1.0;  // the scale the buttons' text is styled for
};

}  // namespace korva
