// The pictures around the calculator:
//   "IMPR.BMP"     the printer cradle seen from above, with the paper slot along its top edge
//                  (5205 x 1700 twips; the paper rises behind the picture out of the slot);
//   "PANNEAU.BMP"  the closed side panel (7860 x 5705 twips, only its left edge is seen);
//   "carte.bmp"    the generic magnetic card of the documentation (6300 x 1185 twips);
//   "w1.bmp" .. "w8.bmp"  the frames of the wait animation (570 x 570 twips);
//   "on.bmp", "off.bmp"   the printer's TRACE switch in its two positions (600 x 300 twips).
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <numbers>
#include <string>

#include "art.h"

namespace art {
namespace {

// Default window background (the theme's classic light blue) and panel colours.
const QColor kWindowBack(192, 192, 255);
const QColor kPanelBack(64, 64, 64);
const QColor kPanelFore(255, 255, 255);

// ---- Printer ----------------------------------------------------------------------------

constexpr double kPrinterW = 5205;
constexpr double kPrinterH = 1700;
// The paper leaves through the slot between these x (the paper label stands 880 twips right
// of the printer's left edge and is about 3000 twips wide).
constexpr double kSlotLeft = 840;
constexpr double kSlotRight = 4020;

void ButtonWell(QPainter& p, const QRectF& r, QColor well) {
  p.setPen(Qt::NoPen);
  p.setBrush(well);
  p.drawPath(RoundRect(r, 70));
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, QColor(0, 0, 0, 150));
  g.setColorAt(0.3, QColor(0, 0, 0, 0));
  g.setColorAt(1, QColor(255, 255, 255, 22));
  p.setBrush(g);
  p.drawPath(RoundRect(r, 70));
}

}  // namespace

PrinterLook ClassicPrinterLook() {
  return {QColor(38, 35, 33), QColor(58, 54, 51), QColor(20, 18, 17), QColor(12, 11, 11), QColor(27, 25, 24),
          QColor(168, 164, 156)};
}

QImage DrawPrinter(const PrinterLook& look) {
  Canvas c(kPrinterW, kPrinterH, kWindowBack);
  QPainter& p = c.p;
  const QRectF body(0, 0, kPrinterW, kPrinterH);
  // Body: a dark moulded cradle, lighter on its upper face.
  QLinearGradient g(body.topLeft(), body.bottomLeft());
  g.setColorAt(0, look.top);
  g.setColorAt(0.55, look.body);
  g.setColorAt(1, Shade(look.body, 0.8));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawRect(body);
  p.end();
  AddGrain(c.image, c.image.rect(), 3, 0, 40u);
  BeginTwips(p, c.image);
  // Upper rim.
  p.setPen(QPen(QColor(255, 255, 255, 40), 14));
  p.drawLine(QPointF(0, 7), QPointF(kPrinterW, 7));

  // Paper slot along the top edge with a serrated tear bar in front of it.
  const QRectF slot(kSlotLeft, 0, kSlotRight - kSlotLeft, 120);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(4, 4, 4));
  p.drawPath(RoundRect(slot.adjusted(0, -60, 0, 0), 40));
  const QRectF bar(kSlotLeft - 60, 110, kSlotRight - kSlotLeft + 120, 110);
  QLinearGradient metal(bar.topLeft(), bar.bottomLeft());
  metal.setColorAt(0, QColor(214, 212, 206));
  metal.setColorAt(0.5, QColor(150, 148, 144));
  metal.setColorAt(1, QColor(96, 94, 90));
  p.setBrush(metal);
  p.drawPath(RoundRect(bar, 30));
  // Teeth of the tear bar.
  p.setBrush(QColor(4, 4, 4));
  QPainterPath teeth;
  for (double x = bar.left() + 50; x < bar.right() - 50; x += 60) {
    teeth.moveTo(x, bar.top());
    teeth.lineTo(x + 30, bar.top() + 26);
    teeth.lineTo(x + 60, bar.top());
    teeth.closeSubpath();
  }
  p.drawPath(teeth);

  // Window over the paper roll, between the two button wells.
  const QRectF window(1030, 330, 3040, 640);
  p.setBrush(look.frame);
  p.drawPath(RoundRect(window.adjusted(-26, -26, 26, 26), 90));
  const QRectF rollR = window.adjusted(40, 60, -40, -60);
  QLinearGradient roll(rollR.topLeft(), rollR.bottomLeft());
  roll.setColorAt(0, QColor(150, 148, 142));
  roll.setColorAt(0.3, QColor(246, 245, 240));
  roll.setColorAt(0.55, QColor(226, 225, 219));
  roll.setColorAt(1, QColor(96, 94, 90));
  p.setBrush(roll);
  p.drawRect(rollR);
  // Flanges of the roll holder at both ends.
  for (const double x : {rollR.left(), rollR.right() - 70}) {
    QLinearGradient flange(x, 0, x + 70, 0);
    flange.setColorAt(0, QColor(60, 58, 56));
    flange.setColorAt(0.5, QColor(130, 128, 124));
    flange.setColorAt(1, QColor(50, 48, 46));
    p.setBrush(flange);
    p.drawRect(QRectF(x, window.top() + 20, 70, window.height() - 40));
  }
  // Tinted glass with a reflection on its upper half.
  p.setBrush(QColor(30, 26, 24, 70));
  p.drawPath(RoundRect(window, 70));
  QLinearGradient gloss(window.topLeft(), QPointF(window.left(), window.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 60));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(gloss);
  p.drawPath(RoundRect(window.adjusted(20, 14, -20, -window.height() / 2), 60));

  // Button wells at both ends (the paper advance button stands at 330 or at 4300; the other
  // printer buttons find room there too) and the control strip with the printer's name.
  ButtonWell(p, QRectF(230, 280, 680, 1260), look.well);
  ButtonWell(p, QRectF(4200, 280, 680, 1260), look.well);
  const QRectF strip(1030, 1110, 3040, 430);
  p.setBrush(look.strip);
  p.drawPath(RoundRect(strip, 60));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 26), 8));
  p.drawPath(RoundRect(strip.adjusted(4, 4, -4, -4), 56));
  DrawCentredText(p, QStringLiteral("K O R V A    P R I N T E R"), SansFont(110, true), strip.center().x(),
                  strip.center().y() + 40, look.ink, 0.92);
  // Lower rim.
  p.setPen(QPen(QColor(0, 0, 0, 120), 16));
  p.drawLine(QPointF(0, kPrinterH - 8), QPointF(kPrinterW, kPrinterH - 8));
  return c.Finish();
}

