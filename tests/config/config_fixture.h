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

#include "core/korva.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva::testing {

namespace fs = std::filesystem;

class ConfigTest : public ::testing::Test {
 protected:
  ConfigTest() {
    // mkdtemp writes the final name over the X's, so it needs a writable buffer that ends in them.
    std::string templ = (fs::temp_directory_path() / "korva-config-test-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    program = root / "program";
    data = root / "data";
    user = root / "config";
    temp = root / "tmp";
    runtime = root / "run";
    // The userdata, fonts and Documents folders below are only named, not created; a test that
    // needs one there has to make it.
    for (const auto& d : {program, data, user, temp, runtime}) fs::create_directories(d);
    fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);

    // A reference into k, so these assignments set up the calculator that the tests use.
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
  // A test may have taken the owner's rights on root away, which would stop the removal, so they
  // are added back first. The error codes keep a failed cleanup from throwing out of the
  // destructor.
  ~ConfigTest() override {
    std::error_code ec;
    fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }

  std::string LocalIni() const { return (data / "korva.ini").string(); }
  std::string UserIni() const { return (user / "korva.ini").string(); }

  fs::path root, program, data, user, temp, runtime;
  // Must stay above k, which is built from it: members are initialized in the order of
  // declaration.
  FakeHost host;
  Korva k{host};
};

}  // namespace korva::testing
