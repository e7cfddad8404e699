// The printer in each window width: whole inside the window, at its own size where it fits,
// smaller where its place is narrower than its picture, with the paper and the buttons on it.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "config/paths.h"
#include "core/korva.h"
#include "printer/printout.h"
#include "printer/ui/paper_view.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"

class PrinterPlaceTest : public QObject {
  Q_OBJECT
 private slots:
  void wholeInFullAndMediumWidths() {
    QSize fullSize;
    for (const korva::WindowWidth mode : {korva::WindowWidth::Full, korva::WindowWidth::Medium}) {
      QTemporaryDir data;
      korva::testing::ShownWindow shown;
      QVERIFY(shown.Open([&](korva::Korva& k) {
        k.shell.WidthMode = mode;
        k.config.DataFolder = data.path().toStdString();
        k.config.TempFolder = data.path().toStdString() + "/TempDir";
        k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
        k.printer.paper.PrintFile.PrinterFileFolder = data.path().toStdString() + "/";
        korva::ExtractPackagedResources(k, "IMPR.BMP");  // the built-in printer picture
      }));
      {
        korva::Printout out(*shown.calculator, korva::PrintoutKind::Stoppable);
        out.Line("HELLO", 0);
      }
      shown.window->Frame();
      QWidget* printer = shown.window->face()->printer();
      QVERIFY(printer->isVisible());
      const QRect p = printer->geometry();
      QVERIFY2(QRect(QPoint(0, 0), shown.window->size()).contains(p), qPrintable(QString::number(p.right())));
      if (mode == korva::WindowWidth::Full) {
        fullSize = p.size();
        QCOMPARE(shown.window->face()->printerScale(), 1.0);
      } else {
        QVERIFY(p.width() < fullSize.width());
        QCOMPARE(p.right(), shown.window->width() - 1);
      }
      // The paper rises from the printer's slot and the buttons stand on the printer.
      korva::PaperView* view = shown.window->paper();
      QVERIFY(view->paper()->isVisible());
      QVERIFY(view->paper()->geometry().left() > p.left());
      QVERIFY(view->paper()->geometry().right() < p.right());
      for (QPushButton* b : {view->advance(), view->stop(), view->cut()}) QVERIFY(p.contains(b->geometry()));
      shown.Close();
    }
  }
};

QTEST_MAIN(PrinterPlaceTest)
#include "printer_place.moc"
