// The window layer's picture reader: any bytes as a picture file of each type the program
// reads (the first byte picks .bmp, .ico, .png, .jpg or .gif), read through the picture
// store with the program's scale rule and as a button picture. A file that is no picture
// gives a null image; one that is has a size and a pixel ratio of at least 1.
#include <QCoreApplication>
#include <QImage>

#include "fuzz_support.h"
#include "skins/picture_file.h"
#include "skins/ui/face_paint.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  static QCoreApplication app(*argc, *argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kTypes[] = {".bmp", ".ico", ".png", ".jpg", ".gif"};
  static const Folders& folders = SharedFolders();
  const fs::path file = folders.root / (std::string("picture") + kTypes[data[0] % 5]);
  korva::testing::WriteFile(file, std::string(AsText(data + 1, size - 1)));

  PictureStore store;
  store.SetScaleRule([](const std::string& path) { return PictureScale(path); });
  const QImage& image = store.Get(file.string());
  if (!image.isNull()) {
    Require(image.width() > 0 && image.height() > 0 && image.devicePixelRatio() >= 1.0);
    const QSizeF twips = PictureTwips(image);
    Require(twips.width() > 0 && twips.height() > 0);
  }
  const QImage button = ReadButtonPicture(file.string());
  Require(button.isNull() == image.isNull());
  std::error_code ec;
  fs::remove(file, ec);
  return 0;
}
