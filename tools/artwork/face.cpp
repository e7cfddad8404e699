// The calculator face in a style (face.h), and the built-in skins drawn in theirs: for the
// algebraic keyboard "ti581.bmp" .. "ti584.bmp", for the RPN keyboard "ti58rpn1.bmp" ..
// "ti58rpn4.bmp". The pictures of every face:
//   1  the upper body with the display window and the card reader channel (5305 x 8640 twips;
//      below 1980 it continues as the keyboard plate, so a keyboard placed lower still sits
//      on the body);
//   2  the keyboard (5305 x 6600 twips, placed at top 1980 of the body);
//   3  the cover laid over a user key A..E and its label (705 x 695 twips);
//   4  the program's own 3rd key, shown left of row 1 (405 x 435 twips).
#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>
#include <string>

#include "art.h"
#include "face.h"
#include "keys.h"

namespace art {
namespace {

constexpr double kFaceWidth = 5305;
constexpr double kBodyHeight = 8640;
constexpr double kKeyboardTop = 1980;
constexpr double kKeyboardHeight = 6600;

KeyColours ColoursOf(const FaceStyle& style, KeyKind kind) {
  switch (kind) {
    case KeyKind::Digit:
      return style.digit;
    case KeyKind::Accent:
      return style.accent;
    case KeyKind::Second:
      return style.second;
    case KeyKind::User:
    case KeyKind::Function:
      break;
  }
  return style.function;
}

// ---- Legends ---------------------------------------------------------------------------

struct Run {
  QString text;
  bool super = false;
  bool bar = false;
};

std::vector<Run> ParseLegend(const QString& s) {
  std::vector<Run> runs;
  for (int i = 0; i < s.size(); ++i) {
    const QChar c = s[i];
    if ((c == '^' || c == '~') && i + 1 < s.size()) {
      Run r;
      r.text = QString(s[i + 1]);
      r.super = c == '^';
      r.bar = c == '~';
      runs.push_back(r);
      ++i;
      continue;
    }
    if (runs.empty() || runs.back().super || runs.back().bar) runs.push_back({});
    runs.back().text += c;
  }
  return runs;
}

// Draws a legend centred on cx with its baseline at `baseline`; the font shrinks
// horizontally when the legend is wider than `maxWidth`.
void DrawLegend(QPainter& p, const QString& legend, double size, bool bold, double cx, double baseline,
                QColor colour, double maxWidth, double squeeze = 1.0) {
  const std::vector<Run> runs = ParseLegend(legend);
  const QFont normal = SansFont(size, bold);
  const QFont small = SansFont(size * 0.64, bold);
  double width = 0;
  for (const Run& r : runs) width += TextWidth(r.super ? small : normal, r.text);
  double sx = squeeze;
  if (width * sx > maxWidth) sx = maxWidth / width;
  p.save();
  p.translate(cx, baseline);
  p.scale(sx, 1);
  double x = -width / 2;
  p.setPen(colour);
  for (const Run& r : runs) {
    const QFont& f = r.super ? small : normal;
    p.setFont(f);
    const double y = r.super ? -size * 0.42 : 0;
    p.drawText(QPointF(x, y), r.text);
    const double w = TextWidth(f, r.text);
    if (r.bar) {
      p.save();
      p.setPen(QPen(colour, size * 0.08));
      const double top = -size * 0.60;
      p.drawLine(QPointF(x + w * 0.12, top), QPointF(x + w * 0.88, top));
      p.restore();
    }
    x += w;
  }
  p.restore();
}

// ---- Surfaces ---------------------------------------------------------------------------

void FillPlate(QPainter& p, const FaceStyle& style, const QRectF& r) {
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, style.plate);
  g.setColorAt(1, style.plateLow);
  p.setPen(Qt::NoPen);
  p.setBrush(g);
  p.drawPath(RoundRect(r, 90));
  // Bevel: light upper edge, dark lower edge.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 28), 12));
  p.drawPath(RoundRect(r.adjusted(6, 6, -6, -6), 84));
  p.setPen(QPen(QColor(0, 0, 0, 140), 14));
  p.drawLine(QPointF(r.left() + 90, r.bottom() - 7), QPointF(r.right() - 90, r.bottom() - 7));
}

void FillBody(QPainter& p, const FaceStyle& style, double w, double h) {
  QLinearGradient g(0, 0, 0, h);
  g.setColorAt(0, style.bodyTop);
  g.setColorAt(1, style.bodyBottom);
  p.fillRect(QRectF(0, 0, w, h), g);
}

// The keyboard plate of the keyboard picture, drawn at `dy` (0 in the keyboard picture, the
// keyboard's top in the body picture).
void DrawKeyboardPlate(QPainter& p, const FaceStyle& style, double dy) {
  FillPlate(p, style, QRectF(70, dy + 30, kFaceWidth - 140, kKeyboardHeight - 80));
}

void DrawKey(QPainter& p, const QRectF& r, const KeyColours& c, const QString& legend) {
  SoftShadow(p, r.adjusted(6, 10, -6, 0), 70, 38, 150, 26);
  p.setPen(Qt::NoPen);
  // Skirt: the key's sides, darker towards the front.
  QLinearGradient skirt(r.topLeft(), r.bottomLeft());
  skirt.setColorAt(0, Shade(c.skirt, 1.25));
  skirt.setColorAt(1, Shade(c.skirt, 0.7));
  p.setBrush(skirt);
  p.drawPath(RoundRect(r, 72));
  // Cap: the top face, lit from above.
  const QRectF cap = r.adjusted(38, 20, -38, -70);
  QLinearGradient top(cap.topLeft(), cap.bottomLeft());
  top.setColorAt(0, Shade(c.capTop, 1.08));
  top.setColorAt(0.5, c.capTop);
  top.setColorAt(1, c.capBottom);
  p.setBrush(top);
  p.drawPath(RoundRect(cap, 52));
  // A soft sheen on the upper half of the cap and a thin lit rim.
  QLinearGradient sheen(cap.topLeft(), QPointF(cap.left(), cap.center().y()));
  sheen.setColorAt(0, QColor(255, 255, 255, 34));
  sheen.setColorAt(1, QColor(255, 255, 255, 0));
  p.setBrush(sheen);
  p.drawPath(RoundRect(cap.adjusted(10, 6, -10, -cap.height() / 2), 40));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 40), 8));
  p.drawPath(RoundRect(cap.adjusted(4, 4, -4, -4), 48));
  // Legend, centred on the cap.
  const QString text = legend;
  const int glyphs = static_cast<int>(text.size());
  double size = 150;
  if (glyphs <= 1) size = 200;
  if (text == "+/\u2212" || text == "x^2" || text == "y^x" || text == "1/x") size = 165;
  if (glyphs >= 5) size = 128;
  const bool bold = true;
  const double baseline = cap.center().y() + size * 0.36;
  // Light legends stand out of a dark cap with a shadow; dark ones on a light cap need none.
  if (c.legend.lightness() > 128) {
    DrawLegend(p, text, size, bold, cap.center().x() + 4, baseline + 8, QColor(0, 0, 0, 110), cap.width() - 70, 0.94);
  }
  DrawLegend(p, text, size, bold, cap.center().x(), baseline, c.legend, cap.width() - 70, 0.94);
}

