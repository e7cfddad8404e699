// The backgrounds of the printed program sheet, in the manner of a paper coding form:
//   "sheet0.bmp"  text page: header and 52 ruled rows of help text;
//   "sheet1.bmp"  summary page: header, 37 rows of text, the user-key labels, the data
//                 registers and the label-address grid;
//   "sheet2.bmp"  step page: short header and 160 step rows in three columns.
// A page is 11400 x 16000 twips and is painted at (10, 10) of the printed page; the fields
// stand where the sheet prints its texts (positions are the tops of the printed lines, in
// Courier 11, one row every 248 twips). Drawn in one ink on white and stored with a palette.
#include <QVector>

#include <string>

#include "art.h"

namespace art {
namespace {

constexpr double kPageW = 11400;
constexpr double kPageH = 16000;
const QColor kInkColour(38, 66, 112);

constexpr double kRow = 248;
constexpr double kLineTextDrop = 236;  // from a printed line's top to the rule under it

struct Form {
  QPainter& p;
  void Label(const QString& text, double x, double top, double size = 130) {
    const QFont f = SansFont(size, true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(x, top + 175), text);
  }
  void LabelRight(const QString& text, double right, double top, double size = 130) {
    const QFont f = SansFont(size, true);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(right - TextWidth(f, text), top + 175), text);
  }
  void LabelCentred(const QString& text, double cx, double top, double size = 130) {
    DrawCentredText(p, text, SansFont(size, true), cx, top + 175, Qt::black);
  }
  void Rule(double x1, double x2, double y, double width = 8, int grey = 0) {
    p.setPen(QPen(QColor(grey, grey, grey), width));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
  }
  void VRule(double x, double y1, double y2, double width = 8, int grey = 0) {
    p.setPen(QPen(QColor(grey, grey, grey), width));
    p.drawLine(QPointF(x, y1), QPointF(x, y2));
  }
  void Box(const QRectF& r, double width = 14) {
    p.setPen(QPen(Qt::black, width));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
  }
  void Band(const QRectF& r, int grey) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(grey, grey, grey));
    p.drawRect(r);
  }
};

// The title line shared by every page: the mark at the right, title and page fields.
void TitleLine(Form& f, double pageX, double ofX) {
  f.Label(QStringLiteral("PROGRAM"), 300, 350);
  f.Rule(1300, pageX - 560, 350 + kLineTextDrop);
  f.LabelRight(QStringLiteral("PAGE"), pageX - 40, 350);
  f.Rule(pageX, pageX + 560, 350 + kLineTextDrop);
  f.LabelRight(QStringLiteral("OF"), ofX - 40, 350);
  f.Rule(ofX, ofX + 560, 350 + kLineTextDrop);
  f.LabelRight(QStringLiteral("KORVA 59 \u00B7 PROGRAM SHEET"), kPageW - 300, 350, 150);
}

// Header of the text and summary pages, which ends at 1650.
void FullHeader(Form& f) {
  f.Box(QRectF(200, 180, kPageW - 400, 1470), 16);
  TitleLine(f, 5750, 6800);
  f.Label(QStringLiteral("PROGRAMMER"), 300, 820);
  f.Rule(2150, 5000, 820 + kLineTextDrop);
  f.LabelRight(QStringLiteral("DATE"), 5800, 820);
  f.Rule(5850, 8200, 820 + kLineTextDrop);
  f.Label(QStringLiteral("PARTITION"), 300, 1270);
  f.Rule(2650, 4300, 1270 + kLineTextDrop);
  f.LabelRight(QStringLiteral("MODULE"), 5250, 1270);
  f.Rule(5300, 7300, 1270 + kLineTextDrop);
  f.LabelRight(QStringLiteral("PRINTER"), 8850, 1270);
  f.Rule(8900, 9800, 1270 + kLineTextDrop);
}

// Ruled rows of help text, rows `first`..`last` (row r prints at 248 r + 1208).
void TextRows(Form& f, int first, int last, double top, double bottom) {
  f.Box(QRectF(200, top, kPageW - 400, bottom - top), 16);
  f.Band(QRectF(208, top + 8, kPageW - 416, 300), 225);
  f.Label(QStringLiteral("DESCRIPTION AND USER INSTRUCTIONS"), 300, top + 70, 130);
  f.VRule(2450, top + 308, bottom, 8);
  f.Label(QStringLiteral("NOTES"), 300, top + 380, 110);
  for (int r = first; r <= last; ++r) {
    const double y = kRow * r + 1208 + kLineTextDrop;
    f.Rule(2450, kPageW - 200, y, 5, 150);
    if ((r - first) % 5 == 4) f.Rule(200, 2450, y, 5, 190);
  }
}