namespace {

// ---- Side panel -------------------------------------------------------------------------

QImage DrawPanel() {
  const double w = 7860;
  const double h = 5705;
  Canvas c(w, h, kWindowBack);
  QPainter& p = c.p;
  // The panel's shape as the theme draws it: a rectangle with rounded left corners.
  QPainterPath shape;
  shape.addRoundedRect(QRectF(0, 0, w + 600, h), 285, 285);
  QLinearGradient g(0, 0, 420, 0);
  g.setColorAt(0, Shade(kPanelBack, 1.18));
  g.setColorAt(1, kPanelBack);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(shape);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Mix(kPanelBack, kPanelFore, 0.35), 12));
  p.drawPath(shape);
  // A grip on the edge that stays visible while the panel is closed.
  p.setPen(QPen(QColor(0, 0, 0, 110), 16, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) {
    const double y = h / 2 - 320 + i * 160;
    p.drawLine(QPointF(130, y + 10), QPointF(300, y + 10));
  }
  p.setPen(QPen(QColor(255, 255, 255, 70), 16, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 5; ++i) {
    const double y = h / 2 - 320 + i * 160;
    p.drawLine(QPointF(130, y), QPointF(300, y));
  }
  return c.Finish();
}

// ---- Magnetic card ----------------------------------------------------------------------

QImage DrawCard() {
  const double w = 6300;
  const double h = 1185;
  const QColor back(23, 23, 23);
  const QColor box(16, 16, 16);
  const QColor grid(201, 109, 31);  // the classic label-strip grid colour
  Canvas c(w, h, back);
  QPainter& p = c.p;
  // Magnetic stripe along the top edge, under the title.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(36, 30, 26));
  p.drawRect(QRectF(0, 0, w, 400));
  p.setBrush(QColor(46, 38, 32));
  p.drawRect(QRectF(0, 330, w, 50));
  // Two rows of five label boxes; the separators stand where a banner covers them
  // (x 1260..1275, 2520..2535, 3780..3810, 5055..5070).
  const double rows[2][2] = {{420, 780}, {825, 1170}};
  const double seps[4][2] = {{1260, 1275}, {2520, 2535}, {3780, 3810}, {5055, 5070}};
  for (const auto& r : rows) {
    p.setBrush(box);
    p.drawRect(QRectF(0, r[0], w, r[1] - r[0]));
    p.setBrush(grid);
    p.drawRect(QRectF(0, r[0] - 15, w, 15));
    for (const auto& s : seps) p.drawRect(QRectF(s[0], r[0], s[1] - s[0], r[1] - r[0]));
  }
  p.drawRect(QRectF(0, 1170, w, 15));
  // A small mark at the right end of the title band.
  {
    const QFont f = SansFont(130, true);
    const QString mark = QStringLiteral("KORVA 59");
    p.setFont(f);
    p.setPen(QColor(120, 104, 88));
    p.drawText(QPointF(w - 180 - TextWidth(f, mark), 250), mark);
  }
  // A notch on the leading edge, as cards have.
  p.setBrush(back);
  p.drawRect(QRectF(w - 40, 0, 40, 120));
  return c.Finish();
}

// ---- Wait animation ---------------------------------------------------------------------

QImage DrawWaitFrame(int frame) {
  const double size = 570;
  Canvas c(size, size, kWindowBack);
  QPainter& p = c.p;
  const QPointF centre(size / 2, size / 2);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 36, 33));
  p.drawPath(RoundRect(QRectF(40, 40, size - 80, size - 80), 110));
  p.setBrush(QColor(10, 9, 9));
  p.drawEllipse(centre, 190, 190);
  // Eight LED dashes round the ring; the lit one moves on by one each frame, the ones
  // behind it fade.
  for (int i = 0; i < 8; ++i) {
    const int age = (frame - i + 8) % 8;
    const double level = age == 0 ? 1.0 : age == 1 ? 0.55 : age == 2 ? 0.3 : 0.1;
    const double a = (i * 45.0 - 90.0) * std::numbers::pi / 180.0;
    const QPointF from(centre.x() + std::cos(a) * 90, centre.y() + std::sin(a) * 90);
    const QPointF to(centre.x() + std::cos(a) * 160, centre.y() + std::sin(a) * 160);
    QColor lit = Mix(QColor(44, 8, 6), QColor(255, 44, 24), level);
    if (age == 0) {
      p.setPen(QPen(QColor(255, 60, 30, 90), 70, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(from, to);
    }
    p.setPen(QPen(lit, 40, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
  }
  return c.Finish();
}

// ---- TRACE switch -----------------------------------------------------------------------

QImage DrawSwitch(bool on) {
  const double w = 600;
  const double h = 300;
  Canvas c(w, h, ClassicPrinterLook().body);
  QPainter& p = c.p;
  const QRectF track(40, 80, 420, 140);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(8, 8, 8));
  p.drawPath(RoundRect(track, 70));
  // Knob.
  const QRectF knob(on ? 250 : 50, 50, 200, 200);
  SoftShadow(p, knob, 60, 16, 120, 8);
  QLinearGradient g(knob.topLeft(), knob.bottomLeft());
  g.setColorAt(0, QColor(222, 220, 214));
  g.setColorAt(1, QColor(130, 128, 122));
  p.setBrush(g);
  p.drawPath(RoundRect(knob, 60));
  p.setPen(QPen(QColor(90, 88, 84), 10));
  for (int i = 0; i < 3; ++i) {
    const double x = knob.left() + 70 + i * 30;
    p.drawLine(QPointF(x, knob.top() + 55), QPointF(x, knob.bottom() - 55));
  }
  // Indicator lamp.
  const QPointF lamp(530, 150);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(6, 6, 6));
  p.drawEllipse(lamp, 46, 46);
  if (on) {
    QRadialGradient r(lamp, 44);
    r.setColorAt(0, QColor(255, 190, 160));
    r.setColorAt(0.5, QColor(255, 40, 20));
    r.setColorAt(1, QColor(120, 10, 6));
    p.setBrush(r);
  } else {
    p.setBrush(QColor(50, 12, 10));
  }
  p.drawEllipse(lamp, 34, 34);
  return c.Finish();
}

}  // namespace

void DrawPrinterAndPanels(Output& out) {
  out.SaveBmp(DrawPrinter(ClassicPrinterLook()), "IMPR.BMP");
  out.SaveBmp(DrawPanel(), "PANNEAU.BMP");
  out.SaveBmp(DrawCard(), "carte.bmp");
  for (int i = 0; i < 8; ++i) out.SaveBmp(DrawWaitFrame(i), "w" + std::to_string(i + 1) + ".bmp");
  out.SaveBmp(DrawSwitch(true), "on.bmp");
  out.SaveBmp(DrawSwitch(false), "off.bmp");
}

}  // namespace art