QRectF KeyRect(int row, int column) {
  return QRectF(kKeyLeft + kKeyPitchX * column, kKeyTop + kKeyPitchY * row, kKeyWidth, kKeyHeight);
}

void DrawLampWell(QPainter& p, const LampPlace& l) {
  const QRectF r(l.left - 14, l.top - 14, l.width + 28, l.height + 28);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(6, 5, 5));
  p.drawPath(RoundRect(r, 22));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 30), 7));
  p.drawLine(QPointF(r.left() + 16, r.bottom() + 2), QPointF(r.right() - 16, r.bottom() + 2));
  p.setPen(QPen(QColor(0, 0, 0, 160), 7));
  p.drawLine(QPointF(r.left() + 16, r.top() - 2), QPointF(r.right() - 16, r.top() - 2));
}

// Row 0: a recessed window above A..E in which the 2nd legends A'..E' (and a program's key
// labels) show.
void DrawLabelWindow(QPainter& p) {
  const QRectF r(545, 188, 4215, 280);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(9, 8, 8));
  p.drawPath(RoundRect(r, 40));
  QLinearGradient shade(r.topLeft(), QPointF(r.left(), r.top() + 70));
  shade.setColorAt(0, QColor(0, 0, 0, 200));
  shade.setColorAt(1, QColor(0, 0, 0, 0));
  p.setBrush(shade);
  p.drawPath(RoundRect(r, 40));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 34), 8));
  p.drawPath(RoundRect(r.adjusted(-8, -8, 8, 8), 46));
}

