// The skin gallery from its opening to its first painted page, with a Skins folder of 50
// skins of the built-in skin's full size (708 x 1152 and 708 x 880 pixels, 4.3 MB a skin):
// one page of 36 thumbnails.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "config/paths.h"
#include "core/korva.h"
#include "platform/qt_host.h"
#include "skins/ui/skin_gallery_window.h"
#include "support/temp_folder.h"
#include "support/window_test_folders.h"
#include "ui/window_bench_main.h"
#include "ui/window_bench_support.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSkins = 50;

using korva::bench::FirstPaint;

// A picture of the skins' size with some detail in it (rows and columns of two colours).
void WritePicture(const fs::path& path, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, ((x / 7 + y / 5) % 2) ? 0x202830 : 0xC0B090);
  image.save(QString::fromStdString(path.string()), "BMP");
}

void BM_SkinGalleryOpen(benchmark::State& state) {
  korva::testing::TempFolder folder;
  const fs::path root = folder.path();
  korva::QtHost host;
  korva::Korva k(host);
  korva::testing::PlaceCalculatorUnder(k, root);
  const fs::path skins = root / "data" / "Skins";
  fs::create_directories(skins);
  k.config.ResourceFolders[korva::kSkins] = skins.string();
  k.shell.ScreenHeightMode = korva::ScreenHeight::H680;  // 36 thumbnails a page
  WritePicture(root / "upper.bmp", 708, 1152);
  WritePicture(root / "lower.bmp", 708, 880);
  for (int i = 0; i < kSkins; ++i) {
    const std::string name = "skin" + std::to_string(100 + i);
    std::error_code ec;
    // Links: the files are read as a gallery reads them, without 200 MB of copies.
    fs::create_hard_link(root / "upper.bmp", skins / (name + "1.bmp"), ec);
    if (ec) fs::copy_file(root / "upper.bmp", skins / (name + "1.bmp"));
    fs::create_hard_link(root / "lower.bmp", skins / (name + "2.bmp"), ec);
    if (ec) fs::copy_file(root / "lower.bmp", skins / (name + "2.bmp"));
  }
  for (auto _ : state) {
    korva::SkinGalleryWindow window(k, nullptr);
    FirstPaint paint;
    window.installEventFilter(&paint);
    window.show();
    while (!paint.painted) QApplication::processEvents(QEventLoop::AllEvents, 5);
    window.removeEventFilter(&paint);
    if (window.thumbnailCount() != 36) {
      state.SkipWithError("the first page does not hold 36 thumbnails");
      break;
    }
  }
}
BENCHMARK(BM_SkinGalleryOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return korva::bench::RunWindowBenchmarks(argc, argv); }