const char* kLabelCodes[11][6] = {
    {"27", "23", "24", "25", "32", "33"}, {"34", "35", "42", "43", "44", "45"}, {"52", "53", "54", "55", "61", "65"},
    {"71", "75", "81", "85", "91", "93"}, {"94", "95", "20", "22", "28", "29"}, {"30", "36", "37", "38", "39", "47"},
    {"48", "49", "50", "57", "58", "59"}, {"60", "66", "67", "68", "69", "70"}, {"76", "77", "78", "79", "80", "86"},
    {"87", "88", "89", "90", "96", "97"}, {"98", "99", "00", "00", "00", "00"},
};

// The mnemonic of a key code, for the label grid.
QString Mnemonic(const std::string& code) {
  static const char* table[100] = {
      "0",   "1",   "2",   "3",   "4",   "5",   "6",   "7",   "8",   "9",   "E'",  "A",   "B",   "C",   "D",
      "E",   "A'",  "B'",  "C'",  "D'",  "PCT", "2nd", "INV", "LNX", "CE",  "CLR", "SB*", "27",  "LOG", "CP",
      "TAN", "LRN", "X/T", "X2",  "SQR", "1/X", "PGM", "P/R", "SIN", "COS", "IND", "41",  "STO", "RCL", "SUM",
      "YX",  "46",  "CMS", "EXC", "PRD", "IXI", "51",  "EE",  "(",   ")",   "/",   "56",  "ENG", "FIX", "INT",
      "DEG", "GTO", "PG*", "EX*", "PD*", "*",   "PAU", "EQ",  "NOP", "OP",  "RAD", "SBR", "ST*", "RC*", "SM*",
      "-",   "LBL", "GE",  "STA", "AVR", "GRD", "RST", "HIR", "GT*", "OP*", "+",   "STF", "IFF", "DMS", "PI",
      "LST", "R/S", "RTN", ".",   "+/-", "=",   "WRI", "DSZ", "ADV", "PRT",
  };
  return QString::fromLatin1(table[std::stoi(code)]);
}

void SummaryBlocks(Form& f) {
  const double top = 11480;
  const double bottom = 15000;
  // User keys: A'..E' at 285 k + 11825, A..E at 285 k + 13250 (k = 1..5), text at x 900.
  f.Box(QRectF(200, top, 2850, bottom - top), 16);
  f.Band(QRectF(208, top + 8, 2834, 300), 225);
  f.LabelCentred(QStringLiteral("USER KEYS"), 200 + 1425, top + 70);
  const char* keys[10] = {"A'", "B'", "C'", "D'", "E'", "A", "B", "C", "D", "E"};
  for (int i = 0; i < 10; ++i) {
    const double y = i < 5 ? 285 * (i + 1) + 11825 : 285 * (i - 4) + 13250;
    f.Label(QString::fromUtf8(keys[i]), 380, y, 140);
    f.Rule(850, 2950, y + kLineTextDrop, 5, 150);
  }
  f.VRule(820, top + 308, bottom, 8);
  f.Rule(208, 3042, 13250 + kRow + 24, 10, 120);
  // Data registers: two columns at x 3250 and 5700, rows at 285 v + 11825 (v = 1..10).
  f.Box(QRectF(3150, top, 4550, bottom - top), 16);
  f.Band(QRectF(3158, top + 8, 4534, 300), 225);
  f.LabelCentred(QStringLiteral("DATA REGISTERS"), 3150 + 2275, top + 70);
  for (int v = 1; v <= 10; ++v) {
    const double y = 285 * v + 11825 + kLineTextDrop;
    f.Rule(3220, 5520, y, 5, 150);
    f.Rule(5640, 7640, y, 5, 150);
  }
  f.VRule(5580, top + 308, bottom, 8);
  // Label addresses: 11 rows of 6 cells; the address prints at (7900 + 505 i, 11950 + 250 k),
  // the key's mnemonic stands at the left of its cell.
  f.Box(QRectF(7800, top, kPageW - 200 - 7800, bottom - top), 16);
  f.Band(QRectF(7808, top + 8, kPageW - 200 - 7816, 300), 225);
  f.LabelCentred(QStringLiteral("LABELS"), (7800 + kPageW - 200) / 2, top + 70);
  const double cellTop0 = 11950 + 250 - 40;
  for (int k = 1; k <= 11; ++k) {
    for (int i = 1; i <= 6; ++i) {
      const double x = 7900 + 505 * i;
      const QRectF cell(x - 255, 11950 + 250 * k - 40, 505, 250);
      const std::string code = kLabelCodes[k - 1][i - 1];
      if (code == "00") {
        f.Band(cell.adjusted(4, 4, -4, -4), 235);
        continue;
      }
      const QFont font = SansFont(92, true);
      f.p.setFont(font);
      f.p.setPen(QColor(90, 90, 90));
      f.p.drawText(QPointF(cell.left() + 28, cell.top() + 165), Mnemonic(code));
      f.VRule(x - 20, cell.top() + 30, cell.bottom() - 30, 4, 190);
    }
  }
  for (int k = 0; k <= 11; ++k) f.Rule(8145, 11185, cellTop0 + 250 * k, 6, 140);
  for (int i = 0; i <= 6; ++i) f.VRule(8145 + 505 * i, cellTop0, cellTop0 + 250 * 11, 6, 140);
}

