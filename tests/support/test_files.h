// Files for tests: whole files written and read as bytes, and zip archives made with libzip
// (a folder of the test's own: support/temp_folder.h).
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/temp_folder.h"

namespace korva::testing {

namespace fs = std::filesystem;


inline void WriteFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The files under a folder, by relative name, with their inodes: a file written again since
// shows a new inode.
inline std::map<std::string, ino_t> FilesWithInodes(const fs::path& folder) {
  std::map<std::string, ino_t> files;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    struct stat st {};
    if (it->is_regular_file() && ::stat(it->path().c_str(), &st) == 0)
      files[fs::relative(it->path(), folder).generic_string()] = st.st_ino;
  }
  return files;
}

// The lines of a text whose lines end with CR LF (a last line without one counts too).
inline std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t end = text.find("\r\n", pos);
    lines.push_back(text.substr(pos, end - pos));
    pos = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}

// A zip archive made from (member name, content) pairs.
inline void MakeZip(const fs::path& p, const std::vector<std::pair<std::string, std::string>>& members) {
  int err = 0;
  zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  std::vector<std::unique_ptr<std::string>> kept;  // libzip reads the buffers only at close
  for (const auto& [name, content] : members) {
    kept.push_back(std::make_unique<std::string>(content));
    zip_source_t* src = zip_source_buffer(z, kept.back()->data(), kept.back()->size(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

// Marks a member of an archive as a symbolic link (its content is the place it names), as
// an archive made on Unix stores one.
inline void MakeZipMemberALink(const fs::path& p, const std::string& member) {
  int err = 0;
  zip_t* z = zip_open(p.c_str(), 0, &err);
  ASSERT_NE(z, nullptr);
  const zip_int64_t index = zip_name_locate(z, member.c_str(), 0);
  ASSERT_GE(index, 0) << member;
  ASSERT_EQ(zip_file_set_external_attributes(z, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                             static_cast<zip_uint32_t>(S_IFLNK | 0777) << 16),
            0);
  ASSERT_EQ(zip_close(z), 0);
}

}  // namespace korva::testing
