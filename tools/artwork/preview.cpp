// A contact sheet of the written pictures, for a person to judge the look: both faces
// assembled as the window shows them (body, keyboard at top 1980, display reading "0." and
// "-1.2345678 -12" in letters, lamps lit, the 3rd key and one cover in place), the three glyph
// sets, and every other picture.
#include <QFileInfo>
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

}  // namespace

bool WritePreview(const std::string& folder, const std::string& pngPath) {
  const QImage aos = Face(folder, "ti58", 'R', true);
  const QImage rpn = Face(folder, "ti58rpn", 'V', false);
  if (aos.isNull() || rpn.isNull()) return false;
  const int gap = 24;
  const int glyphRows = 3;
  const int glyphW = 48;
  const int glyphH = 96;
  const int sheetW = aos.width() * 2 + gap * 3 + 900;
  const int sheetH = std::max(aos.height() + gap * 2, 1900);
  QImage sheet(sheetW, sheetH, QImage::Format_RGB32);
  sheet.fill(QColor(192, 192, 255));
  QPainter p(&sheet);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(gap, gap, aos);
  p.drawImage(gap * 2 + aos.width(), gap, rpn);

  // Glyph sets: 10 digits and 78 letters per set, in rows of 30.
  int x0 = gap * 3 + aos.width() * 2;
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
  const char* others[] = {"IMPR.BMP", "PANNEAU.BMP", "carte.bmp", "on.bmp", "off.bmp"};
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
