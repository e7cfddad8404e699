// The printer in each window width: whole inside the window, at its own size where it fits,
// smaller where its place is narrower than its picture, with the paper and the buttons on it;
// the newest printed line above the printer's edge in every width, height and paper font;
// the advance button on either side; a click on the printer shows its paper-theme and font
// buttons.
#include <QFontMetricsF>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

#include "config/paths.h"
#include "core/korva.h"
#include "platform/twips.h"
#include "printer/paper.h"
#include "printer/print_value.h"
#include "printer/printout.h"
#include "printer/ui/paper_view.h"
#include "shell/window_layout.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

namespace {

// A window in this width and height, with the built-in printer picture.
bool OpenWithPrinter(korva::testing::ShownWindow& shown, const QTemporaryDir& data, korva::WindowWidth width,
                     korva::ScreenHeight height, double paperFontSize = 12) {
  return shown.Open([&](korva::Korva& k) {
    k.shell.WidthMode = width;
    k.shell.ScreenHeightMode = height;
    k.shell.TempoMs = 0;
    k.config.DataFolder = data.path().toStdString();
    k.config.TempFolder = data.path().toStdString() + "/TempDir";
    k.config.env.ProgramFolder = qEnvironmentVariable("KORVA_PROGRAM_DIR").toStdString();
    k.printer.paper.PrintFile.PrinterFileFolder = data.path().toStdString() + "/";
    k.printer.paper.Tape.Font.Size = paperFontSize;
    korva::ExtractPackagedResources(k, "IMPR.BMP");
  });
}

bool Ink(QRgb pixel) { return qGray(pixel) < 128; }

}  // namespace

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

  // PRT prints far more values than the paper shows: "1" again and again, then a wide
  // value. The window as drawn shows that last value whole above the printer's edge, with
  // clear paper below it, in both widths, both heights and at two paper font sizes.
  void theNewestValueStandsWholeAboveThePrinter() {
    for (const korva::WindowWidth width : {korva::WindowWidth::Full, korva::WindowWidth::Medium})
      for (const korva::ScreenHeight height : {korva::ScreenHeight::H600, korva::ScreenHeight::H680})
        for (const double size : {12.0, 20.0}) {
          const QString where = QStringLiteral("width %1, height %2, %3 pt")
                                    .arg(static_cast<int>(width))
                                    .arg(static_cast<int>(height))
                                    .arg(size);
          QTemporaryDir data;
          korva::testing::ShownWindow shown;
          QVERIFY2(OpenWithPrinter(shown, data, width, height, size), qPrintable(where));
          korva::Korva& k = *shown.calculator;
          shown.window->Frame();  // the paper's font measured
          for (int i = 0; i < 45; ++i) {
            k.machine.XRegister = 1;
            korva::PrintDisplayValue(k);
          }
          k.machine.XRegister = 888888888;
          korva::PrintDisplayValue(k);
          shown.window->Frame();
          QVERIFY2(k.printer.paper.Tape.Top <= korva::kPaperScrollLimitTop, qPrintable(where));

          const QImage shot = shown.window->grab().toImage();
          const QRect printer = shown.window->face()->printer()->geometry();
          const QRect paper = shown.window->paper()->paper()->geometry();
          const double scale = shown.window->face()->printerScale();
          const QFontMetricsF metrics(korva::PaperQFont(k.printer.paper.Tape.Font));
          const double column = metrics.horizontalAdvance(QLatin1Char('8')) * scale;
          const double digitHeight = metrics.tightBoundingRect(QStringLiteral("8")).height() * scale;
          // The "1"s stand in the third column from the right: left of the fourth, only the
          // wide value has ink.
          const int left = std::max(paper.left() + 2, 0);
          const int right = paper.right() - static_cast<int>(4 * column);
          QVERIFY2(right > left, qPrintable(where));
          auto inkRow = [&](int y) {
            for (int x = left; x < right; ++x)
              if (Ink(shot.pixel(x, y))) return true;
            return false;
          };
          int bottom = printer.top() - 1;
          const int top = std::max(paper.top(), 0);
          while (bottom >= top && !inkRow(bottom)) --bottom;
          QVERIFY2(bottom >= top, qPrintable(where + ": the newest value is not seen"));
          QVERIFY2(bottom < printer.top() - 1, qPrintable(where + ": the newest value runs into the printer"));
          int inkTop = bottom;
          while (inkTop > top && inkRow(inkTop - 1)) --inkTop;
          QVERIFY2(bottom - inkTop + 1 >= digitHeight - 2,
                   qPrintable(where + QStringLiteral(": %1 rows of ink").arg(bottom - inkTop + 1)));
          shown.Close();
        }
  }

  void aClickOnThePrinterShowsItsPaperThemeAndFontButtons() {
    QTemporaryDir data;
    korva::testing::ShownWindow shown;
    QVERIFY(OpenWithPrinter(shown, data, korva::WindowWidth::Full, korva::ScreenHeight::H680));
    korva::Korva& k = *shown.calculator;
    korva::PaperView* view = shown.window->paper();
    QWidget* printer = shown.window->face()->printer();
    // The printer's lower left corner, where no button stands.
    const QPoint body(korva::TwipsToPx(100), printer->height() - korva::TwipsToPx(100));
    k.shell.menus.Picture44.Visible = k.shell.menus.Picture45.Visible = k.shell.menus.Picture48.Visible = true;
    QTest::mouseClick(printer, Qt::LeftButton, Qt::NoModifier, body);
    korva::testing::RunQueuedCommands();
    shown.window->Frame();
    for (QPushButton* b : {view->paperTheme(), view->paperFont()}) {
      QVERIFY(b->isVisible());
      QVERIFY(printer->geometry().contains(b->geometry()));
      QCOMPARE(shown.window->childAt(b->geometry().center()), static_cast<QWidget*>(b));
    }
    QVERIFY(!view->paperTheme()->geometry().intersects(view->paperFont()->geometry()));
    // The background toolbar gives way.
    QVERIFY(!k.shell.menus.Picture44.Visible && !k.shell.menus.Picture45.Visible && !k.shell.menus.Picture48.Visible);

    // Another click hides them; in learn mode a click does nothing.
    QTest::mouseClick(printer, Qt::LeftButton, Qt::NoModifier, body);
    korva::testing::RunQueuedCommands();
    shown.window->Frame();
    QVERIFY(view->paperTheme()->isHidden() && view->paperFont()->isHidden());
    k.keyboard.LrnMode = true;
    QTest::mouseClick(printer, Qt::LeftButton, Qt::NoModifier, body);
    korva::testing::RunQueuedCommands();
    shown.window->Frame();
    QVERIFY(view->paperTheme()->isHidden());
    k.keyboard.LrnMode = false;

    // A printout closes the side panels, and the two buttons with them.
    QTest::mouseClick(printer, Qt::LeftButton, Qt::NoModifier, body);
    korva::testing::RunQueuedCommands();
    shown.window->Frame();
    QVERIFY(view->paperFont()->isVisible());
    korva::PrintDisplayValue(k);
    shown.window->Frame();
    QVERIFY(view->paperTheme()->isHidden() && view->paperFont()->isHidden());
  }

  // With the advance button on the right, ADV takes STOP's place and STOP goes to the left:
  // both are seen and both work, on either side.
  void advanceAndStopBothShowOnEitherSide() {
    QTemporaryDir data;
    korva::testing::ShownWindow shown;
    QVERIFY(OpenWithPrinter(shown, data, korva::WindowWidth::Full, korva::ScreenHeight::H680));
    korva::Korva& k = *shown.calculator;
    korva::PaperView* view = shown.window->paper();
    for (const bool right : {false, true}) {
      if (right) korva::ToggleAdvanceButtonSide(k);
      shown.window->Frame();
      QCOMPARE(k.shell.layout.AdvanceButtonLeftInPrinter, right ? 4300 : 330);
      const QRect printer = shown.window->face()->printer()->geometry();
      for (QPushButton* b : {view->advance(), view->stop()}) {
        QVERIFY(b->isVisible());
        QVERIFY(printer.contains(b->geometry()));
        // The button itself is under the pointer at its centre.
        QCOMPARE(shown.window->childAt(b->geometry().center()), static_cast<QWidget*>(b));
      }
      QVERIFY(!view->advance()->geometry().intersects(view->stop()->geometry()));
      QCOMPARE(view->advance()->geometry().left() > view->stop()->geometry().left(), right);

      const std::size_t lines = k.printer.paper.Tape.Lines.size();
      QTest::mouseClick(view->advance(), Qt::LeftButton);
      korva::testing::RunQueuedCommands();
      QCOMPARE(k.printer.paper.Tape.Lines.size(), lines + 1);
      k.program.call.PrintStopFlag = false;  // as while a printout runs
      QTest::mouseClick(view->stop(), Qt::LeftButton);
      korva::testing::RunQueuedCommands();
      QVERIFY(k.program.call.PrintStopFlag);
    }
  }
};

QTEST_MAIN(PrinterPlaceTest)
#include "printer_place.moc"
