/*
 * Turns twip designs into finished files: it creates scaled images, gives the drawing code its
 * colour, text, shadow and texture helpers, and writes the results to disk. A picture starts in
 * NewPicture, is painted through a painter set up by BeginTwips, may have grain added straight to
 * its pixels, and leaves through Output. Icons take another route: IcoFile packs images into
 * bytes, which SaveBytes can write. Both save methods share one temporary-file routine and record
 * their outcome in the Output object, so a failure is listed there and not returned or thrown.
 */
#include "art.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {

// The tiny subtraction absorbs floating-point error: 5205 twips must give 694 pixels, and a
// product a hair above 694 would otherwise round up to 695. A true fraction still rounds up, so
// 1700 twips (226.67) gives 227.
int PxFromTwips(double twips) { return static_cast<int>(std::ceil(twips * kPxPerTwip - 1e-9)); }

QImage NewPicture(double widthTwips, double heightTwips, QColor fill, QImage::Format format) {
  QImage image(PxFromTwips(widthTwips), PxFromTwips(heightTwips), format);
  image.setDotsPerMeterX(kDotsPerMeter);
  image.setDotsPerMeterY(kDotsPerMeter);
  image.fill(fill);
  return image;
}

// QPainter::begin resets the painter's state, so hints and scale are set after it, and again each
// time drawing resumes after AddGrain. The painter must not be active on entry.
void BeginTwips(QPainter& p, QImage& image) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.scale(kPxPerTwip, kPxPerTwip);
}

namespace {

// Returns true only once the finished file has its final name. `write` gets the temporary path; if
// it fails, the partial file is removed and an existing target stays untouched.
bool WriteWhole(const std::string& folder, const std::string& name,
                const std::function<bool(const QString&)>& write) {
  const QString target = QString::fromStdString(folder + "/" + name);
  const QString temp = target + ".part";
  // A member under a folder ("Skins/...") is installed into the resource folder of that name.
  if (!QFileInfo(target).dir().exists() && !QDir().mkpath(QFileInfo(target).path())) return false;
  QFile::remove(temp);
  if (!write(temp)) {
    QFile::remove(temp);
    return false;
  }
  // QFile::rename does not overwrite, so the old target has to go first.
  QFile::remove(target);
  return QFile::rename(temp, target);
}

// Writes the mark by which the program knows its own bitmaps and their scale into the
// reserved field of the file header (bytes 6..9), which every other writer leaves zero.
bool MarkOwnArt(const QString& path) {
  // ReadWrite keeps the existing contents, where WriteOnly would truncate the bitmap just saved.
  QFile file(path);
  if (!file.open(QIODevice::ReadWrite) || !file.seek(6)) return false;
  const char mark[4] = {'K', 'v', static_cast<char>(kArtScale), 0};
  return file.write(mark, 4) == 4;
}

}  // namespace

void Output::SaveBmp(const QImage& image, const std::string& name) {
  // Recorded before writing, so a failed name appears in both lists.
  promised_.push_back(name);
  QImage copy = image;
  copy.setDotsPerMeterX(kDotsPerMeter);
  copy.setDotsPerMeterY(kDotsPerMeter);
  // The format is named explicitly because the temporary path ends in ".part", from which Qt could
  // not infer it. The mark is added before the rename, so a bitmap without it never takes the
  // final name.
  if (!WriteWhole(folder_, name, [&](const QString& path) { return copy.save(path, "BMP") && MarkOwnArt(path); })) {
    failures_.push_back(name);
  }
}

void Output::SaveBytes(const QByteArray& bytes, const std::string& name) {
  promised_.push_back(name);
  const bool ok = WriteWhole(folder_, name, [&](const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    const bool written = f.write(bytes) == bytes.size();
    // Closing flushes buffered data, so the error is checked afterwards to catch a late write
    // failure.
    f.close();
    return written && f.error() == QFileDevice::NoError;
  });
  if (!ok) failures_.push_back(name);
}

double Hash01(int x, int y, std::uint32_t seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates work and equal inputs repeat
  // the same texture.
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Keeps 24 bits and divides by 2^24, so the result stays below 1.
  return (h & 0xFFFFFF) / static_cast<double>(0x1000000);
}

// Works on raw 32-bit pixels, so callers end their painter first. An area outside the image is
// clipped away, and every pixel touched becomes opaque.
void AddGrain(QImage& image, const QRect& pxRect, int amount, int streak, std::uint32_t seed) {
  const QRect r = pxRect.intersected(image.rect());
  for (int y = r.top(); y <= r.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = r.left(); x <= r.right(); ++x) {
      double n;
      if (streak > 0) {
        // Brushed: noise that varies slowly along the row and fast across rows.
        const int cell = x / streak;
        const double f = (x % streak) / static_cast<double>(streak);
        // Blends the noise of two neighbouring cells: with streak 40, x = 50 lies in cell 1 at f =
        // 0.25 and takes 75% of cell 1 and 25% of cell 2.
        n = Hash01(cell, y, seed) * (1 - f) + Hash01(cell + 1, y, seed) * f;
        n = 0.6 * n + 0.4 * Hash01(x, y, seed + 7);
      } else {
        n = Hash01(x, y, seed);
      }
      // Maps [0, 1) to -amount..amount. One offset serves all three channels, so the grain changes
      // brightness rather than tint.
      const int d = static_cast<int>(std::lround((n - 0.5) * 2 * amount));
      const QRgb c = line[x];
      line[x] = qRgb(std::clamp(qRed(c) + d, 0, 255), std::clamp(qGreen(c) + d, 0, 255),
                     std::clamp(qBlue(c) + d, 0, 255));
    }
  }
}

