// What a picture file is, read from its header: kind, size in pixels and dots per inch.
//
// The core decides whether a skin's file can be shown without loading it: a header check of
// Windows bitmaps and icons, and the signatures of PNG and JPEG files. The face is laid
// out in twips, so a picture's size on the face follows from its pixels and its density.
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

  bool Valid() const { return Kind != PictureKind::None; }
};

// Reads the header of a picture file; Kind None when the file is missing, unreadable, cut
// short (its pixels or its end marker missing) or not a picture of a kind the face shows.
PictureInfo ReadPictureInfo(const std::string& path);
// Parses the same from the first bytes of a file and its total size (all but the end
// marker of PNG and JPEG files).
PictureInfo ParsePictureHeader(const std::string& head, long long fileSize);
bool IsPictureFile(const std::string& path);

// Twips of a length of px pixels at a density in dots per metre; 0 or a missing density
// means 96 dots per inch. The face and its widgets use this one conversion.
inline int PixelsToTwips(int px, int dotsPerMeter) {
  long dpi = dotsPerMeter > 0 ? std::lround(dotsPerMeter * 0.0254) : 96;
  if (dpi <= 0) dpi = 96;
  return static_cast<int>(std::lround(px * 1440.0 / static_cast<double>(dpi)));
}
inline int PictureWidthTwips(const PictureInfo& p) { return PixelsToTwips(p.WidthPx, p.DotsPerMeterX); }
inline int PictureHeightTwips(const PictureInfo& p) { return PixelsToTwips(p.HeightPx, p.DotsPerMeterY); }

}  // namespace korva
