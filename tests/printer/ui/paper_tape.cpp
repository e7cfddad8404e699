// The paper in the window: printed lines rise above the printer picture, and the printer's
// ADV and CUT buttons reach the core.
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include "base/file_io.h"
#include "core/korva.h"
#include "machine/number_entry.h"
#include "platform/qt_host.h"
#include "platform/twips.h"
#include "printer/paper.h"
#include "printer/printout.h"
#include "printer/ui/paper_view.h"
#include "shell/ui/korva_window.h"
#include "skins/ui/calculator_face.h"
#include "support/face_clicks.h"
#include "support/queued_commands.h"

class PaperTapeTest : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    data_ = std::make_unique<QTemporaryDir>();
    QVERIFY(shown_.Open([&](korva::Korva& k) {
      k.shell.TempoMs = 0;
      k.config.DataFolder = data_->path().toStdString();
      k.printer.paper.PrintFile.PrinterFileFolder = data_->path().toStdString() + "/";
    }));
  }

  void cleanup() {
    shown_.Close();
    data_.reset();
  }

  void printedLinesShowAboveThePrinter() {
    korva::PaperView* view = shown_.window->paper();
    QVERIFY(!view->paper()->isVisible());  // nothing printed: behind the printer
    {
      korva::Printout out(*shown_.calculator, korva::PrintoutKind::Stoppable);
      out.Line("        12.5", 0);
      out.Line("HELLO", 0);
    }
    shown_.window->Frame();
    korva::PaperLabel* paper = view->paper();
    QVERIFY(paper->isVisible());
    QCOMPARE(paper->lines(), (QStringList{"", "        12.5", "HELLO"}));
    QWidget* printer = shown_.window->face()->printer();
    // The two lines stand above the printer's top; the blank ready line lies behind it.
    QVERIFY(paper->geometry().top() < printer->geometry().top());
    QVERIFY(paper->geometry().top() + paper->height() >= printer->geometry().top());
    const int lineTop = printer->geometry().top() - paper->geometry().top();
    QVERIFY(lineTop > 2 * korva::TwipsToPx(shown_.calculator->printer.paper.Tape.LineHeight) - 2);

    // Ink on the paper where the lines are: not all paper colour.
    const QImage shot = paper->grab().toImage();
    bool ink = false;
    for (int y = 0; y < lineTop && !ink; ++y)
      for (int x = 0; x < shot.width() && !ink; ++x) ink = qGray(shot.pixel(x, y)) < 128;
    QVERIFY(ink);

    // ADV adds a line; CUT puts the paper behind the printer again.
    QTest::mouseClick(view->advance(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    QCOMPARE(paper->lines().size(), 4);
    QTest::mouseClick(view->cut(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    shown_.window->Frame();
    QVERIFY(!paper->isVisible());
    QCOMPARE(korva::ReadWholeFile(korva::PrintFilePath(*shown_.calculator)).value_or(""),
             std::string("        12.5\r\nHELLO\r\n\r\n"));
  }

  // The core grows the paper by one line of the paper's font as the window measures it:
  // the first line after the start, and the first after the font changed, with no frame
  // between the change and the line. ADV too.
  void eachLineGrowsThePaperByALineOfItsFont() {
    korva::Korva& k = *shown_.calculator;
    korva::PaperView* view = shown_.window->paper();
    auto lineOf = [&](const korva::PaperFont& f) {
      return korva::PxToTwips(QFontMetrics(korva::PaperQFont(f), view->paper()).height());
    };
    struct Case {
      const char* name;
      double size;
      bool bold;
    };
    const Case cases[] = {{"Courier", 12, false}, {"Courier", 24, true}, {"Courier", 7, false}, {"Sans Serif", 18, false}};
    for (const Case& c : cases) {
      korva::PaperFont& font = k.printer.paper.Tape.Font;
      font.Name = c.name;
      font.Size = c.size;
      font.Bold = c.bold;
      const int expected = lineOf(font);
      korva::Printout out(k, korva::PrintoutKind::Stoppable);
      const int before = k.printer.paper.Tape.Height;
      out.Line("1", 0);
      QCOMPARE(k.printer.paper.Tape.Height - before, expected);
      QCOMPARE(k.printer.paper.Tape.LineHeight, expected);
    }
    korva::PaperFont& font = k.printer.paper.Tape.Font;
    font.Size = 30;
    const int before = k.printer.paper.Tape.Height;
    QTest::mouseClick(view->advance(), Qt::LeftButton);
    korva::testing::RunQueuedCommands();
    QCOMPARE(k.printer.paper.Tape.Height - before, lineOf(font));
  }

 private:
  korva::testing::ShownWindow shown_;
  std::unique_ptr<QTemporaryDir> data_;
};

QTEST_MAIN(PaperTapeTest)
#include "paper_tape.moc"
