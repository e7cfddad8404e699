// A document the core laid out, painted into a PDF file: one PDF page for each page of the
// document, with every kind of item on it; and the Qt host always offers its PDF writer
// among the printers.
#include <QBuffer>
#include <QImage>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "docs/dossier.h"
#include "platform/printed_document_paint.h"
#include "platform/qt_host.h"

namespace {

// The end point defaults to zero for kinds that are given only a start point; text, pen width,
// colour and the like are left for the caller to set.
korva::PrintedItem Item(korva::PrintedItem::Kind kind, int x, int y, int x2 = 0, int y2 = 0) {
  korva::PrintedItem item;
  item.kind = kind;
  item.x = x;
  item.y = y;
  item.x2 = x2;
  item.y2 = y2;
  return item;
}

int PdfPages(const QByteArray& pdf) {
  // The lookahead refuses a word character after "/Page", so the "/Type /Pages" node of the page
  // tree is not counted: two pages under one tree node give 2, not 3.
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  int pages = 0;
  // Latin-1 maps each byte to one character, so the binary streams in the PDF cannot upset the
  // search.
  for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next()) ++pages;
  return pages;
}

}  // namespace

class PrintedDocumentPdf : public QObject {
  Q_OBJECT
 private slots:
  void everyPageBecomesAPdfPage() {
    using Kind = korva::PrintedItem::Kind;
    QTemporaryDir dir;
    // A picture item carries a path, not pixels, so the image has to be on disk, and `dir` has to
    // live until the painting is done.
    const QString picture = dir.filePath(QStringLiteral("logo.bmp"));
    QImage logo(24, 24, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(logo.save(picture, "BMP"));

    korva::PrintedDocument document;
    document.jobTitle = "demo.t59";
    korva::PrintedPage first;
    korva::PrintedItem title = Item(Kind::Text, 0, 0);
    // The last two bytes are "é" in UTF-8, which brings a character beyond ASCII into the text.
    title.text = "SQUARE ROOT \xC3\xA9";
    title.points = 18;
    title.bold = true;
    first.items.push_back(title);
    korva::PrintedItem frame = Item(Kind::Outline, 1069, 399, 11141, 981);
    frame.penWidth = 4;
    first.items.push_back(frame);
    first.items.push_back(Item(Kind::Outline, 1070, 1080, 11140, 1080));  // a rule
    korva::PrintedItem band = Item(Kind::FilledBox, 1070, 600, 11140, 1080);
    band.colour = 0xEEEEEE;
    first.items.push_back(band);
    korva::PrintedItem ico = Item(Kind::Picture, 5950, 15670);
    ico.text = picture.toStdString();
    first.items.push_back(ico);
    // No file of this name is written, yet painting must still return true and give both pages.
    korva::PrintedItem missing = Item(Kind::Picture, 0, 0, 100, 100);
    missing.text = dir.filePath(QStringLiteral("none.bmp")).toStdString();
    first.items.push_back(missing);
    korva::PrintedPage second;
    korva::PrintedItem footer = Item(Kind::Text, 0, 15760);
    footer.text = "         demo.t59    Page 2";
    second.items.push_back(footer);
    // The pages are copied here, so items pushed onto `first` or `second` later would not reach
    // the document.
    document.pages = {first, second};

    QBuffer buffer;
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    {
      // The inner block destroys the writer before the buffer is read.
      QPdfWriter writer(&buffer);
      writer.setResolution(1200);
      QVERIFY(korva::PaintPrintedDocument(writer, document));
    }
    QVERIFY(buffer.data().startsWith("%PDF"));
    QCOMPARE(PdfPages(buffer.data()), 2);
  }

  void thePdfWriterIsAlwaysAmongThePrinters() {
    korva::QtHost host;
    const std::vector<std::string> printers = host.InstalledPrinters();
    QVERIFY(!printers.empty());
    QVERIFY(printers.size() <= static_cast<std::size_t>(korva::kMaxDossierPrinters));
    // std::count returns a signed difference, and QCOMPARE wants both sides of one type, hence the
    // ptrdiff_t.
    QCOMPARE(std::count(printers.begin(), printers.end(), std::string("PDF")), std::ptrdiff_t(1));
  }
};

QTEST_MAIN(PrintedDocumentPdf)
#include "printed_document_pdf.moc"