void DrawWordmark(QPainter& p, const FaceStyle& style, double cx, double baseline, double size) {
  const QString& mark = style.keyboardMark;
  DrawCentredText(p, mark, SansFont(size, true), cx, baseline + 6, QColor(0, 0, 0, 150), 0.9);
  DrawCentredText(p, mark, SansFont(size, true), cx, baseline, style.keyboardMarkInk, 0.9);
}

QImage DrawKeyboard(const FaceStyle& style) {
  const bool rpn = style.rpn;
  Canvas c(kFaceWidth, kKeyboardHeight, style.bodyBottom);
  QPainter& p = c.p;
  FillBody(p, style, kFaceWidth, kKeyboardHeight);
  DrawKeyboardPlate(p, style, 0);
  p.end();
  AddGrain(c.image, c.image.rect(), style.grainAmount, style.grainStreak, style.keyboardSeed);
  BeginTwips(p, c.image);

  DrawLabelWindow(p);
  for (const LampPlace& l : kLampPlaces) DrawLampWell(p, l);

  for (int row = 0; row < kKeyRows; ++row) {
    for (int col = 0; col < kKeyColumns; ++col) {
      const KeyArt k = rpn ? RpnLegend(row, col) : AosKeys()[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
      const QRectF r = KeyRect(row, col);
      DrawKey(p, r, ColoursOf(style, k.kind), QString::fromUtf8(k.primary));
      const QString second = QString::fromUtf8(k.second);
      if (second.isEmpty()) continue;
      if (row == 0) {
        DrawLegend(p, second, 150, true, r.center().x(), 385, style.labelWindowInk, 500);
      } else {
        // In the gap above the key, baseline 72 twips above the key's top; "Fix" moves right
        // to make room for its lamp and digit.
        const double shift = (row == 4 && col == 2) ? 60 : 0;
        DrawLegend(p, second, 128, false, r.center().x() + shift, r.top() - 72, style.secondInk, 520, 0.92);
      }
    }
  }
  DrawWordmark(p, style, kFaceWidth / 2, 6490, 100);
  return c.Finish();
}

QImage DrawBody(const FaceStyle& style) {
  Canvas c(kFaceWidth, kBodyHeight, style.bodyTop);
  QPainter& p = c.p;
  FillBody(p, style, kFaceWidth, kBodyHeight);
  DrawKeyboardPlate(p, style, kKeyboardTop);
  p.end();
  AddGrain(c.image, c.image.rect(), style.grainAmount, style.grainStreak, style.bodySeed);
  BeginTwips(p, c.image);

  // Outer bevel of the body.
  p.setPen(QPen(QColor(255, 255, 255, 26), 16));
  p.drawLine(QPointF(0, 8), QPointF(kFaceWidth, 8));
  p.setPen(QPen(QColor(255, 255, 255, 14), 16));
  p.drawLine(QPointF(8, 0), QPointF(8, kBodyHeight));
  p.setPen(QPen(QColor(0, 0, 0, 90), 16));
  p.drawLine(QPointF(kFaceWidth - 8, 0), QPointF(kFaceWidth - 8, kBodyHeight));

  // Display bezel: a black glossy panel around the display window, with room above the
  // digits for the position numbers and below them for the indicator labels (top 1205).
  const QRectF bezel(150, 110, 5010, 1300);
  SoftShadow(p, bezel, 90, 30, 110, 10);
  QLinearGradient bg(bezel.topLeft(), bezel.bottomLeft());
  bg.setColorAt(0, QColor(22, 21, 21));
  bg.setColorAt(0.15, style.bezel);
  bg.setColorAt(1, QColor(7, 6, 6));
  p.setPen(Qt::NoPen);
  p.setBrush(bg);
  p.drawPath(RoundRect(bezel, 90));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 36), 8));
  p.drawPath(RoundRect(bezel.adjusted(4, 4, -4, -4), 86));

  // The display window: deep tinted glass whose centre is as black as the glyph cells.
  const QRectF window(260, 330, 4740, 850);
  p.setPen(Qt::NoPen);
  p.setBrush(style.glass);
  p.drawPath(RoundRect(window, 40));
  QLinearGradient glassTop(window.topLeft(), QPointF(window.left(), window.top() + 90));
  glassTop.setColorAt(0, style.glassHigh);
  glassTop.setColorAt(1, QColor(0, 0, 0));
  p.setBrush(glassTop);
  p.drawPath(RoundRect(window.adjusted(22, 22, -22, -22), 30));
  p.setBrush(Qt::black);
  p.drawRect(window.adjusted(60, 80, -60, -40));
  // Glass edge and a faint reflection along the upper rim.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(style.glassEdge, 8));
  p.drawPath(RoundRect(window.adjusted(3, 3, -3, -3), 38));
  p.setPen(QPen(QColor(255, 255, 255, 22), 6));
  p.drawLine(QPointF(window.left() + 60, window.top() + 14), QPointF(window.right() - 60, window.top() + 14));

  // Name on the bezel, above the run indicator.
  DrawCentredText(p, style.bezelMark, SansFont(92, true), 760, 268, style.markInk, 0.95);

  // Card reader channel across the body; the card enters from the right edge.
  const QRectF channel(90, 1450, kFaceWidth - 90, 460);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(17, 15, 14));
  p.drawPath(RoundRect(channel.adjusted(0, 0, 200, 0), 60));
  QLinearGradient inner(channel.topLeft(), channel.bottomLeft());
  inner.setColorAt(0, QColor(0, 0, 0, 170));
  inner.setColorAt(0.25, QColor(0, 0, 0, 0));
  inner.setColorAt(0.85, QColor(0, 0, 0, 0));
  inner.setColorAt(1, QColor(255, 255, 255, 24));
  p.setBrush(inner);
  p.drawPath(RoundRect(channel.adjusted(0, 0, 200, 0), 60));
  // The slot itself.
  const double slotY = channel.center().y();
  p.setBrush(QColor(0, 0, 0));
  p.drawPath(RoundRect(QRectF(260, slotY - 22, kFaceWidth, 44), 22));
  p.setPen(QPen(QColor(255, 255, 255, 30), 6));
  p.drawLine(QPointF(280, slotY + 28), QPointF(kFaceWidth, slotY + 28));
  // A small arrow at the slot's inner end.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(120, 116, 110));
  QPainterPath arrow;
  arrow.moveTo(160, slotY);
  arrow.lineTo(220, slotY - 40);
  arrow.lineTo(220, slotY + 40);
  arrow.closeSubpath();
  p.drawPath(arrow);
  return c.Finish();
}

