// Pictures: any bytes as the header of a picture file and as a whole file on disk.
#include "fuzz_support.h"
#include "skins/picture_file.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(AsText(data, size));
  const PictureInfo head = ParsePictureHeader(bytes, static_cast<long long>(size));
  if (head.Valid()) {
    Require(head.Scale == 1 || head.Scale == kOwnArtScale);
    (void)PixelsToTwips(head.WidthPx, head.Scale);
    (void)PixelsToTwips(head.HeightPx, head.Scale);
  }
  const Folders& folders = SharedFolders();
  folders.Reset();
  const fs::path file = folders.root / "tmp" / "picture.bmp";
  korva::testing::WriteFile(file, bytes);
  const PictureInfo read = ReadPictureInfo(file.string());
  Require(read.Valid() == IsPictureFile(file.string()));
  return 0;
}
