#include "skins/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace korva {

namespace {

// Enough of a file to find the size of every kind: JPEG frames may follow large
// metadata segments, PNG densities come before the image data.
constexpr std::size_t kHeadBytes = 256 * 1024;
constexpr int kMaxSide = 32767;

std::uint32_t U8(const std::string& s, std::size_t i) { return static_cast<unsigned char>(s[i]); }
std::uint32_t Le16(const std::string& s, std::size_t i) { return U8(s, i) | (U8(s, i + 1) << 8); }
std::uint32_t Le32(const std::string& s, std::size_t i) { return Le16(s, i) | (Le16(s, i + 2) << 16); }
std::uint32_t Be16(const std::string& s, std::size_t i) { return (U8(s, i) << 8) | U8(s, i + 1); }
std::uint32_t Be32(const std::string& s, std::size_t i) { return (Be16(s, i) << 16) | Be16(s, i + 2); }
std::int32_t SignedLe32(const std::string& s, std::size_t i) {
  return static_cast<std::int32_t>(Le32(s, i));
}

bool SideOk(long long v) { return v > 0 && v <= kMaxSide; }

PictureInfo ParseBmp(const std::string& h, long long fileSize) {
  PictureInfo none;
  if (h.size() < 26) return none;
  const std::uint32_t dataOffset = Le32(h, 10);
  const std::uint32_t dib = Le32(h, 14);
  PictureInfo p;
  p.Kind = PictureKind::Bmp;
  if (h[6] == kOwnArtMark[0] && h[7] == kOwnArtMark[1] && Le16(h, 8) == kOwnArtScale) p.Scale = kOwnArtScale;
  long long width = 0;
  long long height = 0;
  std::uint32_t planes = 0;
  std::uint32_t bpp = 0;
  std::uint32_t compression = 0;
  std::uint32_t imageBytes = 0;
  if (dib == 12) {
    width = Le16(h, 18);
    height = Le16(h, 20);
    planes = Le16(h, 22);
    bpp = Le16(h, 24);
  } else if (dib == 40 || dib == 52 || dib == 56 || dib == 64 || dib == 108 || dib == 124) {
    if (h.size() < 14 + 40) return none;
    width = SignedLe32(h, 18);
    height = SignedLe32(h, 22);
    if (height < 0) height = -height;  // rows stored top-down
    planes = Le16(h, 26);
    bpp = Le16(h, 28);
    compression = Le32(h, 30);
    imageBytes = Le32(h, 34);
    const std::int32_t dpmX = SignedLe32(h, 38);
    const std::int32_t dpmY = SignedLe32(h, 42);
    p.DotsPerMeterX = dpmX > 0 ? dpmX : 0;
    p.DotsPerMeterY = dpmY > 0 ? dpmY : 0;
  } else {
    return none;
  }
  if (!SideOk(width) || !SideOk(height) || planes != 1) return none;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) return none;
  if (dataOffset < 14 + dib || static_cast<long long>(dataOffset) > fileSize) return none;
  // A file cut short would be decoded as far as it goes and shown as garbage: the pixels
  // must all be there. Uncompressed rows are padded to four bytes; a compressed image
  // states its own size.
  const bool uncompressed = compression == 0 || compression == 3 || compression == 6;
  const long long stride = (width * bpp + 31) / 32 * 4;
  const long long pixelBytes = uncompressed ? stride * height : static_cast<long long>(imageBytes);
  if (pixelBytes <= 0 || dataOffset + pixelBytes > fileSize) return none;
  p.WidthPx = static_cast<int>(width);
  p.HeightPx = static_cast<int>(height);
  return p;
}

PictureInfo ParseIco(const std::string& h, long long fileSize) {
  PictureInfo none;
  if (h.size() < 6 + 16) return none;
  if (Le16(h, 0) != 0 || Le16(h, 2) != 1) return none;
  const std::uint32_t count = Le16(h, 4);
  if (count == 0) return none;
  // The first image of the directory is the one shown.
  const std::uint32_t w = U8(h, 6);
  const std::uint32_t ht = U8(h, 7);
  const std::uint32_t size = Le32(h, 6 + 8);
  const std::uint32_t offset = Le32(h, 6 + 12);
  if (size == 0 || offset < 6 + 16 * count) return none;
  if (static_cast<long long>(offset) + size > fileSize) return none;
  PictureInfo p;
  p.Kind = PictureKind::Ico;
  p.WidthPx = w == 0 ? 256 : static_cast<int>(w);
  p.HeightPx = ht == 0 ? 256 : static_cast<int>(ht);
  return p;
}

PictureInfo ParsePng(const std::string& h) {
  PictureInfo none;
  if (h.size() < 8 + 8 + 13) return none;
  if (h.compare(12, 4, "IHDR") != 0) return none;
  PictureInfo p;
  p.Kind = PictureKind::Png;
  const long long width = Be32(h, 16);
  const long long height = Be32(h, 20);
  if (!SideOk(width) || !SideOk(height)) return none;
  p.WidthPx = static_cast<int>(width);
  p.HeightPx = static_cast<int>(height);
  // Look for the density chunk, which stands before the image data.
  std::size_t at = 8;
  while (at + 8 <= h.size()) {
    const std::uint32_t len = Be32(h, at);
    const std::string type = h.substr(at + 4, 4);
    if (type == "IDAT" || type == "IEND") break;
    if (type == "pHYs" && len >= 9 && at + 8 + 9 <= h.size()) {
      if (U8(h, at + 16) == 1) {  // unit: metre
        const std::uint32_t x = Be32(h, at + 8);
        const std::uint32_t y = Be32(h, at + 12);
        if (x > 0 && x < 1000000) p.DotsPerMeterX = static_cast<int>(x);
        if (y > 0 && y < 1000000) p.DotsPerMeterY = static_cast<int>(y);
      }
      break;
    }
    if (len > h.size()) break;
    at += 12 + static_cast<std::size_t>(len);
  }
  return p;
}