// The cover over a user key: a blank plate of the keyboard's colour.
QImage DrawCover(const FaceStyle& style) {
  Canvas c(kCoverWidth, kCoverHeight, style.plate);
  QPainter& p = c.p;
  const QRectF r(0, 0, kCoverWidth, kCoverHeight);
  QLinearGradient g(r.topLeft(), r.bottomLeft());
  g.setColorAt(0, style.plate);
  g.setColorAt(1, style.plateLow);
  p.fillRect(r, g);
  const QRectF plate = r.adjusted(26, 22, -26, -30);
  SoftShadow(p, plate, 50, 20, 90, 10);
  QLinearGradient face(plate.topLeft(), plate.bottomLeft());
  face.setColorAt(0, style.coverTop);
  face.setColorAt(1, style.coverBottom);
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawPath(RoundRect(plate, 50));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(255, 255, 255, 30), 8));
  p.drawPath(RoundRect(plate.adjusted(4, 4, -4, -4), 46));
  p.end();
  AddGrain(c.image, c.image.rect(), style.grainAmount, style.grainStreak, style.coverSeed);
  return c.image;
}

// The 3rd key: a key in the third layer's blue on the keyboard plate.
QImage DrawThirdKey(const FaceStyle& style) {
  Canvas c(kThirdKeyWidth, kThirdKeyHeight, style.plate);
  QPainter& p = c.p;
  const QRectF all(0, 0, kThirdKeyWidth, kThirdKeyHeight);
  QLinearGradient g(all.topLeft(), all.bottomLeft());
  g.setColorAt(0, style.plate);
  g.setColorAt(1, Mix(style.plate, style.plateLow, 0.2));
  p.fillRect(all, g);
  DrawKey(p, all.adjusted(22, 4, -22, -14), style.third, QStringLiteral("3rd"));
  return c.Finish();
}

}  // namespace

