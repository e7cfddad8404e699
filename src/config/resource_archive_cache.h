// The packaged resource archive as the unpackings of one calculator read it (config/paths.h).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

struct zip;  // libzip's archive (zip_t)

namespace korva {

// korva.img held open from one unpacking to the next: opening it reads its whole directory,
// and a start asks for about a hundred members one by one. It is opened again when the file
// at its path changes. A copy holds nothing of it (the copy opens its own when asked).
struct ResourceArchiveCache {
  ResourceArchiveCache() = default;
  ResourceArchiveCache(const ResourceArchiveCache&) noexcept {}
  ResourceArchiveCache& operator=(const ResourceArchiveCache& other) noexcept {
    if (this != &other) Close();
    return *this;
  }
  ~ResourceArchiveCache() { Close(); }
  void Close();

  // One member that may be unpacked: its index and its relative name, as a safe path.
  struct Member {
    std::uint64_t index = 0;
    std::string name;
  };

  std::string path;
  // Device, inode, size and modification time of the file that was opened.
  std::string fileKey;
  struct zip* archive = nullptr;
  // Archive order; folder entries, unsafe names and link members are left out.
  std::vector<Member> members;
  // Folded relative names and folded bare names to the first member (a position in
  // `members`) that has them; made when first looked in.
  std::unordered_map<std::string, std::size_t> byPath;
  std::unordered_map<std::string, std::size_t> byName;

  // Folders whose left temporary files have been removed during this run.
  std::set<std::string> swept;
};

}  // namespace korva
