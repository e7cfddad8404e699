#include <string>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/paths.h"
#include "core/korva.h"

namespace korva {

// music.zip lies in the writable data folder, where anything may have put it: it is
// unpacked with the guard of the resource archive, so none of its names can write outside
// the folder it is unpacked into.
void EnsureMusicFolder(Korva& k) {
  ConfigState& c = k.config;
  std::string& music = c.ResourceFolders[kMusic];
  const std::string folder = Trim(music);
  if (FileExists(JoinPath(folder, "a1.wav"))) return;
  std::string archive = JoinPath(c.DataFolder, "music.zip");
  // A data folder apart from the program folder has no copy of its own: the one installed
  // beside the program is read where it lies.
  if (!FileExists(archive) && !c.env.ProgramFolder.empty()) archive = JoinPath(c.env.ProgramFolder, "music.zip");
  if (!FileExists(archive)) return;
  // The archive holds its own "music" folder: a Music folder of that name is filled from
  // its parent; any other name gives way to <data folder>/music.
  constexpr std::string_view kName = "Music";
  if (folder.size() > kName.size() && folder.ends_with(kName)) {
    std::string parent = folder.substr(0, folder.size() - kName.size());
    if (parent.size() > 1 && parent.back() == '/') parent.pop_back();
    UnpackWholeArchive(archive, parent);
    return;
  }
  UnpackWholeArchive(archive, c.DataFolder);
  music = JoinPath(c.DataFolder, "music");
}

}  // namespace korva