QColor Mix(QColor a, QColor b, double t) {
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                          static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Alpha is preserved. A factor of 0.8 keeps 80% of each channel, 1.25 goes a quarter of the way to
// white, and 2 or more gives white.
QColor Shade(QColor c, double factor) {
  if (factor <= 1) return Mix(QColor(0, 0, 0, c.alpha()), c, factor);
  return Mix(c, QColor(255, 255, 255, c.alpha()), std::min(1.0, factor - 1));
}

QFont SansFont(double pixelSizeTwips, bool bold) {
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setStyleHint(QFont::SansSerif);
  // The size is in painter units, which are twips here. Qt rejects pixel sizes below 1, hence the
  // floor.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixelSizeTwips))));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setStyleStrategy(QFont::PreferAntialias);
  f.setKerning(true);
  return f;
}

double TextWidth(const QFont& font, const QString& text) { return QFontMetricsF(font).horizontalAdvance(text); }

void DrawCentredText(QPainter& p, const QString& text, const QFont& font, double cx, double baseline,
                     QColor colour, double squeeze, double maxWidth) {
  const double w = TextWidth(font, text);
  double sx = squeeze;
  // The width limit overrides the squeeze: text 1000 wide with squeeze 0.92 and a limit of 500 is
  // scaled by 0.5. Empty text skips the division.
  if (w * sx > maxWidth && w > 0) sx = maxWidth / w;
  p.save();
  // Moving the origin to cx before scaling makes the text shrink about its centre.
  p.translate(cx, baseline);
  p.scale(sx, 1.0);
  p.setFont(font);
  p.setPen(colour);
  p.drawText(QPointF(-w / 2, 0), text);
  p.restore();
}

QPainterPath RoundRect(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

void SoftShadow(QPainter& p, const QRectF& r, double radius, double spread, int alpha, double dy) {
  p.save();
  p.setPen(Qt::NoPen);
  const int steps = 6;
  for (int i = steps; i >= 1; --i) {
    const double grow = spread * i / steps;
    // Six translucent layers overlap, so the shadow is densest inside and fades outwards. Alpha
    // 150 gives 25 per layer; the integer division makes anything below 6 invisible.
    QColor c(0, 0, 0, alpha / steps);
    p.setBrush(c);
    p.drawPath(RoundRect(r.adjusted(-grow, -grow + dy, grow, grow + dy), radius + grow));
  }
  p.restore();
}

namespace {

void Put16(QByteArray& b, int v) {
  b.append(static_cast<char>(v & 0xFF));
  b.append(static_cast<char>((v >> 8) & 0xFF));
}
void Put32(QByteArray& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.append(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Builds one icon image: a 40-byte header, the colour rows, then a 1-bit transparency mask, both
// stored bottom row first.
QByteArray IconDib(const QImage& source) {
  const QImage img = source.convertToFormat(QImage::Format_ARGB32);
  const int w = img.width();
  const int h = img.height();
  // Mask rows are padded to 32 bits: 16 pixels take 4 bytes, 48 take 8.
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray b;
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(w));
  // The icon format counts colour and mask rows together, hence twice the height.
  Put32(b, static_cast<std::uint32_t>(h * 2));
  Put16(b, 1);
  Put16(b, 32);
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(w * h * 4 + maskStride * h));
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      const QRgb c = line[x];
      b.append(static_cast<char>(qBlue(c)));
      b.append(static_cast<char>(qGreen(c)));
      b.append(static_cast<char>(qRed(c)));
      b.append(static_cast<char>(qAlpha(c)));
    }
  }
  for (int y = h - 1; y >= 0; --y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    QByteArray row(maskStride, '\0');
    for (int x = 0; x < w; ++x) {
      // A set bit means transparent; the leftmost pixel uses the highest bit.
      if (qAlpha(line[x]) < 128) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    }
    b.append(row);
  }
  return b;
}

}  // namespace

QByteArray IcoFile(const std::vector<QImage>& images) {
  QByteArray out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<int>(images.size()));
  std::vector<QByteArray> dibs;
  for (const QImage& img : images) dibs.push_back(IconDib(img));
  // Image data follows the 6-byte header and 16 bytes per directory entry, so with two images the
  // first starts at 38.
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (std::size_t i = 0; i < images.size(); ++i) {
    const int w = images[i].width();
    const int h = images[i].height();
    // Width and height have one byte each, and the format uses 0 for 256.
    out.append(static_cast<char>(w >= 256 ? 0 : w));
    out.append(static_cast<char>(h >= 256 ? 0 : h));
    out.append('\0');
    out.append('\0');
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, static_cast<std::uint32_t>(dibs[i].size()));
    Put32(out, offset);
    offset += static_cast<std::uint32_t>(dibs[i].size());
  }
  // Must keep the directory's order, since the offsets were summed in that order.
  for (const QByteArray& d : dibs) out.append(d);
  return out;
}

}  // namespace art
