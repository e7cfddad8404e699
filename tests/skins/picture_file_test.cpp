// Telling a picture from any other file by its header, and its size on the face.
#include "skins/picture_file.h"

#include <gtest/gtest.h>

#include "skins_fixture.h"

namespace korva::testing {
namespace {

// Most significant byte first, the order PNG uses for lengths and sizes: 13 becomes 00 00 00 0D.
std::string Be32(std::uint32_t v) {
  std::string s;
  for (int i = 3; i >= 0; --i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// Builds the signature and the IHDR, pHYs and IDAT chunks, each as length, type, data and
// checksum. The checksums are zero, so these tests also rely on the parser not verifying them.
// There is no IEND chunk: tests that go through a file on disk append it themselves.
std::string PngHead(std::uint32_t w, std::uint32_t h, std::uint32_t dpm) {
  std::string s = "\x89PNG\r\n\x1a\n";
  // The five bytes after the height contain zeros, at which a plain literal would end, hence the
  // explicit length.
  s += Be32(13) + "IHDR" + Be32(w) + Be32(h) + std::string("\x08\x02\x00\x00\x00", 5) + Be32(0);
  s += Be32(9) + "pHYs" + Be32(dpm) + Be32(dpm) + std::string(1, '\x01') + Be32(0);
  s += Be32(0) + "IDAT" + Be32(0);
  return s;
}

// Builds the start marker, a JFIF segment with its density in dots per inch, and a frame header,
// where the height comes before the width. The frame's length of 17 covers its own 2 bytes, 1 for
// the precision, 4 for the size and the 10 zero bytes at the end. The end marker is left to the
// tests that need a whole file.
std::string JpegHead(int w, int h, int dpi) {
  std::string s = "\xFF\xD8";
  s += std::string("\xFF\xE0\x00\x10JFIF\x00\x01\x01\x01", 12);
  s.push_back(static_cast<char>(dpi >> 8));
  s.push_back(static_cast<char>(dpi & 0xFF));
  s.push_back(static_cast<char>(dpi >> 8));
  s.push_back(static_cast<char>(dpi & 0xFF));
  s += std::string("\x00\x00", 2);
  s += std::string("\xFF\xC0\x00\x11\x08", 5);
  s.push_back(static_cast<char>(h >> 8));
  s.push_back(static_cast<char>(h & 0xFF));
  s.push_back(static_cast<char>(w >> 8));
  s.push_back(static_cast<char>(w & 0xFF));
  s += std::string(10, '\0');
  return s;
}

// The size passed is the length of the bytes themselves, so a shortened string stands for a file
// that was cut short.
PictureInfo Parse(const std::string& bytes) { return ParsePictureHeader(bytes, static_cast<long long>(bytes.size())); }

TEST(PictureHeader, KindsAndSizes) {
  struct Case {
    const char* what;
    std::string bytes;
    PictureKind kind;
    int w, h, dpm;
  };
  // Density is expected in dots per metre whatever the format stores: the JPEG's 192 dots per inch
  // become 192 / 0.0254 = 7559. Zero means that the file gives none, as with the icon.
  const Case cases[] = {
      {"bitmap", Bmp(20, 30, 0, 7559), PictureKind::Bmp, 20, 30, 7559},
      {"bitmap without density", Bmp(5, 6, 0, 0), PictureKind::Bmp, 5, 6, 0},
      {"icon", Ico(32), PictureKind::Ico, 32, 32, 0},
      {"png", PngHead(100, 50, 7559), PictureKind::Png, 100, 50, 7559},
      {"jpeg", JpegHead(64, 48, 192), PictureKind::Jpeg, 64, 48, 7559},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PictureInfo p = Parse(c.bytes);
    EXPECT_EQ(p.Kind, c.kind);
    EXPECT_EQ(p.WidthPx, c.w);
    EXPECT_EQ(p.HeightPx, c.h);
    EXPECT_EQ(p.DotsPerMeterX, c.dpm);
  }
}

// The height is a signed little-endian number at offset 22, and a negative one marks rows stored
// from the top down. FD FF FF FF is -3; passing the sign on would give the picture a negative size
// on the face.
TEST(PictureHeader, TopDownBitmapHasPositiveHeight) {
  std::string b = Bmp(4, 3);
  b[22] = static_cast<char>(0xFD);  // height -3
  b[23] = b[24] = b[25] = static_cast<char>(0xFF);
  EXPECT_EQ(Parse(b).HeightPx, 3);
}

// Each damaged bitmap changes one header field: the bits per pixel at offset 28, the width at 18,
// or the start of the pixels at 10. The last case is one byte short of its 54 + 4 * 12 = 102
// bytes, so the test holds the parser to the exact size.
TEST(PictureHeader, NotPictures) {
  std::string badDepth = Bmp(4, 4);
  badDepth[28] = 7;
  std::string zeroWidth = Bmp(4, 4);
  zeroWidth[18] = 0;
  std::string badOffset = Bmp(4, 4);
  badOffset[10] = 2;  // pixels before the headers end
  const std::string cases[] = {
      "",
      "BM",
      "[Parametres]\r\nMode=AOS\r\n",
      Bmp(4, 4).substr(0, 30),
      badDepth,
      zeroWidth,
      badOffset,
      Ico(16).substr(0, 30),  // directory points past the end
      std::string("\x89PNG\r\n\x1a\n", 8) + "junk",
      std::string("\xFF\xD8\xFF\xD9", 4),
      Bmp(354, 576).substr(0, 2000),  // cut short: the rows are not all there
      Bmp(4, 4).substr(0, 54 + 4 * 12 - 1),
  };
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(bytes.size());
    EXPECT_FALSE(Parse(bytes).Valid());
  }
}

TEST_F(SkinsTest, OnlyTheProgramsOwnBitmapsHaveTwiceThePixels) {
  // The mark in the reserved header field decides, wherever the file lies: a copy of our
  // printer picture in the data folder is still ours, a user's bitmap in the temporary
  // folder is not.
  const std::string own = OwnArt(Bmp(4, 2));
  // Bytes 6 to 9 of a bitmap's file header are the reserved field. Byte 8 carries the scale and
  // byte 7 belongs to the mark; changing either one makes the file an ordinary bitmap of scale 1.
  std::string otherScale = own;
  otherScale[8] = 3;
  std::string wrongMark = own;
  wrongMark[7] = 'V';
  struct Case {
    fs::path path;
    std::string bytes;
    int scale;
  };
  const Case cases[] = {
      {temp / "ti581.bmp", own, kOwnArtScale},
      {root / "Printers" / "classic.bmp", own, kOwnArtScale},
      {temp / "RD4.BMP", Bmp(4, 2), 1},
      {skins / "Mine1.bmp", Bmp(4, 2, 0x202020, 2835), 1},
      {skins / "Mine2.bmp", otherScale, 1},
      {skins / "Mine3.bmp", wrongMark, 1},
      {skins / "cut.bmp", own.substr(0, 60), 1},
  };
  for (const Case& c : cases) {
    WriteFile(c.path, c.bytes);
    EXPECT_EQ(PictureScale(c.path.string()), c.scale) << c.path;
  }
  // One pixel is 15 twips, so 354 pixels give 5310. Our own art has two pixels where others have
  // one: 200 * 15 / 2 = 1500.
  EXPECT_EQ(PixelsToTwips(354, 1), 5310);
  EXPECT_EQ(PixelsToTwips(200, kOwnArtScale), 1500);
}

TEST(PictureHeader, EveryBitmapRowMustBeThere) {
  struct Case {
    int width, bpp;
    std::size_t rowBytes;  // rows padded to four bytes
  };
  // Rows are rounded up to whole groups of 32 bits: 33 pixels of 1 bit need 33 bits and take 8
  // bytes, and 5 pixels of 24 bits need 15 bytes and take 16.
  const Case cases[] = {{1, 1, 4}, {33, 1, 8}, {3, 4, 4}, {9, 4, 8}, {5, 8, 8}, {3, 16, 8}, {5, 24, 16}, {3, 32, 12}};
  for (const Case& c : cases) {
    // One number names both values in a failure: 33 wide at 1 bit shows as 3301.
    SCOPED_TRACE(c.width * 100 + c.bpp);
    // Only the header is kept, then its depth is changed and two rows of the expected length are
    // added. At 5 pixels and 24 bits that is 54 + 2 * 16 = 86 bytes, and 85 must be refused.
    std::string b = Bmp(c.width, 2).substr(0, 54);
    b[28] = static_cast<char>(c.bpp);
    const std::string whole = b + std::string(2 * c.rowBytes, '\0');
    EXPECT_TRUE(Parse(whole).Valid());
    EXPECT_FALSE(Parse(whole.substr(0, whole.size() - 1)).Valid());
  }
}

TEST_F(SkinsTest, PictureFilesCutShortAreNotPictures) {
  const std::string png = PngHead(10, 10, 0) + Be32(0) + "IEND" + Be32(0xAE426082);
  const std::string jpeg = JpegHead(8, 8, 96) + std::string("\xFF\xD9", 2);
  struct Case {
    const char* name;
    std::string whole;
  };
  const Case cases[] = {{"a.bmp", Bmp(40, 30)}, {"a.png", png}, {"a.jpg", jpeg}, {"a.ico", Ico(16)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(skins / c.name, c.whole);
    EXPECT_TRUE(IsPictureFile((skins / c.name).string()));
    // Two bytes are enough to break each kind: the JPEG loses its end marker, the PNG part of its
    // last checksum, and the bitmap and the icon the end of their data.
    WriteFile(skins / c.name, c.whole.substr(0, c.whole.size() - 2));
    EXPECT_FALSE(IsPictureFile((skins / c.name).string()));
  }
}

// A file is read as far as its kind needs: a JPEG may put long segments before its frame,
// a PNG long chunks before its density, while a bitmap or an icon says all in its first bytes.
TEST_F(SkinsTest, PictureFilesAreReadAsFarAsTheirHeadersGo) {
  // The segment length 0x0102 is 258: its own 2 bytes and the 256 that follow. A wrong length
  // would send the parser to the wrong place for the next marker.
  const std::string comment = std::string("\xFF\xFE\x01\x02", 4) + std::string(256, 'c');
  const std::string jpegHead = JpegHead(640, 480, 300);
  const std::string jpeg = jpegHead.substr(0, 2) + comment + jpegHead.substr(2) + std::string("\xFF\xD9", 2);
  const std::string pngHead = PngHead(300, 200, 5906);
  const std::string text = Be32(200) + "tEXt" + std::string(200, 't') + Be32(0);
  // The text goes in at byte 33, after the 8 of the signature and the 25 of the IHDR chunk, so the
  // density chunk comes only after it.
  const std::string png = pngHead.substr(0, 33) + text + pngHead.substr(33) + Be32(0) + "IEND" + Be32(0xAE426082);
  struct Case {
    const char* name;
    std::string bytes;
    int width, height, dotsPerMeter;
  };
  const Case cases[] = {
      {"long.jpg", jpeg, 640, 480, 11811},
      {"long.png", png, 300, 200, 5906},
      {"big.bmp", Bmp(300, 200, 0x202020, 2835), 300, 200, 2835},
      {"tiny.ico", Ico(16), 16, 16, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(skins / c.name, c.bytes);
    const PictureInfo p = ReadPictureInfo((skins / c.name).string());
    ASSERT_TRUE(p.Valid());
    EXPECT_EQ(p.WidthPx, c.width);
    EXPECT_EQ(p.HeightPx, c.height);
    EXPECT_EQ(p.DotsPerMeterX, c.dotsPerMeter);
    EXPECT_EQ(p.DotsPerMeterY, c.dotsPerMeter);
  }
}

TEST_F(SkinsTest, PictureFilesOnDisk) {
  WriteFile(skins / "a.bmp", Bmp(20, 40, 0, 7559));
  WriteFile(skins / "text.bmp", "not a picture at all");
  const PictureInfo p = ReadPictureInfo((skins / "a.bmp").string());
  EXPECT_EQ(p.WidthPx, 20);
  EXPECT_EQ(p.HeightPx, 40);
  EXPECT_FALSE(IsPictureFile((skins / "text.bmp").string()));
  // A missing file and a folder are answered with false, just like a file of the wrong kind.
  EXPECT_FALSE(IsPictureFile((skins / "missing.bmp").string()));
  EXPECT_FALSE(IsPictureFile(skins.string()));
}

}  // namespace
}  // namespace korva::testing
