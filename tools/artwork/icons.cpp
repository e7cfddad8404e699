// The button pictures: "module.ico" (library module slot), "config.ico" (module parameters),
// "tilogo.ico" (the program's own mark, which opens the theme menu), "son_yes.ico" and
// "son_no.ico" (sound on and off), and the printer's "cut.ico", "stop.ico", "trace.ico" and
// "advance.ico". Each icon holds a 32 x 32 picture first (the size the window shows) and a
// 64 x 64 one for high-density screens, drawn from the same geometry, with transparency.
// The same mark, 24 x 24 on white, is "doclogo.bmp", the logo in the footer of the enhanced
// documentation report; from 16 x 16 to 256 x 256 it is "korva.ico", the program's icon for
// its windows, the task bar and the tray (a theme may change "tilogo.ico", never this one).
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "art.h"

namespace art {
namespace {

using IconPainter = std::function<void(QPainter&)>;  // draws in a 32 x 32 box

QImage RenderIcon(const IconPainter& draw, int size) {
  QImage img(size, size, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / 32.0, size / 32.0);
  draw(p);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

QLinearGradient Vertical(double top, double bottom, QColor a, QColor b) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

const QColor kInk(40, 36, 34);

void Module(QPainter& p) {
  p.setPen(QPen(QColor(20, 18, 17), 1));
  p.setBrush(Vertical(4, 28, QColor(96, 90, 84), QColor(52, 48, 45)));
  p.drawPath(RoundRect(QRectF(6, 3.5, 20, 22), 3));
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(6, 14, QColor(236, 232, 222), QColor(196, 192, 182)));
  p.drawRect(QRectF(9, 6.5, 14, 8));
  p.setBrush(QColor(190, 60, 40));
  p.drawRect(QRectF(9, 6.5, 14, 2));
  // Gold contacts.
  p.setBrush(Vertical(25, 29, QColor(246, 208, 110), QColor(180, 132, 40)));
  for (int i = 0; i < 5; ++i) p.drawRect(QRectF(8.5 + i * 3.2, 25.5, 2, 3.5));
  p.setBrush(QColor(30, 28, 26));
  p.drawRect(QRectF(9, 18, 14, 3));
}

QPainterPath Gear(QPointF c, double outer, double inner, int teeth) {
  QPainterPath path;
  for (int i = 0; i < teeth * 4; ++i) {
    const double a = i * std::numbers::pi * 2 / (teeth * 4);
    const double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
    const QPointF pt(c.x() + std::cos(a) * r, c.y() + std::sin(a) * r);
    if (i == 0) path.moveTo(pt);
    else path.lineTo(pt);
  }
  path.closeSubpath();
  QPainterPath hole;
  hole.addEllipse(c, inner * 0.42, inner * 0.42);
  return path.subtracted(hole);
}

void Config(QPainter& p) {
  p.setPen(QPen(QColor(36, 34, 32), 1));
  p.setBrush(Vertical(3, 29, QColor(214, 212, 206), QColor(128, 126, 120)));
  p.drawPath(Gear(QPointF(16, 16), 13.5, 10, 8));
}

void Logo(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(1, 31, QColor(58, 52, 48), QColor(26, 23, 21)));
  p.drawPath(RoundRect(QRectF(1, 1, 30, 30), 7));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 50), 1));
  p.drawPath(RoundRect(QRectF(1.5, 1.5, 29, 29), 6.5));
  // A red LED "K" made of segments, leaning like the display's figures.
  p.save();
  p.translate(16, 16);
  p.shear(-0.12, 0);
  QPen glow(QColor(255, 40, 20, 90), 6, Qt::SolidLine, Qt::RoundCap);
  QPen led(QColor(255, 52, 30), 3.2, Qt::SolidLine, Qt::RoundCap);
  const QLineF strokes[] = {QLineF(-6, -10, -6, -1), QLineF(-6, 1, -6, 10), QLineF(-4.5, 0, 0, 0),
                            QLineF(1.5, -1.5, 7, -10), QLineF(1.5, 1.5, 7, 10)};
  for (const QPen& pen : {glow, led}) {
    p.setPen(pen);
    for (const QLineF& l : strokes) p.drawLine(l);
  }
  p.restore();
}

void Speaker(QPainter& p) {
  p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Vertical(8, 24, QColor(210, 208, 202), QColor(140, 138, 132)));
  QPainterPath s;
  s.moveTo(4, 12);
  s.lineTo(10, 12);
  s.lineTo(17, 5.5);
  s.lineTo(17, 26.5);
  s.lineTo(10, 20);
  s.lineTo(4, 20);
  s.closeSubpath();
  p.drawPath(s);
}

void SoundOn(QPainter& p) {
  Speaker(p);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 120, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawArc(QRectF(13, 10, 10, 12), -50 * 16, 100 * 16);
  p.drawArc(QRectF(12, 6, 16, 20), -50 * 16, 100 * 16);
}