FaceStyle BuiltInFaceStyle(bool rpn) {
  const QColor legendLight(244, 240, 232);
  const QColor legendDark(34, 28, 22);
  const QColor gold(226, 182, 80);
  FaceStyle s;
  s.rpn = rpn;
  s.bodyTop = QColor(46, 41, 37);
  s.bodyBottom = QColor(34, 30, 27);
  s.plate = QColor(25, 23, 22);
  s.plateLow = QColor(20, 19, 18);
  s.bezel = QColor(12, 11, 11);
  s.glass = QColor(30, 4, 4);
  s.glassHigh = QColor(62, 12, 10);
  s.glassEdge = QColor(120, 30, 26, 120);
  s.secondInk = gold;
  s.labelWindowInk = gold;
  s.markInk = s.keyboardMarkInk = QColor(176, 172, 166);
  s.function = {QColor(66, 61, 57), QColor(44, 41, 38), QColor(22, 20, 19), legendLight};
  s.digit = {QColor(150, 144, 134), QColor(118, 112, 104), QColor(70, 66, 61), legendLight};
  s.accent = {QColor(184, 112, 52), QColor(150, 84, 34), QColor(86, 46, 18), legendLight};
  s.second = {QColor(236, 192, 84), QColor(206, 158, 52), QColor(120, 88, 24), legendDark};
  s.third = {QColor(118, 196, 226), QColor(78, 160, 196), QColor(30, 74, 96), legendDark};
  s.coverTop = QColor(40, 37, 35);
  s.coverBottom = QColor(28, 26, 24);
  s.bodySeed = rpn ? 11u : 10u;
  s.keyboardSeed = rpn ? 21u : 20u;
  s.coverSeed = 30u;
  s.bezelMark = rpn ? QStringLiteral("KORVA 59 \u00B7 RPN") : QStringLiteral("KORVA 59");
  s.keyboardMark = rpn ? QStringLiteral("K O R V A   5 9   R P N") : QStringLiteral("K O R V A   5 9");
  return s;
}

void DrawFacePictures(Output& out, const FaceStyle& style, const std::string& base) {
  out.SaveBmp(DrawBody(style), base + "1.bmp");
  out.SaveBmp(DrawKeyboard(style), base + "2.bmp");
  out.SaveBmp(DrawCover(style), base + "3.bmp");
  out.SaveBmp(DrawThirdKey(style), base + "4.bmp");
}

void DrawBuiltInSkins(Output& out) {
  for (const bool rpn : {false, true}) DrawFacePictures(out, BuiltInFaceStyle(rpn), rpn ? "ti58rpn" : "ti58");
}

}  // namespace art
