/*
 * Paints the core's plot dots in a widget that lets mouse clicks through. Sync takes place, size
 * and visibility from the layout's Plotter control and stores the printer's scale; paintEvent
 * turns rows and columns into pixels with that stored scale, so a new scale shows only after Sync
 * has run. The dots are read from the core at each paint, with no copy kept here.
 */
#include "printer/ui/plotter_view.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "core/korva.h"
#include "platform/twips.h"
#include "printer/paper.h"
#include "printer/plotting.h"
#include "skins/ui/face_paint.h"

namespace korva {

PlotterView::PlotterView(Korva& k, QWidget* window, QWidget* printer, std::function<double()> printerScale)
    : QWidget(window), k_(k), printer_(printer), printerScale_(std::move(printerScale)) {
  setObjectName(QStringLiteral("Plotter"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  stackUnder(printer_);
  Sync();
}

void PlotterView::Sync() {
  const Control& c = k_.shell.layout.Plotter;
  scale_ = printerScale_ ? printerScale_() : 1.0;
  auto px = [this](double twips) { return static_cast<int>(std::lround(TwipsToPxF(twips * scale_))); };
  // Placed as the paper is, from the printer's place, so that it lies over the paper.
  const QPoint origin = printer_->pos();
  const QRect place(origin.x() + px(c.Left - k_.shell.layout.Picture2.Left),
                    origin.y() + px(c.Top - PrinterTopForLayout(k_)), px(c.Width), px(c.Height));
  if (geometry() != place) setGeometry(place);
  // isHidden reads the widget's own flag, which holds even while the window is not on screen;
  // isVisible would then be false.
  if (isHidden() == c.Visible) setVisible(c.Visible);
  if (c.Visible) update();
}

void PlotterView::paintEvent(QPaintEvent* event) {
  const PlotterStrip& s = k_.printer.plotter.Strip;
  QPainter p(this);
  p.fillRect(rect(), ToQColor(k_.printer.paper.Tape.Font.PaperColor));
  const double unit = TwipsToPxF(kPlotGridTwips * scale_);
  if (unit <= 0) return;
  // Only the rows in the exposed band: the dots are kept in row order.
  const double margin = s.PenWidth + 1;
  // The margin takes in dots centred outside the band that reach into it. With a unit of 4 px, a
  // pen of 3 and a band from 40 to 79, rows 9 to 21 are painted.
  const int firstRow = static_cast<int>(std::floor((event->rect().top() - margin) / unit));
  const int lastRow = static_cast<int>(std::ceil((event->rect().bottom() + margin) / unit));
  auto from = std::lower_bound(s.Dots.begin(), s.Dots.end(), firstRow,
                               [](const PlotDot& d, int row) { return d.Row < row; });
  for (auto it = from; it != s.Dots.end() && it->Row <= lastRow; ++it) {
    // A dot as wide as the pen.
    p.setPen(QPen(ToQColor(PlotColourRgb(it->Colour)), s.PenWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(QPointF(it->Column * unit, it->Row * unit));
  }
}

}  // namespace korva
