// What every fuzz target shares: a calculator whose host never waits, inside throw-away
// folders of its own, and a cap on how long one input may keep a program running.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "config/paths.h"
#include "core/korva.h"
#include "support/fake_host.h"
#include "support/test_files.h"

namespace korva::fuzzing {

namespace fs = std::filesystem;

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The folders of one fuzz process, made once under the system temp folder and emptied by
// each input that writes there, so that no input sees what an earlier one left.
struct Folders {
  Folders() {
    // In memory where the system has a memory file system: every whole-file write flushes
    // its file, which on a disk costs more than the reader under test.
    std::error_code ec;
    const fs::path base = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                               : fs::temp_directory_path();
    std::string templ = (base / "korva-fuzz-XXXXXX").string();
    root = ::mkdtemp(templ.data());
  }
  ~Folders() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  // Removes what the last input wrote and makes the folders again; the program folder
  // (korva.img) stays, for a target that fills it once.
  void Reset() const {
    std::error_code ec;
    for (const fs::path& p : fs::directory_iterator(root, ec))
      if (p.filename() != "program") fs::remove_all(p, ec);
    for (const char* d : {"program", "data", "data/TempDir", "data/Skins", "data/Fonts", "config", "tmp", "run"})
      fs::create_directories(root / d, ec);
  }
  fs::path root;
};

inline const Folders& SharedFolders() {
  static const Folders folders;
  return folders;
}

// A host that never waits and, once a run has let events in `cap` times, stops it as R/S
// would: an input that programs an endless loop ends instead of hanging the fuzzer.
class CappedHost : public testing::FakeHost {
 public:
  explicit CappedHost(int cap = 20000) : cap_(cap) {}
  void Attach(Korva& k) {
    onProcessEvents = [this, &k] { Count(k); };
    onPollRunInput = [this, &k] { Count(k); };
  }
  // Nothing kept between presses: the recorded waits and messages of a long input would
  // only grow.
  void Forget() {
    sleeps.clear();
    messages.clear();
    sounds.clear();
    started.clear();
    opened.clear();
    calls_ = 0;
  }

 private:
  void Count(Korva& k) {
    if (++calls_ >= cap_) k.machine.run.ProgramRunning = false;
  }
  int cap_;
  int calls_ = 0;
};

// A calculator living in the shared folders (emptied first), its resource folders set as
// start-up would set them.
struct Sandbox {
  Sandbox() : folders(SharedFolders()) {
    folders.Reset();
    host.Attach(k);
    ConfigEnvironment& env = k.config.env;
    env.ProgramFolder = (folders.root / "program").string();
    env.UserConfigFolder = (folders.root / "config").string();
    env.UserDataFolder = (folders.root / "userdata").string();
    env.SystemTempFolder = (folders.root / "tmp").string();
    env.RuntimeFolder = (folders.root / "run").string();
    env.FontsFolder = (folders.root / "fonts").string();
    env.DocumentsFolder = (folders.root / "Documents").string();
    k.config.DataFolder = Data().string();
    k.config.TempDirMode = TempFolderMode::Local;
    k.config.TempFolder = (Data() / "TempDir").string();
    k.config.ResourceFolders[kSkins] = (Data() / "Skins").string();
    k.config.ResourceFolders[kFonts] = (Data() / "Fonts").string();
    // An input that prints writes its print file there too, never into the folder the
    // fuzzer was started from.
    k.printer.paper.PrintFile.PrinterFileFolder = Data().string() + "/";
  }
  fs::path Data() const { return folders.root / "data"; }
  fs::path Program() const { return folders.root / "program"; }

  const Folders& folders;
  CappedHost host;
  Korva k{host};
};

// Stops the process when a documented rule does not hold, so that libFuzzer keeps the input.
inline void Require(bool holds) {
  if (!holds) __builtin_trap();
}

// Every file under root lies in one of the folders given.
inline void RequireFilesOnlyIn(const fs::path& root, std::initializer_list<fs::path> folders) {
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root, ec); it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (it->is_directory()) continue;
    bool inside = false;
    for (const fs::path& folder : folders) {
      const fs::path rel = it->path().lexically_relative(folder);
      inside = inside || (!rel.empty() && *rel.begin() != "..");
    }
    Require(inside);
  }
}

}  // namespace korva::fuzzing
