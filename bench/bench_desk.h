// A throw-away desktop for the start-up figures: a program folder holding the build's
// korva.img, and the user's folders, all in one temporary folder removed afterwards.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/time_zone.h"
#include "config/environment.h"

namespace korva::bench {

class Desk {
 public:
  Desk() {
    ReadLocalTimeZoneOnce();  // as the program does at its start
    namespace fs = std::filesystem;
    std::string templ = (fs::temp_directory_path() / "korva-start-bench-XXXXXX").string();
    if (!::mkdtemp(templ.data())) return;
    root_ = templ;
    for (const char* d : {"program", "config", "tmp", "run"}) fs::create_directories(root_ / d);
    fs::permissions(root_ / "run", fs::perms::owner_all, fs::perm_options::replace);
    std::error_code ec;
    fs::copy_file(ResourceArchive(), root_ / "program" / "korva.img", ec);
    ok_ = !ec;
  }
  ~Desk() {
    std::error_code ec;
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  bool ok() const { return ok_; }

  // Points a calculator's environment at this desktop.
  void Prepare(ConfigEnvironment& env) const {
    env.ProgramFolder = (root_ / "program").string();
    env.UserConfigFolder = (root_ / "config").string();
    env.UserDataFolder = (root_ / "userdata").string();
    env.SystemTempFolder = (root_ / "tmp").string();
    env.RuntimeFolder = (root_ / "run").string();
    env.FontsFolder = env.DocumentsFolder = root_.string();
  }

 private:
  // korva.img of the build: $KORVA_PROGRAM_DIR, else the build folder above bench/.
  static std::filesystem::path ResourceArchive() {
    if (const char* dir = std::getenv("KORVA_PROGRAM_DIR")) return std::filesystem::path(dir) / "korva.img";
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "korva.img";
  }

  std::filesystem::path root_;
  bool ok_ = false;
};

}  // namespace korva::bench