void SoundOff(QPainter& p) {
  Speaker(p);
  p.setPen(QPen(QColor(200, 40, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(20.5, 11.5), QPointF(28, 20.5));
  p.drawLine(QPointF(28, 11.5), QPointF(20.5, 20.5));
}

void Cut(QPainter& p) {
  // Scissors: two blades crossing at a pivot, two finger loops below.
  p.setPen(Qt::NoPen);
  p.setBrush(Vertical(2, 20, QColor(236, 236, 232), QColor(150, 150, 146)));
  QPainterPath blades;
  blades.moveTo(9.5, 2.5);
  blades.lineTo(12, 2.5);
  blades.lineTo(18.5, 19);
  blades.lineTo(16.5, 20);
  blades.closeSubpath();
  blades.moveTo(22.5, 2.5);
  blades.lineTo(20, 2.5);
  blades.lineTo(13.5, 19);
  blades.lineTo(15.5, 20);
  blades.closeSubpath();
  p.drawPath(blades);
  p.setPen(QPen(QColor(70, 70, 68), 0.8));
  p.setBrush(Qt::NoBrush);
  p.drawPath(blades);
  p.setPen(QPen(QColor(196, 48, 36), 3));
  p.drawEllipse(QPointF(11, 24.5), 4, 4);
  p.drawEllipse(QPointF(21, 24.5), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 60, 58));
  p.drawEllipse(QPointF(16, 16.2), 1.4, 1.4);
}

void Stop(QPainter& p) {
  p.setPen(QPen(QColor(110, 16, 10), 1));
  QRadialGradient g(QPointF(13, 11), 18);
  g.setColorAt(0, QColor(255, 110, 90));
  g.setColorAt(0.5, QColor(222, 40, 26));
  g.setColorAt(1, QColor(150, 20, 12));
  p.setBrush(g);
  QPainterPath oct;
  for (int i = 0; i < 8; ++i) {
    const double a = (22.5 + 45 * i) * std::numbers::pi / 180;
    const QPointF pt(16 + std::cos(a) * 14.5, 16 + std::sin(a) * 14.5);
    if (i == 0) oct.moveTo(pt);
    else oct.lineTo(pt);
  }
  oct.closeSubpath();
  p.drawPath(oct);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255));
  p.drawRoundedRect(QRectF(10.5, 10.5, 11, 11), 1.5, 1.5);
}

void Paper(QPainter& p, double top) {
  p.setPen(QPen(QColor(110, 108, 104), 1));
  p.setBrush(QColor(252, 251, 246));
  p.drawRect(QRectF(7.5, top, 17, 30 - top));
  p.setPen(QPen(QColor(120, 120, 130), 1.2));
  for (double y = top + 4; y < 28; y += 3.5) p.drawLine(QPointF(10.5, y), QPointF(y > 20 ? 18 : 21.5, y));
}

void Trace(QPainter& p) {
  Paper(p, 2.5);
  // Footsteps of a traced run: a column of small arrows down the tape, and a gear.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(36, 34, 32));
  p.drawPath(Gear(QPointF(22.5, 22.5), 8, 6, 7));
  p.setBrush(QColor(230, 180, 70));
  p.drawEllipse(QPointF(22.5, 22.5), 2.2, 2.2);
}

void Advance(QPainter& p) {
  Paper(p, 9);
  p.setPen(QPen(QColor(20, 110, 50), 1));
  p.setBrush(Vertical(1, 14, QColor(90, 210, 120), QColor(30, 140, 70)));
  QPainterPath arrow;
  arrow.moveTo(16, 1);
  arrow.lineTo(24, 9.5);
  arrow.lineTo(19, 9.5);
  arrow.lineTo(19, 15);
  arrow.lineTo(13, 15);
  arrow.lineTo(13, 9.5);
  arrow.lineTo(8, 9.5);
  arrow.closeSubpath();
  p.drawPath(arrow);
}

}  // namespace

void DrawButtonPictures(Output& out) {
  const std::pair<const char*, IconPainter> icons[] = {
      {"module.ico", Module}, {"config.ico", Config}, {"tilogo.ico", Logo},   {"son_yes.ico", SoundOn},
      {"son_no.ico", SoundOff}, {"cut.ico", Cut},     {"stop.ico", Stop},     {"trace.ico", Trace},
      {"advance.ico", Advance},
  };
  for (const auto& [name, draw] : icons) {
    out.SaveBytes(IcoFile({RenderIcon(draw, 32), RenderIcon(draw, 64)}), name);
  }
  QImage logo(24, 24, QImage::Format_RGB32);
  logo.fill(Qt::white);
  QPainter p(&logo);
  p.drawImage(0, 0, RenderIcon(Logo, 24));
  p.end();
  out.SaveBmp(logo, "doclogo.bmp");
  std::vector<QImage> sizes;
  for (int size : {16, 24, 32, 48, 64, 128, 256}) sizes.push_back(RenderIcon(Logo, size));
  out.SaveBytes(IcoFile(sizes), "korva.ico");
}

}  // namespace art
