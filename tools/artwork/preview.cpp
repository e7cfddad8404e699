// A contact sheet of the written pictures, for a person to judge the look: both faces
// assembled as the window shows them (body, keyboard at top 1980, display reading "0." and
// "-1.2345678 -12" in letters, lamps lit, the 3rd key and one cover in place), the three glyph
// sets, and every other picture.
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageReader>

#include <string>

#include "art.h"
#include "keys.h"

namespace art {
namespace {

QImage Load(const std::string& folder, const std::string& name) {
  QImageReader reader(QString::fromStdString(folder + "/" + name));
  return reader.read();
}

double Px(double twips) { return twips * kPxPerTwip; }

void Put(QPainter& p, const QImage& img, double xTwips, double yTwips) {
  if (!img.isNull()) p.drawImage(QPointF(Px(xTwips), Px(yTwips)), img);
}

// The face as the window assembles it, at the drawing scale.
QImage Face(const std::string& folder, const std::string& base, char set, bool covers) {
  QImage body = Load(folder, base + "1.bmp");
  if (body.isNull()) return {};
  QImage face = body.convertToFormat(QImage::Format_RGB32);
  QPainter p(&face);
  Put(p, Load(folder, base + "2.bmp"), 0, 1980);
  const std::string L(1, set);
  // Display: ten cells after the origin (run indicator 340 + 330 + 290 = 960).
  const QImage blank = Load(folder, L + "0.BMP");
  for (int i = 0; i < 10; ++i) Put(p, blank, 960 + 360 * (i + 1), 420);
  Put(p, blank, 960, 420);
  if (covers) {
    // "0." in the last cell, and the run indicator.
    Put(p, Load(folder, L + "D0.BMP"), 960 + 360 * 10, 420);
    Put(p, Load(folder, L + "POINT.BMP"), 960 + 360 * 10 + 360 - 30, 950);
  } else {
    // A scientific reading with the minus sign and letters: "-1.2345678-12", then "KORVA".
    const char* digits = "12345678";
    for (int i = 0; i < 8; ++i) {
      Put(p, Load(folder, L + "D" + std::string(1, digits[i]) + ".BMP"), 960 + 360 * i, 420);
    }
    Put(p, Load(folder, L + "30.BMP"), 960 - 360, 420);
    Put(p, Load(folder, L + "POINT.BMP"), 960 + 360 - 30, 950);
    Put(p, Load(folder, L + "30.BMP"), 960 + 360 * 8, 420);
    Put(p, Load(folder, L + "D1.BMP"), 960 + 360 * 9, 420);
    Put(p, Load(folder, L + "D2.BMP"), 960 + 360 * 10, 420);
    Put(p, Load(folder, L + "EXEC.BMP"), 340, 540);
  }
  // Lamps lit in the indicator colour.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 0, 0));
  for (const LampPlace& l : kLampPlaces) {
    const std::string name = l.name;
    if (name == "LabFix") {
      QFont f = SansFont(Px(150), true);
      p.setFont(f);
      p.setPen(QColor(255, 0, 0));
      p.drawText(QPointF(Px(l.left + 10), Px(1980 + l.top + 145)), QStringLiteral("2"));
      p.setPen(Qt::NoPen);
      continue;
    }
    if (!covers && name != "Lum(0)") continue;
    p.drawRect(QRectF(Px(l.left), Px(1980 + l.top), Px(l.width), Px(l.height)));
  }
  // Indicator labels below the display.
  p.setFont(SansFont(Px(160), false));
  p.setPen(QColor(255, 0, 0));
  p.drawText(QPointF(Px(950), Px(1205 + 160)), QStringLiteral("2nd"));
  p.drawText(QPointF(Px(1650), Px(1205 + 160)), QStringLiteral("INV"));
  p.drawText(QPointF(Px(2500), Px(1205 + 160)), QStringLiteral("STO __"));
  Put(p, Load(folder, base + "4.bmp"), kThirdKeyLeft, 1980 + kThirdKeyTop);
  if (covers) {
    const QImage cover = Load(folder, base + "3.bmp");
    Put(p, cover, 580 + 860 * 4, 1980 + 220);
  }
  p.end();
  return face;
}


// The third-layer labels as the program prints them over the keyboard picture (the first row
// 9 points bold, the others 7 points), to check that they fall into free places.
void ThirdLayerLabels(QImage& face) {
  struct L {
    int x, y;
    const char* text;
  };
  const L labels[] = {
      {1150, 270, "A''"},  {2010, 270, "B''"},  {2880, 270, "C''"},  {3740, 270, "D''"},  {4640, 270, "E''"},
      {1980, 960, "Alpha"}, {4640, 960, "Fnc"},  {1200, 1640, "Lib"},  {2880, 1640, "X!"},  {1150, 2330, "Exx"},
      {2010, 2330, "Stx"}, {2880, 2330, "Rcx"}, {3710, 2330, "Smx"}, {4640, 2330, "Pdx"}, {2010, 3000, "EZR"},
      {2880, 3000, "NZR"}, {3710, 3000, "Frc"}, {4640, 3000, "Mod"}, {1245, 3690, "LdP"}, {2010, 3690, "Cas"},
      {2880, 3690, "RPN"}, {3710, 3690, "ALG"}, {1140, 4380, "LPg"}, {2010, 4380, "LE"},  {2880, 4380, "LT"},
      {3710, 4380, "GR"},  {4640, 4380, "Dec"}, {2010, 5020, "NEQ"}, {2880, 5020, "Now"}, {3710, 5020, "Rnd"},
      {4640, 5020, "Inc"}, {1230, 5720, "Key"}, {1995, 5720, "Input"}, {2880, 5720, "Cut"}, {4640, 5720, "Snd"},
  };
  QPainter p(&face);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(126, 215, 245));
  for (const L& l : labels) {
    const bool first = l.y == 270;
    const QFont f = SansFont(Px(first ? 180 : 140), first);
    p.setFont(f);
    p.drawText(QPointF(Px(l.x), Px(1980 + l.y) + QFontMetricsF(f).ascent()), QString::fromLatin1(l.text));
  }
}

}  // namespace

