// The music archive: any bytes as music.zip in the data folder, unpacked whole for the
// Music folder. Nothing may land outside the data folder.
#include "config/paths.h"
#include "fuzz_support.h"

using namespace korva;
using namespace korva::fuzzing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sandbox box;
  const fs::path zip = box.Data() / "music.zip";
  korva::testing::WriteFile(zip, std::string(AsText(data, size)));
  box.k.config.ResourceFolders[kMusic] = (box.Data() / "Music").string();
  EnsureMusicFolder(box.k);

  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(box.folders.root, ec);
       it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_directory() || it->path() == zip) continue;
    Require(it->path().string().rfind(box.Data().string() + "/", 0) == 0);
    Require(!it->is_symlink());
  }
  fs::remove_all(box.Data() / "Music", ec);
  fs::remove_all(box.Data() / "music", ec);
  fs::remove(zip, ec);
  return 0;
}