void StepColumns(Form& f) {
  const double top = 1230;
  const double bottom = 15400;
  for (int c = 0; c < 3; ++c) {
    const double x0 = 3590 * c + 560;
    const double x1 = x0 + 3520;
    f.Box(QRectF(x0, top, x1 - x0, bottom - top), 14);
    f.Band(QRectF(x0 + 7, top + 7, x1 - x0 - 14, 440), 225);
    const double hx = 3590 * c;
    f.Label(QStringLiteral("STEP"), hx + 650, 1330, 115);
    f.Label(QStringLiteral("CODE"), hx + 1230, 1330, 115);
    f.Label(QStringLiteral("KEY"), hx + 1900, 1330, 115);
    f.Label(QStringLiteral("COMMENTS"), hx + 2880, 1330, 115);
    f.VRule(hx + 1200, top + 447, bottom, 6);
    f.VRule(hx + 1800, top + 447, bottom, 6);
    f.VRule(hx + 2780, top + 447, bottom, 6);
    const int rows = c == 2 ? 50 : 55;
    for (int q = 0; q < rows; ++q) {
      const double y = kRow * q + 1700 + kLineTextDrop;
      const bool tenth = (q % 10) == 9;
      f.Rule(x0 + 7, x1 - 7, y, tenth ? 8 : 5, tenth ? 90 : 160);
    }
  }
}

// Maps the black-on-white drawing to an 8-bit picture in the ink colour.
QImage Inked(const QImage& drawing) {
  QVector<QRgb> palette(256);
  for (int i = 0; i < 256; ++i) {
    const double t = i / 255.0;  // 0 = full ink, 1 = paper
    palette[i] = qRgb(static_cast<int>(kInkColour.red() + (255 - kInkColour.red()) * t + 0.5),
                      static_cast<int>(kInkColour.green() + (255 - kInkColour.green()) * t + 0.5),
                      static_cast<int>(kInkColour.blue() + (255 - kInkColour.blue()) * t + 0.5));
  }
  QImage out(drawing.size(), QImage::Format_Indexed8);
  out.setColorTable(palette);
  for (int y = 0; y < drawing.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(drawing.constScanLine(y));
    uchar* line = out.scanLine(y);
    for (int x = 0; x < drawing.width(); ++x) line[x] = static_cast<uchar>(qGray(in[x]));
  }
  out.setDotsPerMeterX(kDotsPerMeter);
  out.setDotsPerMeterY(kDotsPerMeter);
  return out;
}

QImage Footer(Canvas& c) {
  DrawCentredText(c.p, QStringLiteral("KORVA 59"), SansFont(110, true), kPageW / 2, kPageH - 260,
                  QColor(110, 110, 110));
  return Inked(c.Finish());
}

}  // namespace

void DrawDocumentationSheets(Output& out) {
  {
    Canvas c(kPageW, kPageH, Qt::white);
    Form f{c.p};
    FullHeader(f);
    TextRows(f, 4, 55, 1780, 15000);
    out.SaveBmp(Footer(c), "sheet0.bmp");
  }
  {
    Canvas c(kPageW, kPageH, Qt::white);
    Form f{c.p};
    FullHeader(f);
    TextRows(f, 4, 40, 1780, 11380);
    SummaryBlocks(f);
    out.SaveBmp(Footer(c), "sheet1.bmp");
  }
  {
    Canvas c(kPageW, kPageH, Qt::white);
    Form f{c.p};
    f.Box(QRectF(200, 180, 11340 - 200, 960), 16);
    TitleLine(f, 6250, 7300);
    f.Label(QStringLiteral("PROGRAMMER"), 300, 820);
    f.Rule(2150, 5600, 820 + kLineTextDrop);
    f.LabelRight(QStringLiteral("DATE"), 6300, 820);
    f.Rule(6350, 8700, 820 + kLineTextDrop);
    StepColumns(f);
    out.SaveBmp(Footer(c), "sheet2.bmp");
  }
}

}  // namespace art
