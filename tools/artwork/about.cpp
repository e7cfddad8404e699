// The two pictures of the About page, on the page's dark grey:
//   "about_calc.bmp"  Picture22, a small programmable calculator seen from above, its LED
//                     display lit (720 x 720 twips);
//   "about_card.bmp"  Picture32, a magnetic program card leaving the card reader, with a
//                     strip of printer paper behind it (1260 x 1260 twips).
#include <QLinearGradient>

#include <string>

#include "art.h"

namespace art {
namespace {

const QColor kPageBack(64, 64, 64);
const QColor kBody(34, 31, 29);
const QColor kLed(255, 44, 24);

QImage DrawCalculator() {
  const double size = 720;
  Canvas c(size, size, kPageBack);
  QPainter& p = c.p;
  const QRectF body(150, 30, 420, 660);
  SoftShadow(p, body, 40, 24, 110, 12);
  QLinearGradient g(body.topLeft(), body.bottomRight());
  g.setColorAt(0, Shade(kBody, 1.5));
  g.setColorAt(1, kBody);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(RoundRect(body, 40));
  // The display window and its red digits.
  const QRectF display(190, 70, 340, 110);
  p.setBrush(QColor(12, 4, 4));
  p.drawPath(RoundRect(display, 14));
  DrawCentredText(p, QStringLiteral("59."), SansFont(80, true), display.center().x(), display.bottom() - 24, kLed);
  // Five columns of keys, the top rows lighter, the digit keys pale.
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 5; ++col) {
      const QRectF key(190 + col * 70, 215 + row * 58, 54, 38);
      QColor face = row < 3 ? QColor(92, 86, 80) : (col > 0 && col < 4 && row > 3) ? QColor(214, 208, 196)
                                                                                  : QColor(58, 54, 51);
      p.setBrush(Shade(face, 0.6));
      p.drawPath(RoundRect(key.translated(0, 5), 9));
      p.setBrush(face);
      p.drawPath(RoundRect(key, 9));
    }
  }
  return c.Finish();
}

QImage DrawCardAndPaper() {
  const double size = 1260;
  Canvas c(size, size, kPageBack);
  QPainter& p = c.p;
  // A strip of printer paper rising on the left, printed with a short column of results.
  const QRectF paper(120, 60, 420, 1140);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(246, 244, 236));
  p.drawRect(paper);
  p.setBrush(QColor(0, 0, 0, 30));
  p.drawRect(QRectF(paper.right() - 14, paper.top(), 14, paper.height()));
  const char* lines[] = {"3.1415927", "2.7182818", "1.4142136", "  1000.", "     42.", "-0.5"};
  const QFont mono = SansFont(62, false);
  double y = 170;
  for (const char* line : lines) {
    const QString text = QString::fromLatin1(line);
    const double w = TextWidth(mono, text);
    p.setFont(mono);
    p.setPen(QColor(70, 70, 90));
    p.drawText(QPointF(paper.right() - 40 - w, y), text);
    y += 110;
  }
  // The magnetic card lies across it, tilted, leaving the reader slot at the bottom.
  p.save();
  p.translate(760, 640);
  p.rotate(-28);
  const QRectF card(-170, -520, 340, 1040);
  SoftShadow(p, card, 20, 30, 140, 14);
  QLinearGradient g(card.topLeft(), card.topRight());
  g.setColorAt(0, QColor(238, 234, 222));
  g.setColorAt(1, QColor(214, 208, 194));
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(RoundRect(card, 20));
  // The brown magnetic stripe along one edge and the red band of the label.
  p.setBrush(QColor(96, 62, 36));
  p.drawRect(QRectF(card.right() - 80, card.top() + 30, 46, card.height() - 60));
  p.setBrush(QColor(176, 30, 24));
  p.drawRect(QRectF(card.left() + 30, card.top() + 60, 180, 120));
  p.setPen(QPen(QColor(120, 116, 108), 8));
  for (int i = 0; i < 5; ++i) {
    const double ly = card.top() + 260 + i * 150;
    p.drawLine(QPointF(card.left() + 40, ly), QPointF(card.right() - 110, ly));
  }
  p.restore();
  // The reader: a dark slot across the bottom of the picture.
  const QRectF reader(0, 1060, size, 200);
  QLinearGradient r(reader.topLeft(), reader.bottomLeft());
  r.setColorAt(0, QColor(58, 54, 51));
  r.setColorAt(1, kBody);
  p.setPen(Qt::NoPen);
  p.setBrush(r);
  p.drawRect(reader);
  p.setBrush(QColor(8, 8, 8));
  p.drawRect(QRectF(260, 1090, 760, 34));
  return c.Finish();
}

}  // namespace

void DrawAboutPictures(Output& out) {
  out.SaveBmp(DrawCalculator(), "about_calc.bmp");
  out.SaveBmp(DrawCardAndPaper(), "about_card.bmp");
}

}  // namespace art
