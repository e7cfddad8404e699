// What a picture file is, read from its header: kind, size in pixels and dots per inch.
//
// The core decides whether a skin's file can be shown without loading it: a header check of
// Windows bitmaps and icons, and the signatures of PNG and JPEG files. The face is laid
// out in twips, and a picture's size on the face follows from its pixels alone: 15 twips a
// pixel, as the skins' coordinates assume, whatever density its header states (editors
// often save 72 dots per inch). Only the program's own art is drawn at twice the pixels.
#pragma once

#include <cmath>
#include <string>

namespace korva {

enum class PictureKind { None, Bmp, Ico, Png, Jpeg };

struct PictureInfo {
  PictureKind Kind = PictureKind::None;
  int WidthPx = 0;
  int HeightPx = 0;
  int DotsPerMeterX = 0;  // 0: not stated
  int DotsPerMeterY = 0;
  // Pixels per 15 twips: kOwnArtScale for a bitmap the program drew itself (it says so in
  // the reserved field of its file header, kOwnArtMark), 1 for every other picture.
  int Scale = 1;

  bool Valid() const { return Kind != PictureKind::None; }
};

// Reads the header of a picture file; Kind None when the file is missing, unreadable, cut
// short (its pixels or its end marker missing) or not a picture of a kind the face shows.
PictureInfo ReadPictureInfo(const std::string& path);
// Parses the same from the first bytes of a file and its total size (all but the end
// marker of PNG and JPEG files).
PictureInfo ParsePictureHeader(const std::string& head, long long fileSize);
bool IsPictureFile(const std::string& path);

inline constexpr int kTwipsPerPicturePixel = 15;
// The program's own bitmaps are drawn with this many pixels to a plain picture's one, so
// that they stay sharp on high-density screens.
inline constexpr int kOwnArtScale = 2;

// The program's own bitmaps carry these two bytes at offset 6 of the file (the header's
// reserved field, zero in every other bitmap), then their scale as a 16-bit number. A copy
// of one (the printer picture copied into the data folder) keeps its mark.
inline constexpr char kOwnArtMark[2] = {'K', 'v'};

// Pixels of the picture at path per 15 twips: the scale the program's own bitmaps record,
// 1 for any other file. A stated density is never used: user pictures are sized by their
// pixels, as the skins' twips coordinates assume.
int PictureScale(const std::string& path);

// Twips of a length of px pixels at scale pixels per 15 twips.
inline int PixelsToTwips(int px, int scale) {
  if (scale < 1) scale = 1;
  return static_cast<int>(std::lround(static_cast<double>(px) * kTwipsPerPicturePixel / scale));
}

}  // namespace korva