bool WritePreview(const std::string& folder, const std::string& pngPath) {
  const QImage aos = Face(folder, "ti58", 'R', true);
  const QImage rpn = Face(folder, "ti58rpn", 'V', false);
  QImage third = Face(folder, "ti58", 'G', false);
  if (aos.isNull() || rpn.isNull() || third.isNull()) return false;
  ThirdLayerLabels(third);
  const int gap = 24;
  const int glyphRows = 3;
  const int glyphW = 48;
  const int glyphH = 96;
  const int sheetW = aos.width() * 3 + gap * 4 + 900;
  const int sheetH = std::max(aos.height() + gap * 2, 1900);
  QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
  sheet.fill(QColor(192, 192, 255));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(gap, gap, aos);
  p.drawImage(gap * 2 + aos.width(), gap, rpn);
  p.drawImage(gap * 3 + aos.width() * 2, gap, third);

  // Glyph sets: 10 digits and 78 letters per set, in rows of 30.
  int x0 = gap * 4 + aos.width() * 3;
  int y = gap;
  const char sets[] = {'R', 'V', 'G'};
  for (int s = 0; s < glyphRows; ++s) {
    const std::string L(1, sets[s]);
    std::vector<QImage> cells;
    for (int d = 0; d <= 9; ++d) cells.push_back(Load(folder, L + "D" + std::to_string(d) + ".BMP"));
    for (int n = 0; n <= 77; ++n) cells.push_back(Load(folder, L + std::to_string(n) + ".BMP"));
    cells.push_back(Load(folder, L + "EXEC.BMP"));
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const int cx = x0 + static_cast<int>(i % 18) * (glyphW / 2 + 1);
      const int cy = y + static_cast<int>(i / 18) * (glyphH / 2 + 1);
      if (!cells[i].isNull()) p.drawImage(QRect(cx, cy, cells[i].width() / 2, cells[i].height() / 2), cells[i]);
    }
    y += static_cast<int>((cells.size() + 17) / 18) * (glyphH / 2 + 1) + gap;
  }
  // The other pictures, each at half its pixel size (its design size at 100 %).
  const char* others[] = {"IMPR.BMP", "PANNEAU.BMP", "carte.bmp", "on.bmp", "off.bmp", "doclogo.bmp"};
  for (const char* name : others) {
    const QImage img = Load(folder, name);
    if (img.isNull()) continue;
    p.drawImage(QRect(x0, y, img.width() / 2, img.height() / 2), img);
    y += img.height() / 2 + gap / 2;
  }
  int x = x0;
  for (int i = 1; i <= 8; ++i) {
    const QImage img = Load(folder, "w" + std::to_string(i) + ".bmp");
    if (img.isNull()) continue;
    p.drawImage(QRect(x, y, img.width() / 2, img.height() / 2), img);
    x += img.width() / 2 + 6;
  }
  y += 50;
  x = x0;
  const char* icons[] = {"module.ico", "config.ico", "tilogo.ico", "son_yes.ico", "son_no.ico",
                         "cut.ico",    "stop.ico",   "trace.ico",  "advance.ico"};
  for (const char* name : icons) {
    const QImage img = Load(folder, name);
    if (!img.isNull()) p.drawImage(x, y, img);
    x += 40;
  }
  y += 48;
  x = x0;
  for (const char* name : {"sheet0.bmp", "sheet1.bmp", "sheet2.bmp"}) {
    const QImage img = Load(folder, name);
    if (img.isNull()) continue;
    const int w = 280;
    const int h = img.height() * w / img.width();
    p.drawImage(QRect(x, y, w, h), img);
    x += w + 10;
  }
  p.end();
  return sheet.save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace art