PictureInfo ParseJpeg(const std::string& h) {
  PictureInfo none;
  PictureInfo p;
  p.Kind = PictureKind::Jpeg;
  std::size_t at = 2;
  while (at + 4 <= h.size()) {
    if (U8(h, at) != 0xFF) return none;
    const std::uint32_t marker = U8(h, at + 1);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
      at += 2;
      continue;
    }
    const std::uint32_t len = Be16(h, at + 2);
    if (len < 2) return none;
    const std::size_t body = at + 4;
    if (marker == 0xE0 && len >= 16 && body + 12 <= h.size() && h.compare(body, 5, std::string("JFIF\0", 5)) == 0) {
      const std::uint32_t units = U8(h, body + 7);
      const std::uint32_t dx = Be16(h, body + 8);
      const std::uint32_t dy = Be16(h, body + 10);
      if (units == 1) {  // dots per inch
        p.DotsPerMeterX = static_cast<int>(std::lround(dx / 0.0254));
        p.DotsPerMeterY = static_cast<int>(std::lround(dy / 0.0254));
      } else if (units == 2) {  // dots per centimetre
        p.DotsPerMeterX = static_cast<int>(dx * 100);
        p.DotsPerMeterY = static_cast<int>(dy * 100);
      }
    }
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (body + 5 > h.size()) return none;
      const long long height = Be16(h, body + 1);
      const long long width = Be16(h, body + 3);
      if (!SideOk(width) || !SideOk(height)) return none;
      p.WidthPx = static_cast<int>(width);
      p.HeightPx = static_cast<int>(height);
      return p;
    }
    if (marker == 0xD9 || marker == 0xDA) return none;  // image data before any frame
    at += 2 + len;
  }
  return none;
}

}  // namespace

PictureInfo ParsePictureHeader(const std::string& head, long long fileSize) {
  if (head.size() >= 2 && head[0] == 'B' && head[1] == 'M') return ParseBmp(head, fileSize);
  if (head.size() >= 8 && head.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0) return ParsePng(head);
  if (head.size() >= 3 && U8(head, 0) == 0xFF && U8(head, 1) == 0xD8 && U8(head, 2) == 0xFF) {
    return ParseJpeg(head);
  }
  if (head.size() >= 4 && Le16(head, 0) == 0 && Le16(head, 2) == 1) return ParseIco(head, fileSize);
  return {};
}

namespace {

// A PNG ends with its IEND chunk and a JPEG with its end-of-image marker; without them the
// file was cut short.
bool EndsWhole(PictureKind kind, const std::string& tail) {
  constexpr std::string_view kPngEnd("\0\0\0\0IEND\xAE\x42\x60\x82", 12);
  constexpr std::string_view kJpegEnd("\xFF\xD9", 2);
  std::string_view end;
  if (kind == PictureKind::Png) end = kPngEnd;
  if (kind == PictureKind::Jpeg) end = kJpegEnd;
  return std::string_view(tail).ends_with(end);
}

}  // namespace

namespace {

// Up to `count` bytes at `offset` of an open file; fewer at its end.
std::string ReadAt(int fd, std::size_t count, off_t offset) {
  std::string bytes(count, '\0');
  std::size_t got = 0;
  while (got < count) {
    const ssize_t n = ::pread(fd, bytes.data() + got, count - got, offset + static_cast<off_t>(got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  return bytes;
}

// A BMP or an icon says all it has to say in its first bytes; a PNG or a JPEG is read
// further for its chunks and markers.
constexpr std::size_t kShortHeadBytes = 64;
bool ShortHeadSuffices(const std::string& head) {
  if (head.size() >= 2 && head[0] == 'B' && head[1] == 'M') return true;
  return head.size() >= 4 && Le16(head, 0) == 0 && Le16(head, 2) == 1;
}

}  // namespace

PictureInfo ReadPictureInfo(const std::string& path) {
  if (path.empty()) return {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return {};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return {};
  }
  const auto size = static_cast<std::uintmax_t>(st.st_size);
  std::string head = ReadAt(fd, static_cast<std::size_t>(std::min<std::uintmax_t>(size, kShortHeadBytes)), 0);
  if (!ShortHeadSuffices(head) && size > head.size())
    head = ReadAt(fd, static_cast<std::size_t>(std::min<std::uintmax_t>(size, kHeadBytes)), 0);
  PictureInfo info = ParsePictureHeader(head, static_cast<long long>(size));
  // Only a PNG and a JPEG have an end to look for.
  if (info.Kind == PictureKind::Png || info.Kind == PictureKind::Jpeg) {
    constexpr std::uintmax_t kTail = 12;
    const std::size_t tailBytes = static_cast<std::size_t>(std::min(size, kTail));
    const std::string tail = ReadAt(fd, tailBytes, static_cast<off_t>(size - tailBytes));
    if (!EndsWhole(info.Kind, tail)) info = {};
  }
  ::close(fd);
  return info;
}

bool IsPictureFile(const std::string& path) { return ReadPictureInfo(path).Valid(); }

int PictureScale(const std::string& path) {
  const PictureInfo info = ReadPictureInfo(path);
  return info.Valid() ? info.Scale : 1;
}

}  // namespace korva
