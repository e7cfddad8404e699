#include "themes/own_themes.h"

#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_io.h"
#include "base/text_codec.h"
#include "config/kept_files.h"
#include "config/paths.h"
#include "core/korva.h"
#include "skins/skin_values.h"

namespace korva {

void InstallOwnThemes(Korva& k) {
  // Which folders can take files, looked at once; the archive is read once for all four.
  std::string folders[std::size(kInstalledArchiveFolders)];
  bool any = false;
  for (std::size_t i = 0; i < std::size(kInstalledArchiveFolders); ++i) {
    const std::string folder = Trim(k.config.ResourceFolders[static_cast<std::size_t>(kInstalledArchiveFolders[i].kind)]);
    if (folder.empty() || !IsDirectory(folder)) continue;
    folders[i] = folder;
    any = true;
  }
  if (!any) return;
  UnpackResourceMembers(k, [&](const std::string& member) -> std::optional<ResourceMemberTarget> {
    for (std::size_t i = 0; i < std::size(kInstalledArchiveFolders); ++i) {
      const std::string_view prefix = kInstalledArchiveFolders[i].prefix;
      const std::string& folder = folders[i];
      if (folder.empty() || !member.starts_with(prefix)) continue;
      const std::string name = member.substr(prefix.size());
      // Files of the folder itself only, and never one the folder has already.
      const std::string there = JoinPath(folder, name);
      if (!IsPlainFileName(name) || FileExists(there)) return std::nullopt;
      // The user's own copy that can no longer be read is kept aside, never written over;
      // ours then takes its place.
      const StateFileRead old = ReadStateFile(there);
      if (old.present && !KeepStateFileAside(k, there, old.problem)) return std::nullopt;
      return ResourceMemberTarget{folder, name};
    }
    return std::nullopt;
  });
}

}  // namespace korva
