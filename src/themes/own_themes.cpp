#include "themes/own_themes.h"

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
  const std::string archive = ResourceArchivePath(k);
  if (!FileExists(archive)) return;
  for (const InstalledArchiveFolder& p : kInstalledArchiveFolders) {
    const std::string folder = Trim(k.config.ResourceFolders[static_cast<std::size_t>(p.kind)]);
    if (folder.empty() || !IsDirectory(folder)) continue;
    UnpackArchiveMembers(archive, folder, [&](const std::string& member) -> std::optional<std::string> {
      if (!member.starts_with(p.prefix)) return std::nullopt;
      const std::string name = member.substr(p.prefix.size());
      // Files of the folder itself only, and never one the folder has already.
      const std::string there = JoinPath(folder, name);
      if (!IsPlainFileName(name) || FileExists(there)) return std::nullopt;
      // The user's own copy that can no longer be read is kept aside, never written over;
      // ours then takes its place.
      const StateFileRead old = ReadStateFile(there);
      if (old.present && !KeepStateFileAside(k, there, old.problem)) return std::nullopt;
      return name;
    });
  }
}

}  // namespace korva
