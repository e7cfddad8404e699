// The program sheet painted into a PDF file, with the sheet backgrounds of the built
// korva.img: every page the sheet lays out becomes one page of the file.
#include <QtTest>

#include <QBuffer>
#include <QPdfWriter>
#include <QRegularExpression>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/korva.h"
#include "docs/dossier.h"
#include "docs/program_sheet.h"
#include "docs/report_output.h"
#include "platform/printed_document_paint.h"
#include "program/program_memory.h"
#include "support/fake_host.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Lays out a sheet for a program with help text and 200 steps, paints the finished document into a
// PDF held in memory, and compares the page count of the document with that of the PDF. Write puts
// the input files in a temporary folder, and PdfPageCount reads the result back from the raw
// bytes. The test needs KORVA_PROGRAM_DIR in the environment and fails at once without it.
void Write(const fs::path& p, const std::string& bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

int PdfPageCount(const QByteArray& pdf) {
  // The lookahead leaves out /Type /Pages, the node of the page tree, which would add to the
  // count. Latin-1 turns each byte into one character, so binary streams do not disturb the
  // search.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
  int n = 0;
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++n;
  return n;
}

}  // namespace

class ProgramSheetPdf : public QObject {
  Q_OBJECT
 private slots:
  void everySheetPageIsOnePageOfThePdf() {
    const char* programDir = std::getenv("KORVA_PROGRAM_DIR");
    QVERIFY(programDir != nullptr);
    korva::testing::TempFolder folder{"korva-sheet-pdf"};
    const fs::path root = folder.path();
    fs::create_directories(root / "tmp");

    korva::testing::FakeHost host;
    korva::Korva k{host};
    k.config.env.ProgramFolder = programDir;
    k.config.DataFolder = root.string();
    k.config.TempFolder = (root / "tmp").string();
    k.shell.ProgramFilePath = (root / "demo.t59").string();
    Write(root / "demo.t59", "LBL A R/S\r\n");
    // 90 rows of help text: two text pages and the summary page; 200 steps: two step pages.
    std::string help = "Demo\r\nSin#Cos#Tan#\r\n#####\r\n";
    for (int i = 1; i <= 90; ++i) help += "Line " + std::to_string(i) + "\r\n";
    Write(root / "demo.hlp", help);
    for (int s = 0; s < 200; ++s) korva::SetStep(k, s, "91", "R/S");
    // Steps count from 0, so 200 of them end at 199.
    k.program.area.UserLastStep = 199;
    k.program.area.AreaLastStep = 199;
    Write(root / "demo_01.wri", "0#1.5#2#\r\n");

    korva::DocReport report(k, false, false);
    report.DocProgramPath = k.shell.ProgramFilePath;
    korva::PrintProgramSheet(report, korva::ProgramInfo{"Ada", "", "ML", "", true});
    const korva::PrintedDocument document = report.FinishedDocument();
    // Two text pages, one summary page and two step pages.
    QCOMPARE(static_cast<int>(document.pages.size()), 5);
    QVERIFY(fs::exists(root / "tmp" / "sheet0.bmp"));

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    {
      // The inner scope destroys the writer before the buffer is read, so the count is taken on a
      // finished file.
      QPdfWriter writer(&buffer);
      QVERIFY(korva::PaintPrintedDocument(writer, document));
    }
    QCOMPARE(PdfPageCount(buffer.data()), 5);
  }
};

QTEST_MAIN(ProgramSheetPdf)
#include "program_sheet_pdf.moc"
