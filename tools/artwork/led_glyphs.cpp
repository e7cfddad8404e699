// The three built-in LED glyph sets (red R, green V, grey G): ten digits, the blank and the 77
// letters and symbols of the display alphabet, the decimal point and the run indicator.
//
// A cell is 360 x 720 twips. The digits are classic slanted seven-segment figures; letters and
// symbols add the inner segments of a sixteen-segment figure (split top, middle and bottom
// bars, two centre verticals, four diagonals), and the few symbols that segments cannot draw
// are small dot-matrix figures. The seven outer segments stay faintly visible when unlit.
//
// The figure's bottom edge lies 590 twips below the cell top and its right edge well left of
// the cell's right edge, so the decimal point image (60 x 60, placed 130 twips above the cell
// bottom and 30 twips left of the cell's right edge) sits at the foot of the digit.
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "art.h"

namespace art {
namespace {

constexpr double kCellW = 360;
constexpr double kCellH = 720;

// Figure frame inside a cell, in twips.
constexpr double kTop = 150;     // top edge of the figure
constexpr double kBottom = 590;  // bottom edge (the point's foot)
constexpr double kLeft = 56;     // left edge at the bottom
constexpr double kWidth = 226;   // width of the figure
constexpr double kSlant = 0.12;  // rightward lean per twip of height
constexpr double kThick = 42;    // segment thickness
constexpr double kGap = 7;       // gap between neighbouring segments

struct LedColours {
  char prefix;
  QColor unlit, lit, hot, glow;
  double glowStrength;
};

const std::array<LedColours, 3> kSets = {{
    {'R', QColor(25, 4, 3), QColor(255, 38, 22), QColor(255, 168, 130), QColor(255, 34, 12), 0.85},
    {'V', QColor(4, 19, 8), QColor(44, 250, 104), QColor(200, 255, 210), QColor(24, 255, 86), 0.75},
    {'G', QColor(19, 19, 21), QColor(206, 210, 216), QColor(255, 255, 255), QColor(190, 198, 214), 0.55},
}};

// Maps figure coordinates (u across, v down from the figure top) to cell twips.
struct Frame {
  double left, top, height, width;
  QPointF operator()(double u, double v) const { return {left + u + (height - v) * kSlant, top + v}; }
};

const Frame kDigitFrame{kLeft, kTop, kBottom - kTop, kWidth};

// A bar with pointed ends from (u1, v1) to (u2, v2), `t` thick, in figure coordinates.
QPainterPath Bar(const Frame& f, double u1, double v1, double u2, double v2, double t) {
  const double du = u2 - u1;
  const double dv = v2 - v1;
  const double len = std::hypot(du, dv);
  const double ax = du / len;
  const double ay = dv / len;
  const double nx = -ay * t / 2;
  const double ny = ax * t / 2;
  const double tip = t / 2;
  QPainterPath path;
  path.moveTo(f(u1, v1));
  path.lineTo(f(u1 + ax * tip + nx, v1 + ay * tip + ny));
  path.lineTo(f(u2 - ax * tip + nx, v2 - ay * tip + ny));
  path.lineTo(f(u2, v2));
  path.lineTo(f(u2 - ax * tip - nx, v2 - ay * tip - ny));
  path.lineTo(f(u1 + ax * tip - nx, v1 + ay * tip - ny));
  path.closeSubpath();
  return path;
}

// A straight stroke with square-ish ends (for the diagonals), in figure coordinates.
QPainterPath Stroke(const Frame& f, double u1, double v1, double u2, double v2, double t) {
  const double du = u2 - u1;
  const double dv = v2 - v1;
  const double len = std::hypot(du, dv);
  const double nx = -dv / len * t / 2;
  const double ny = du / len * t / 2;
  QPainterPath path;
  path.moveTo(f(u1 + nx, v1 + ny));
  path.lineTo(f(u2 + nx, v2 + ny));
  path.lineTo(f(u2 - nx, v2 - ny));
  path.lineTo(f(u1 - nx, v1 - ny));
  path.closeSubpath();
  return path;
}

QPainterPath Dot(const Frame& f, double u, double v, double r) {
  QPainterPath path;
  path.addEllipse(f(u, v), r, r);
  return path;
}

// The spine of a segment (its centre line), for the hot core of a lit segment.
struct Segment {
  QPainterPath shape;
  QPointF spineFrom, spineTo;
};

// Every named element of a figure in `f`.
std::map<std::string, Segment> Elements(const Frame& f) {
  const double W = f.width;
  const double H = f.height;
  const double t = kThick;
  const double g = kGap;
  const double h2 = t / 2;
  const double midV = H / 2;
  const double midU = W / 2;
  std::map<std::string, Segment> e;
  auto bar = [&](const std::string& name, double u1, double v1, double u2, double v2, double thick) {
    e[name] = {Bar(f, u1, v1, u2, v2, thick), f(u1 + (u2 - u1) * 0.12, v1 + (v2 - v1) * 0.12),
               f(u2 - (u2 - u1) * 0.12, v2 - (v2 - v1) * 0.12)};
  };
  auto stroke = [&](const std::string& name, double u1, double v1, double u2, double v2, double thick) {
    e[name] = {Stroke(f, u1, v1, u2, v2, thick), f(u1 + (u2 - u1) * 0.15, v1 + (v2 - v1) * 0.15),
               f(u2 - (u2 - u1) * 0.15, v2 - (v2 - v1) * 0.15)};
  };
  // Outer ring and middle bar (the seven segments).
  bar("a", h2 + g, h2, W - h2 - g, h2, t);
  bar("d", h2 + g, H - h2, W - h2 - g, H - h2, t);
  bar("g", h2 + g, midV, W - h2 - g, midV, t);
  bar("f", h2, h2 + g, h2, midV - g, t);
  bar("e", h2, midV + g, h2, H - h2 - g, t);
  bar("b", W - h2, h2 + g, W - h2, midV - g, t);
  bar("c", W - h2, midV + g, W - h2, H - h2 - g, t);
  // Halves of the three bars.
  bar("a1", h2 + g, h2, midU - g / 2, h2, t);
  bar("a2", midU + g / 2, h2, W - h2 - g, h2, t);
  bar("d1", h2 + g, H - h2, midU - g / 2, H - h2, t);
  bar("d2", midU + g / 2, H - h2, W - h2 - g, H - h2, t);
  bar("g1", h2 + g, midV, midU - g / 2, midV, t);
  bar("g2", midU + g / 2, midV, W - h2 - g, midV, t);
  // Centre verticals.
  const double ti = t * 0.85;
  bar("i", midU, h2 + g + 6, midU, midV - g - 6, ti);
  bar("l", midU, midV + g + 6, midU, H - h2 - g - 6, ti);
  // Diagonals, from the inner corners to the centre.
  const double td = t * 0.8;
  const double iu1 = t * 0.8 + g;      // inner left
  const double iu2 = W - t * 0.8 - g;  // inner right
  const double iv1 = t * 0.8 + g;      // inner top
  const double iv2 = H - t * 0.8 - g;  // inner bottom
  const double cu1 = midU - td * 0.45;  // near the centre, beside the verticals
  const double cu2 = midU + td * 0.45;
  const double cv1 = midV - t * 0.42 - g;
  const double cv2 = midV + t * 0.42 + g;
  stroke("h", iu1, iv1, cu1, cv1, td);
  stroke("j", iu2, iv1, cu2, cv1, td);
  stroke("k", cu1, cv2, iu1, iv2, td);
  stroke("m", cu2, cv2, iu2, iv2, td);
  // Dots: the letter point (bottom right), a low centre dot and the two dots of a colon.
  const double r = t * 0.62;
  e["dp"] = {Dot(f, W + r + 12, H - r, r), f(W + r + 12, H - r), f(W + r + 12, H - r)};
  e["p"] = {Dot(f, midU, H - r, r), f(midU, H - r), f(midU, H - r)};
  e["pu"] = {Dot(f, midU, H * 0.27, r), f(midU, H * 0.27), f(midU, H * 0.27)};
  e["pl"] = {Dot(f, midU, H * 0.73, r), f(midU, H * 0.73), f(midU, H * 0.73)};
  return e;
}

// A glyph: either segment names, or a 5 x 7 dot matrix (rows top to bottom, '#' lit).
struct GlyphDrawing {
  std::string segments;            // blank-separated element names
  std::vector<std::string> matrix;  // empty unless a dot-matrix figure
};

GlyphDrawing Seg(const char* s) { return {s, {}}; }
GlyphDrawing Dots(std::vector<std::string> rows) { return {"", std::move(rows)}; }

const GlyphDrawing& DigitSpec(int d) {
  static const std::array<GlyphDrawing, 10> digits = {
      Seg("a b c d e f"), Seg("b c"),       Seg("a b g e d"),   Seg("a b g c d"),     Seg("f g b c"),
      Seg("a f g c d"),   Seg("a f g e d c"), Seg("a b c"),     Seg("a b c d e f g"), Seg("a b c d f g"),
  };
  return digits[static_cast<std::size_t>(d)];
}

// Shapes of the letters and symbols of the display alphabet.
std::map<char32_t, GlyphDrawing> SymbolShapes() {
  std::map<char32_t, GlyphDrawing> s;
  s[U'A'] = Seg("a b c e f g");
  s[U'B'] = Seg("a b c d i l g2");
  s[U'C'] = Seg("a d e f");
  s[U'D'] = Seg("a b c d i l");
  s[U'E'] = Seg("a d e f g1");
  s[U'F'] = Seg("a e f g1");
  s[U'G'] = Seg("a c d e f g2");
  s[U'H'] = Seg("b c e f g");
  s[U'I'] = Seg("a d i l");
  s[U'J'] = Seg("b c d e");
  s[U'K'] = Seg("e f g1 j m");
  s[U'L'] = Seg("d e f");
  s[U'M'] = Seg("b c e f h j");
  s[U'N'] = Seg("b c e f h m");
  s[U'O'] = Seg("a b c d e f");
  s[U'P'] = Seg("a b e f g");
  s[U'Q'] = Seg("a b c d e f m");
  s[U'R'] = Seg("a b e f g m");
  s[U'S'] = Seg("a f g c d");
  s[U'T'] = Seg("a i l");
  s[U'U'] = Seg("b c d e f");
  s[U'V'] = Seg("e f k j");
  s[U'W'] = Seg("b c e f k m");
  s[U'X'] = Seg("h j k m");
  s[U'Y'] = Seg("h j l");
  s[U'Z'] = Seg("a d j k");
  s[U'?'] = Seg("a b g2 l");
  s[U'!'] = Seg("i p");
  s[U'*'] = Seg("g1 g2 h i j k l m");
  s[U'-'] = Seg("g");
  s[U'.'] = Seg("dp");
  s[U'+'] = Seg("g1 g2 i l");
  s[U'x'] = Dots({".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"});
  s[U'e'] = Dots({".....", ".....", ".###.", "#...#", "#####", "#....", ".###."});
  s[U'$'] = Seg("a f g c d i l");
  s[U'@'] = Dots({".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".###."});
  s[U'('] = Seg("j m");
  s[U')'] = Seg("h k");
  s[U','] = Dots({".....", ".....", ".....", ".....", "..##.", "...#.", "..#.."});
  s[U'\\'] = Seg("h m");
  s[U'%'] = Seg("a1 f g1 i j k g2 c d2 l");
  s[U'|'] = Seg("i l");
  s[U'/'] = Seg("j k");
  s[U'='] = Seg("g d");
  s[U'\''] = Seg("i");
  s[U'#'] = Dots({".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."});
  s[U'\u00B2'] = Dots({"###..", "...#.", ".##..", "#....", "####.", ".....", "....."});
  s[U':'] = Seg("pu pl");
  s[U'\u00B6'] = Dots({".####", "###.#", "###.#", ".##.#", "..#.#", "..#.#", "..#.#"});
  s[U'^'] = Dots({"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."});
  s[U'{'] = Seg("a2 i g1 l d2");
  s[U'}'] = Seg("a1 i g2 l d1");
  return s;
}

// The character that each letter glyph 0..77 shows: 0 blank, 1..26 A..Z, 27 "?", 28 "!",
// 29 "*", 30 "-", 31 "."; from 32 up the glyph carries the number of the printer character
// code of the same symbol, so it shows that code's character.
std::u32string GlyphCharacters() {
  std::u32string chars(78, U' ');
  for (int i = 1; i <= 26; ++i) chars[static_cast<std::size_t>(i)] = static_cast<char32_t>(U'A' + i - 1);
  chars[27] = U'?';
  chars[28] = U'!';
  chars[29] = U'*';
  chars[30] = U'-';
  chars[31] = U'.';
  // Printer character codes 32..77 (tens 3 to 7, units 0 to 7; units 8 and 9 repeat the
  // next tens' units 0 and 1).
  const std::u32string codes30 = U"MNOPQRST.U";
  const std::u32string codes40 = U".UVWXYZ+x*";
  const std::u32string codes50 = U"x*$@e(),\\%";
  const std::u32string codes60 = U"\\%|/='x#\u00B2?";
  const std::u32string codes70 = U"\u00B2?:!\u00B6^{}";
  for (int n = 32; n <= 77; ++n) {
    const int tens = n / 10;
    const int units = n % 10;
    const std::u32string& row = tens == 3 ? codes30 : tens == 4 ? codes40 : tens == 5 ? codes50
                                : tens == 6 ? codes60 : codes70;
    chars[static_cast<std::size_t>(n)] = row[static_cast<std::size_t>(units)];
  }
  return chars;
}

std::vector<std::string> Split(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// Blurs the alpha and colour of a premultiplied image with three box passes of radius r.
void Blur(QImage& img, int r) {
  const int w = img.width();
  const int h = img.height();
  std::vector<int> buf(static_cast<std::size_t>(std::max(w, h)) * 4);
  for (int pass = 0; pass < 3; ++pass) {
    for (int y = 0; y < h; ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < w; ++x) {
        int s[4] = {0, 0, 0, 0};
        int n = 0;
        for (int k = -r; k <= r; ++k) {
          const int xx = std::clamp(x + k, 0, w - 1);
          const QRgb c = line[xx];
          s[0] += qRed(c);
          s[1] += qGreen(c);
          s[2] += qBlue(c);
          s[3] += qAlpha(c);
          ++n;
        }
        for (int i = 0; i < 4; ++i) buf[static_cast<std::size_t>(x * 4 + i)] = s[i] / n;
      }
      for (int x = 0; x < w; ++x) {
        const auto* b = &buf[static_cast<std::size_t>(x * 4)];
        line[x] = qRgba(b[0], b[1], b[2], b[3]);
      }
    }
    for (int x = 0; x < w; ++x) {
      for (int y = 0; y < h; ++y) {
        int s[4] = {0, 0, 0, 0};
        int n = 0;
        for (int k = -r; k <= r; ++k) {
          const int yy = std::clamp(y + k, 0, h - 1);
          const QRgb c = reinterpret_cast<const QRgb*>(img.constScanLine(yy))[x];
          s[0] += qRed(c);
          s[1] += qGreen(c);
          s[2] += qBlue(c);
          s[3] += qAlpha(c);
          ++n;
        }
        for (int i = 0; i < 4; ++i) buf[static_cast<std::size_t>(y * 4 + i)] = s[i] / n;
      }
      for (int y = 0; y < h; ++y) {
        const auto* b = &buf[static_cast<std::size_t>(y * 4)];
        reinterpret_cast<QRgb*>(img.scanLine(y))[x] = qRgba(b[0], b[1], b[2], b[3]);
      }
    }
  }
}

// Lit shapes: the filled outline plus, for each, its spine (or centre point).
struct LitShape {
  QPainterPath shape;
  QPointF from, to;
  bool dot;
};

std::vector<LitShape> LitShapes(const GlyphDrawing& drawing, const Frame& f) {
  std::vector<LitShape> out;
  if (!drawing.matrix.empty()) {
    const double r = 21;
    const double W = f.width - 8;
    const double H = f.height;
    for (std::size_t row = 0; row < drawing.matrix.size(); ++row) {
      for (std::size_t col = 0; col < drawing.matrix[row].size(); ++col) {
        if (drawing.matrix[row][col] != '#') continue;
        const double u = 4 + r + col * (W - 2 * r) / 4.0;
        const double v = r + row * (H - 2 * r) / 6.0;
        QPainterPath p;
        p.addEllipse(f(u, v), r, r);
        out.push_back({p, f(u, v), f(u, v), true});
      }
    }
    return out;
  }
  const auto elements = Elements(f);
  for (const std::string& name : Split(drawing.segments)) {
    const auto it = elements.find(name);
    if (it == elements.end()) continue;
    const bool dot = name == "dp" || name == "p" || name == "pu" || name == "pl";
    out.push_back({it->second.shape, it->second.spineFrom, it->second.spineTo, dot});
  }
  return out;
}

// Draws one glyph picture of `wTwips` x `hTwips`: the faint unlit ring (when `ghost`), the
// glow and the lit shapes.
QImage RenderGlyph(const LedColours& c, const std::vector<LitShape>& lit, const std::vector<QPainterPath>& ghosts,
                   double wTwips, double hTwips) {
  QImage base = NewPicture(wTwips, hTwips, Qt::black);
  {
    QPainter p;
    BeginTwips(p, base);
    p.setPen(Qt::NoPen);
    p.setBrush(c.unlit);
    for (const QPainterPath& g : ghosts) p.drawPath(g);
  }
  if (!lit.empty()) {
    QImage glow(base.size(), QImage::Format_ARGB32_Premultiplied);
    glow.fill(Qt::transparent);
    {
      QPainter p;
      BeginTwips(p, glow);
      p.setPen(Qt::NoPen);
      p.setBrush(c.glow);
      for (const LitShape& s : lit) p.drawPath(s.shape);
    }
    Blur(glow, 4);
    QPainter p;
    BeginTwips(p, base);
    p.save();
    p.resetTransform();
    p.setOpacity(c.glowStrength);
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, glow);
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(c.lit);
    for (const LitShape& s : lit) p.drawPath(s.shape);
    // A hotter core along each segment's spine.
    QColor hot = c.hot;
    hot.setAlpha(150);
    for (const LitShape& s : lit) {
      if (s.dot) {
        p.setPen(Qt::NoPen);
        p.setBrush(hot);
        p.drawEllipse(s.from, 8, 8);
      } else {
        p.setPen(QPen(hot, kThick * 0.28, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(s.from, s.to);
      }
    }
  }
  return base;
}

std::vector<QPainterPath> GhostRing(const Frame& f) {
  const auto e = Elements(f);
  std::vector<QPainterPath> out;
  for (const char* n : {"a", "b", "c", "d", "e", "f", "g"}) out.push_back(e.at(n).shape);
  return out;
}

}  // namespace

void DrawLedGlyphSets(Output& out) {
  const auto shapes = SymbolShapes();
  const std::u32string chars = GlyphCharacters();
  const auto ghosts = GhostRing(kDigitFrame);
  for (const LedColours& c : kSets) {
    const std::string prefix(1, c.prefix);
    for (int d = 0; d <= 9; ++d) {
      out.SaveBmp(RenderGlyph(c, LitShapes(DigitSpec(d), kDigitFrame), ghosts, kCellW, kCellH),
                  prefix + "D" + std::to_string(d) + ".BMP");
    }
    for (int n = 0; n <= 77; ++n) {
      std::vector<LitShape> lit;
      const auto it = shapes.find(chars[static_cast<std::size_t>(n)]);
      if (n != 0 && it != shapes.end()) lit = LitShapes(it->second, kDigitFrame);
      out.SaveBmp(RenderGlyph(c, lit, ghosts, kCellW, kCellH), prefix + std::to_string(n) + ".BMP");
    }
    // Decimal point: 60 x 60 twips, a round lit dot.
    {
      QImage img = NewPicture(60, 60, Qt::black);
      QPainter p;
      BeginTwips(p, img);
      p.setPen(Qt::NoPen);
      QRadialGradient grad(QPointF(30, 30), 30);
      grad.setColorAt(0, c.hot);
      grad.setColorAt(0.45, c.lit);
      grad.setColorAt(0.8, Shade(c.lit, 0.75));
      grad.setColorAt(1, Qt::black);
      p.setBrush(grad);
      p.drawEllipse(QPointF(30, 30), 29, 29);
      p.end();
      out.SaveBmp(img, prefix + "POINT.BMP");
    }
    // Run indicator: 330 x 600 twips, bottom-aligned with the cells, so its figure stands on
    // the same line as the digits (the cell figure spans 570..1010 of a display whose cells
    // start at 420; the indicator starts at 540).
    {
      const Frame f{40, 30, kBottom - kTop, kWidth};
      out.SaveBmp(RenderGlyph(c, LitShapes(Seg("a d e f"), f), {}, 330, 600), prefix + "EXEC.BMP");
    }
  }
}

}  // namespace art
