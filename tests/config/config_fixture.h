// A calculator in a throw-away desktop: program, data, per-user config, temp and runtime
// folders under one temporary root that is removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "shell/korva.h"
#include "support/fake_host.h"

namespace korva::testing {

namespace fs = std::filesystem;

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A zip archive made with libzip from (member name, content) pairs.
inline void MakeZip(const fs::path& p, const std::vector<std::pair<std::string, std::string>>& members) {
  int err = 0;
  zip_t* z = zip_open(p.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  ASSERT_NE(z, nullptr);
  // libzip reads the buffers only at close: they live until then.
  std::vector<std::unique_ptr<std::string>> kept;
  for (const auto& [name, content] : members) {
    kept.push_back(std::make_unique<std::string>(content));
    zip_source_t* src = zip_source_buffer(z, kept.back()->data(), kept.back()->size(), 0);
    ASSERT_NE(src, nullptr);
    ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0) << name;
  }
  ASSERT_EQ(zip_close(z), 0);
}

class ConfigTest : public ::testing::Test {
 protected:
  ConfigTest() {
    std::string templ = (fs::temp_directory_path() / "korva-config-test-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    program = root / "program";
    data = root / "data";
    user = root / "config";
    temp = root / "tmp";
    runtime = root / "run";
    for (const auto& d : {program, data, user, temp, runtime}) fs::create_directories(d);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

    ConfigEnvironment& env = k.config.env;
    env.ProgramFolder = program.string();
    env.UserConfigFolder = user.string();
    env.UserDataFolder = (root / "userdata" / "Korva").string();
    env.SystemTempFolder = temp.string();
    env.RuntimeFolder = runtime.string();
    env.FontsFolder = (root / "fonts").string();
    env.DocumentsFolder = (root / "Documents").string();
    k.config.DataFolder = data.string();
  }
  ~ConfigTest() override {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }

  std::string LocalIni() const { return (data / "korva.ini").string(); }
  std::string UserIni() const { return (user / "korva.ini").string(); }

  fs::path root, program, data, user, temp, runtime;
  FakeHost host;
  Korva k{host};
};

}  // namespace korva::testing
