/*
 * Makes a small picture from a large file without holding all its pixels. ReadPictureAtSize first
 * lets ReadBitmapLayout check whether the file is a plain bitmap; if so, SampleBitmap reads just
 * the rows it needs and averages a few samples for each output pixel. Whatever this path refuses
 * or fails to read goes to Qt's image reader instead.
 */
#include "skins/ui/picture_thumbnail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImageReader>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/qt_controls.h"

namespace korva {

namespace {

// At most this many samples a side under each pixel of the small picture.
constexpr int kSamplesPerSide = 3;

// Built byte by byte, so neither the host's byte order nor the alignment of p matters. The casts
// come before the shifts to keep the top byte out of a sign bit.
std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
int Le16(const unsigned char* p) { return p[0] | p[1] << 8; }

// Where the pixels of an uncompressed 24- or 32-bit bitmap lie in its file.
struct BitmapLayout {
  long long pixelsAt = 0;
  int width = 0;
  int height = 0;
  bool topDown = false;
  int bytesPerPixel = 3;
  // Bytes from one stored row to the next, padding included.
  long long stride = 0;
};

std::optional<BitmapLayout> ReadBitmapLayout(int fd) {
  unsigned char head[54];
  if (::pread(fd, head, sizeof head, 0) != static_cast<ssize_t>(sizeof head)) return std::nullopt;
  if (head[0] != 'B' || head[1] != 'M') return std::nullopt;
  const std::uint32_t infoSize = Le32(head + 14);
  // The fields read below belong to the 40-byte info header; a shorter header lays them out
  // differently.
  if (infoSize < 40) return std::nullopt;
  BitmapLayout b;
  b.pixelsAt = Le32(head + 10);
  const auto width = static_cast<std::int32_t>(Le32(head + 18));
  const auto height = static_cast<std::int32_t>(Le32(head + 22));
  const int bits = Le16(head + 28);
  const std::uint32_t compression = Le32(head + 30);
  if (Le16(head + 26) != 1 || compression != 0 || (bits != 24 && bits != 32)) return std::nullopt;
  // The bounds also keep the negation of height and the size product below from overflowing.
  if (width <= 0 || width > 65535 || height == 0 || height < -65535 || height > 65535) return std::nullopt;
  b.width = width;
  b.height = height < 0 ? -height : height;
  b.topDown = height < 0;
  b.bytesPerPixel = bits / 8;
  // Rows are padded to four bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so
  // 16 bytes.
  b.stride = (static_cast<long long>(width) * bits + 31) / 32 * 4;
  struct stat st {};
  // The last row must end inside the file, so a truncated bitmap is refused before any row is
  // read.
  if (::fstat(fd, &st) != 0 || b.pixelsAt < 54 || b.pixelsAt + b.stride * b.height > st.st_size) return std::nullopt;
  return b;
}

// The small picture from the rows of the bitmap that the grid of samples falls on.
QImage SampleBitmap(int fd, const BitmapLayout& b, QSize size) {
  const int outW = size.width();
  const int outH = size.height();
  // Shrinking 1000 columns to 400 gives 2 samples a side. The caller has ruled out an empty size,
  // so the divisions hold.
  const int perX = std::clamp(b.width / outW, 1, kSamplesPerSide);
  const int perY = std::clamp(b.height / outH, 1, kSamplesPerSide);
  // The picture's columns sampled for each pixel of a row, left to right.
  std::vector<int> columns(static_cast<std::size_t>(outW) * perX);
  // Samples sit at the centres of equal parts: 12 columns shrunk to 2 pixels with 3 samples each
  // take columns 1, 3, 5 and 7, 9, 11. The result stays below b.width.
  for (int x = 0; x < outW; ++x)
    for (int i = 0; i < perX; ++i)
      columns[static_cast<std::size_t>(x * perX + i)] =
          static_cast<int>((static_cast<long long>(x) * b.width * 2 * perX + (2 * i + 1) * static_cast<long long>(b.width)) /
                           (2LL * outW * perX));
  QImage image(size, QImage::Format_RGB32);
  std::vector<unsigned char> row(static_cast<std::size_t>(b.stride));
  std::vector<std::uint32_t> sums(static_cast<std::size_t>(outW) * 3);
  const std::uint32_t count = static_cast<std::uint32_t>(perX * perY);
  for (int y = 0; y < outH; ++y) {
    std::fill(sums.begin(), sums.end(), 0u);
    for (int j = 0; j < perY; ++j) {
      const int line = static_cast<int>((static_cast<long long>(y) * b.height * 2 * perY +
                                         (2 * j + 1) * static_cast<long long>(b.height)) /
                                        (2LL * outH * perY));
      // A bitmap with a positive height stores its bottom row first.
      const int stored = b.topDown ? line : b.height - 1 - line;
      if (::pread(fd, row.data(), row.size(), b.pixelsAt + b.stride * stored) != static_cast<ssize_t>(row.size()))
        return {};
      for (int x = 0; x < outW; ++x) {
        std::uint32_t* sum = &sums[static_cast<std::size_t>(x) * 3];
        for (int i = 0; i < perX; ++i) {
          const unsigned char* px = row.data() + static_cast<std::size_t>(columns[static_cast<std::size_t>(x * perX + i)]) * b.bytesPerPixel;
          // The file holds blue, green, red; the sums are kept red first. A fourth byte is
          // ignored.
          sum[0] += px[2];
          sum[1] += px[1];
          sum[2] += px[0];
        }
      }
    }
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < outW; ++x) {
      const std::uint32_t* sum = &sums[static_cast<std::size_t>(x) * 3];
      // Adding half the count rounds to nearest: a sum of 14 over 9 samples gives 18 / 9 = 2.
      out[x] = qRgb(static_cast<int>((sum[0] + count / 2) / count), static_cast<int>((sum[1] + count / 2) / count),
                    static_cast<int>((sum[2] + count / 2) / count));
    }
  }
  return image;
}

}  // namespace

QImage ReadPictureAtSize(const std::string& path, QSize size) {
  if (size.isEmpty()) return {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    const std::optional<BitmapLayout> layout = ReadBitmapLayout(fd);
    QImage image;
    // A picture smaller than the target in either direction is left to Qt to enlarge.
    if (layout && layout->width >= size.width() && layout->height >= size.height()) image = SampleBitmap(fd, *layout, size);
    ::close(fd);
    if (!image.isNull()) return image;
  }
  QImageReader reader(ToQString(path));
  reader.setScaledSize(size);
  return reader.read();
}

}  // namespace korva
