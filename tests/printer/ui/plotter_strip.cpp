// The plotter strip in the window: OP 77-79's rows shown as coloured dots over the paper,
// just above the printer, and gone when the paper is cut.
#include <QtTest>

#include "core/korva.h"
#include "instructions/op_handlers.h"
#include "platform/twips.h"
#include "printer/paper.h"
#include "printer/plotting.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"

class PlotterStripTest : public QObject {
  Q_OBJECT
 private slots:
  // The plots print nothing: no print file to set aside.
  void init() { QVERIFY(shown_.Open([](korva::Korva& k) { k.shell.TempoMs = 0; })); }
  void cleanup() { shown_.Close(); }

  void rowsShowAsColouredDotsAboveThePrinter() {
    korva::Korva& k = *shown_.calculator;
    auto* strip = shown_.window->findChild<QWidget*>(QStringLiteral("Plotter"));
    QVERIFY(strip);
    QVERIFY(!strip->isVisible());
    k.machine.XRegister = 9;
    k.machine.TRegister = 59;
    korva::OpPlotTwoCurves(k);
    shown_.window->Frame();
    QVERIFY(strip->isVisible());
    QWidget* printer = shown_.window->face()->printer();
    QVERIFY(strip->geometry().top() < printer->geometry().top());

    // The row's dots: black at column 10, red at column 60, on the strip's paper.
    const QImage shot = strip->grab().toImage();
    const double unit = korva::TwipsToPxF(korva::kPlotGridTwips) * shot.width() / strip->width();
    const int y = static_cast<int>(unit);
    // Whether a pixel next to the column's place has the colour.
    auto inked = [&](int column, QColor colour) {
      const int x = static_cast<int>(column * unit);
      for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
          if (shot.valid(x + dx, y + dy) && shot.pixelColor(x + dx, y + dy) == colour) return true;
      return false;
    };
    QVERIFY(inked(10, QColor(0, 0, 0)));
    QVERIFY(inked(60, QColor(255, 0, 0)));
    QVERIFY(!inked(35, QColor(0, 0, 0)));
    QVERIFY(!inked(35, QColor(255, 0, 0)));

    korva::PaperCutClick(k);
    shown_.window->Frame();
    QVERIFY(!strip->isVisible());
  }

 private:
  korva::testing::ShownWindow shown_;
};

QTEST_MAIN(PlotterStripTest)
#include "plotter_strip.moc"
