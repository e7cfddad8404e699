// Archive unpacking: any bytes as the packaged resource archive, unpacked whole and one
// member at a time. Nothing may land outside the temporary folder.
#include "config/paths.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  const fs::path img = box.Program() / "korva.img";
  korva::testing::WriteFile(img, std::string(AsText(data, size)));
  ExtractPackagedResources(box.k, "ti581.bmp");
  ExtractPackagedResources(box.k, "*");

  const fs::path temp = box.Data() / "TempDir";
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(box.folders.root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_directory() || it->path() == img) continue;
    const std::string p = it->path().string();
    Require(p.rfind(temp.string() + "/", 0) == 0);
  }
  fs::remove(img, ec);
  return 0;
}
