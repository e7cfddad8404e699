// Packs the files of one or more folders into a zip archive (korva.img), members named
// by their path relative to their folder. Members are added in sorted order with a fixed
// time stamp, so that the same inputs always give the same archive.
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: korva_pack ARCHIVE FOLDER...\n");
    return 2;
  }
  const fs::path archive = argv[1];
  const fs::path temp = archive.string() + ".part";
  std::error_code ec;
  fs::remove(temp, ec);

  // Later folders win over earlier ones for the same member name.
  std::map<std::string, fs::path> members;
  for (int i = 2; i < argc; ++i) {
    const fs::path dir = argv[i];
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, ec); it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (ec) break;
      if (!it->is_regular_file(ec)) continue;
      const std::string name = fs::relative(it->path(), dir, ec).generic_string();
      if (name.empty() || name.front() == '.') continue;
      members[name] = it->path();
    }
  }

  int err = 0;
  zip_t* zip = zip_open(temp.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!zip) {
    std::fprintf(stderr, "korva_pack: cannot create %s\n", temp.c_str());
    return 1;
  }
  for (const auto& [name, path] : members) {
    zip_source_t* src = zip_source_file(zip, path.c_str(), 0, -1);
    if (!src) {
      std::fprintf(stderr, "korva_pack: cannot read %s\n", path.c_str());
      zip_discard(zip);
      return 1;
    }
    const zip_int64_t index = zip_file_add(zip, name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      zip_source_free(src);
      zip_discard(zip);
      std::fprintf(stderr, "korva_pack: cannot add %s\n", name.c_str());
      return 1;
    }
    zip_file_set_mtime(zip, static_cast<zip_uint64_t>(index), 315532800 /* 1980-01-01 */, 0);
  }
  if (zip_close(zip) != 0) {
    std::fprintf(stderr, "korva_pack: cannot write %s\n", temp.c_str());
    zip_discard(zip);
    return 1;
  }
  fs::rename(temp, archive, ec);
  if (ec) {
    std::fprintf(stderr, "korva_pack: cannot rename to %s\n", archive.c_str());
    return 1;
  }
  std::printf("korva_pack: %zu members in %s\n", members.size(), archive.c_str());
  return 0;
}
