// The plotter strip in the main window: the rows of coloured dots of OP 77-79, painted from
// the core's strip (k.printer.plotter.Strip) at the window's control Plotter, over the paper
// and behind the printer picture, at the printer's scale.
#pragma once

#include <QWidget>

#include <functional>

namespace korva {

class Korva;

class PlotterView : public QWidget {
 public:
  // printer is the printer picture (Picture2): the strip is placed by it and stacked just
  // behind it; printerScale is its scale (1 when not given).
  PlotterView(Korva& k, QWidget* window, QWidget* printer, std::function<double()> printerScale = {});

  // Follows the core now; the main window's frame calls it when the paper or the face
  // changed.
  void Sync();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Korva& k_;
  QWidget* printer_;
  std::function<double()> printerScale_;
  double scale_ = 1.0;
};

}  // namespace korva
